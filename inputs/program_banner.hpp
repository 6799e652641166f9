// The program's banner: the version line and the disclaimer box, written on
// the console at the start of every run and again at the top of the
// validation listing.
#pragma once

#include "records/fixed_text.hpp"

// Write_Program_Banner: writes the banner block as free-format lines.
//
// Given: unit, the console or an open file; Program_Version, the
//        15-character version, written whole with its trailing blanks.
// Writes: 15 lines: an empty line, the banner line ("   TALVORINplot program
//         Version " and the version), the twelve lines of the disclaimer box,
//         and one more empty line; each a free-format line, so each begins
//         with one blank and an empty one is that blank alone.
void Write_Program_Banner(int unit, const Fixed_Text<15>& Program_Version);
