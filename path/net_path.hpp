// NET path construction and levelling.
#pragma once

#include <cstdint>

#include "tables/path_tables.hpp"

// Build_NET_from_GRS: NET_Path rows 1 to GRS_Count become GRS_Path lowered by
// the initial margin up to the decrement-start row and by a margin that grows
// by Gradient_Decrement percent of each track-distance step after it.
void Build_NET_from_GRS(const Path_Table& GRS, float Initial_GrossToNet_Margin,
                        float GrossToNet_Gradient_Decrement, Path_Table& NET,
                        std::int32_t Decrement_Start_Index, std::int32_t GRS_Count);

// Adjust_NET: sets NET_Count; when negative NET gradients are not allowed,
// levels the descending steps, repositions the stretched rows on the GROSS
// track and cuts NET_Count at the last GROSS track distance; in both cases
// prints the first/last point table on the console.
void Adjust_NET(const Path_Table& GRS, Path_Table& NET, bool Allow_Negative_NET_Gradients,
                std::int32_t GRS_Count, std::int32_t& NET_Count);

// Level_Negative_NET_Gradients: makes every descending step of rows 1 to
// count level, raising all later rows by the lost height and moving them on
// by the extra distance the reduced NET acceleration needs.
void Level_Negative_NET_Gradients(Path_Table& NET, std::int32_t count);

// Gradient_to_Accel_Decrement: (0 - sin(atan(gradient))) * g, ft/s^2.
float Gradient_to_Accel_Decrement(float g, float gradient);
