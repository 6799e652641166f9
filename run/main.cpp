// talvorinplot: one run, from the banner to the wait for Enter.  The program
// takes no arguments and reads no environment; it works in the current
// directory.
#include "run/main_program.hpp"

int main() { return Main_Program(); }
