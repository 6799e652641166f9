// The program's help text Readme.txt.
#pragma once

#include "records/fixed_text.hpp"

// Write_Readme: writes Readme.txt (file number 12) with the version and
// closes it.
void Write_Readme(const Fixed_Text<15>& Program_Version);
