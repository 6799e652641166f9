// OAA boundary: the outline of the Obstacle Accountability Area, one row per
// NET row from the OAA's first row on, with corner rows at the seams between
// edge lines.
#pragma once

#include <cstdint>

#include "tables/path_tables.hpp"

// Build_OAA_Boundary: fills OAA_Boundary from the edge lines of the OAA type
// (or the input's splay columns for type 4) and sets OAA_Count, which is
// NET_Count plus the corner rows inserted and never more than Max_Rows.
void Build_OAA_Boundary(bool OAA_Type_AC120_91, bool OAA_Type_FAA300, bool OAA_Type_ICAO,
                        bool OAA_Type_BCOP, const Splay_Table& SPLAY, const Path_Table& NET,
                        Boundary_Table& Boundary, float RefZero_Elevation, std::int32_t NET_Count,
                        std::int32_t OAA_Start_Index, std::int32_t& OAA_Count, std::int32_t N300,
                        std::int32_t N3000, std::int32_t I3000);
