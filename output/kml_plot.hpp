// The KML plot file TLplot_{name}.kml: GROSS and NET paths, the OAA
// boundary lines, the clearance polygons, the level-flight end lines and the
// OAA edge lines.
#pragma once

#include <cstdint>

#include "records/fixed_text.hpp"
#include "tables/path_tables.hpp"

// Write_KML_Plot: writes the whole plot document to file number
// KML_Plot_Unit (open on TLplot_{name}.kml), after opening SCRATCH_PAD
// (file number 16) through which every coordinate number becomes text.
//   GRS_First_Lat, GRS_First_Long, GRS_First_Heading
//                      the view (degrees), written straight into its lines
//   RefZero_Elevation  ft, added to the GROSS and NET heights
//   Obstacle_Clearance_from_NET
//                      ft below the OAA boundary altitude: the clearance surface
//   GRS, NET, SPLAY, Boundary and their counts
//                      the lines drawn: GROSS rows 1 to GRS_Count, NET rows
//                      1 to NET_Count, the boundary rows OAA_Start_Index to
//                      OAA_Count, the edge lines per OAA type
//   OAA type flags, N300, N3000, I3000_Prev, I3000
//                      which OAA parts and edge lines stand, and their rows
//   KML_File_Name      set to "TLplot_" + the first Run_Name_Length
//                      characters of Run_Name + ".kml", blank-padded, and
//                      written whole as the document's name (twice with an
//                      OAA type)
// Altitudes are written in metres (ft x 0.3048).  The plot file and the
// scratch pad stay open.
void Write_KML_Plot(std::int32_t KML_Plot_Unit, float GRS_First_Lat, float GRS_First_Long,
                    float RefZero_Elevation, float Obstacle_Clearance_from_NET,
                    const Path_Table& GRS, const Path_Table& NET, const Splay_Table& SPLAY,
                    std::int32_t GRS_Count, std::int32_t NET_Count, bool OAA_Type_AC120_91,
                    bool OAA_Type_FAA300, bool OAA_Type_ICAO, bool OAA_Type_BCOP,
                    std::int32_t N300, std::int32_t N3000, std::int32_t I3000_Prev,
                    std::int32_t I3000, const Boundary_Table& Boundary,
                    std::int32_t OAA_Start_Index, std::int32_t OAA_Count,
                    float GRS_First_Heading, Fixed_Text<100>& KML_File_Name,
                    const Fixed_Text<80>& Run_Name, std::int32_t Run_Name_Length);
