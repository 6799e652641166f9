// The name of a KML document: KML_File_Name built from the run name, and the
// document's name line, shared by the plot writer and the tour writer.
#pragma once

#include <cstdint>
#include <string_view>

#include "records/fixed_text.hpp"

// Set_KML_File_Name: KML_File_Name becomes `prefix` ("TLplot_" or
// "TLfly_"), the first Run_Name_Length characters of Run_Name (none when
// the length is 0 or less) and ".kml", padded with blanks to 100 characters.
void Set_KML_File_Name(std::string_view prefix, const Fixed_Text<80>& Run_Name,
                       std::int32_t Run_Name_Length, Fixed_Text<100>& KML_File_Name);

// Write_KML_Name_Line: writes to file number `unit` the line
//   two blanks, "<name>", all 100 characters of KML_File_Name, "</name>".
// A run name may hold "&", "<" or ">", which would make the document
// malformed XML: they are written as "&amp;", "&lt;" and "&gt;".  Every other
// character, the trailing blanks included, is written as it stands, so the
// line is 115 characters long when the name holds none of the three.
void Write_KML_Name_Line(int unit, const Fixed_Text<100>& KML_File_Name);
