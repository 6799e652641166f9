// The validation listing DATAVALIDATION.txt: banner, run name, the options
// as read, and the GROSS, NET, OAA boundary and OAA edge tables.
#pragma once

#include <cstdint>

#include "records/fixed_text.hpp"
#include "tables/path_tables.hpp"

// Write_DATAVALIDATION: opens DATAVALIDATION.txt as file number 210 and
// writes the whole listing; the file stays open to the end of the run.
void Write_DATAVALIDATION(const Path_Table& GRS, const Path_Table& NET,
                          const Splay_Table& SPLAY, std::int32_t GRS_Count,
                          std::int32_t NET_Count, bool OAA_Type_AC120_91, bool OAA_Type_ICAO,
                          std::int32_t N300, std::int32_t I3000, const Boundary_Table& Boundary,
                          std::int32_t OAA_Count, const Fixed_Text<80>& Run_Name,
                          std::int32_t Run_Name_Length, const Fixed_Text<15>& Program_Version,
                          float RefZero_Elevation, float Initial_GrossToNet_Margin,
                          float GrossToNet_Gradient_Decrement, float Decrement_Start_TrkDist,
                          bool Allow_Negative_NET_Gradients, float Obstacle_Clearance_from_NET,
                          float OAA_Selection, float OAA_Start_TrkDist, bool Apply_Bank_Angle,
                          float GEarth_Elevation_Exaggeration);
