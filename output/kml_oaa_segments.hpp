// The folder "OAA_segments" of the plot file: the OAA edge lines that the
// boundary was built from (300 ft, growing splay, 3000 ft; left and right).
#pragma once

#include <cstdint>

#include "tables/path_tables.hpp"

// Write_OAA_Segments_Folder: writes to file number KML_Plot_Unit, unless
// OAA_Type_BCOP is true (then nothing), the folder "OAA_segments":
//   300 ft lines    (not ICAO)             rows OAA_Start_Index to OAA_Start_Index + N300 - 1
//   growing lines   (AC 120-91 or ICAO, when N300 < NET_Count)
//                                          rows OAA_Start_Index to I3000
//   3000 ft lines   (AC 120-91 or ICAO, when N3000 > 0)
//                                          rows I3000_Prev to NET_Count
// each point at SPLAY_Segments column 1 times 0.3048 (metres).  Every row
// of a range gives a point; no row is left out.  Rows before row 1 (an
// I3000_Prev of 0) are never read: such a line starts at row 1.
void Write_OAA_Segments_Folder(std::int32_t KML_Plot_Unit, const Splay_Table& SPLAY,
                               std::int32_t NET_Count, bool OAA_Type_AC120_91,
                               bool OAA_Type_FAA300, bool OAA_Type_ICAO, bool OAA_Type_BCOP,
                               std::int32_t N300, std::int32_t N3000, std::int32_t I3000_Prev,
                               std::int32_t I3000, std::int32_t OAA_Start_Index);
