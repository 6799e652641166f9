// NET repositioning on the GROSS track.
#pragma once

#include <cstdint>

#include "tables/path_tables.hpp"

// Set_NET_LatLong_to_correspond_with_GRS_TrkDist: gives each NET row whose
// track distance was moved by the levelling the position, heading and splay
// points of the GROSS track at that distance.  Ends the run (after waiting
// for Enter) with the Error 01 or Error 02 block when no third row can be
// found.
void Set_NET_LatLong_to_correspond_with_GRS_TrkDist(const Path_Table& GRS, Path_Table& NET,
                                                    std::int32_t count);
