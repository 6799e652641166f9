// OAA edge lines: the growing splay, the 300 ft lines and the 3000 ft lines
// on either side of the NET track, in SPLAY_Segments.
#pragma once

#include <cstdint>

#include "tables/path_tables.hpp"

// Columns of SPLAY_Segments: 1 the altitude (NET height plus reference
// zero, ft), then latitude and longitude of each edge point: 2-3 right and
// 4-5 left edge of the growing splay, 6-7 right and 8-9 left edge at 300 ft,
// 10-11 right and 12-13 left edge at 3000 ft.
namespace splay_column {
inline constexpr int Altitude = 1;
inline constexpr int Growing_Right_Lat = 2;
inline constexpr int Growing_Right_Long = 3;
inline constexpr int Growing_Left_Lat = 4;
inline constexpr int Growing_Left_Long = 5;
inline constexpr int Edge300_Right_Lat = 6;
inline constexpr int Edge300_Right_Long = 7;
inline constexpr int Edge300_Left_Lat = 8;
inline constexpr int Edge300_Left_Long = 9;
inline constexpr int Edge3000_Right_Lat = 10;
inline constexpr int Edge3000_Right_Long = 11;
inline constexpr int Edge3000_Left_Lat = 12;
inline constexpr int Edge3000_Left_Long = 13;
}  // namespace splay_column

// Build_OAA_Edges: fills SPLAY_Segments for NET_Path rows OAA_Start_Index to
// NET_Count and gives back where each pair of edge lines begins and ends:
//   N300        rows carrying 300 ft edges, counted from OAA_Start_Index
//   N3000       rows carrying 3000 ft edges (0 when none)
//   I3000       first row whose half-width reaches 3000 ft (NET_Count when none)
//   I3000_Prev  the row before the first row beyond 3000 ft (0 when none;
//               1 when that first row is row 1 itself)
void Build_OAA_Edges(bool OAA_Type_AC120_91, bool OAA_Type_FAA300, bool OAA_Type_ICAO,
                     const Path_Table& NET, std::int32_t NET_Count, float RefZero_Elevation,
                     float Edge_Bearing_Offset, Splay_Table& SPLAY, std::int32_t OAA_Start_Index,
                     float OAA_Start_TrkDist, std::int32_t& N300, std::int32_t& N3000,
                     std::int32_t& I3000, std::int32_t& I3000_Prev);
