// OAA edge lines: the growing splay, the 300 ft lines and the 3000 ft lines
// on either side of the NET track, in SPLAY_Segments.
#pragma once

#include <cstdint>

#include "run/path_tables.hpp"

// Build_OAA_Edges: fills SPLAY_Segments for NET_Path rows OAA_Start_Index to
// NET_Count and gives back where each pair of edge lines begins and ends:
//   N300        rows carrying 300 ft edges, counted from OAA_Start_Index
//   N3000       rows carrying 3000 ft edges (0 when none)
//   I3000       first row whose half-width reaches 3000 ft (NET_Count when none)
//   I3000_Prev  the row before the first row beyond 3000 ft (0 when none)
void Build_OAA_Edges(bool OAA_Type_AC120_91, bool OAA_Type_FAA300, bool OAA_Type_ICAO,
                     const Path_Table& NET, std::int32_t NET_Count, float RefZero_Elevation,
                     float Edge_Bearing_Offset, Splay_Table& SPLAY,
                     std::int32_t OAA_Start_Index, float OAA_Start_TrkDist, std::int32_t& N300,
                     std::int32_t& N3000, std::int32_t& I3000, std::int32_t& I3000_Prev);
