// Main_Program: the whole of one run; returns the exit status.
#pragma once

int Main_Program();
