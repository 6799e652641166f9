// The clearance surface in the plot file: the clearance polygon section
// (folder "OAA_Polygon") and the level-flight section (folder
// "LvL Flt Endpoints"), both from the OAA boundary lowered by the obstacle
// clearance.
#pragma once

#include <cstdint>

#include "tables/path_tables.hpp"

// Write_Clearance_Polygon_Section: writes to file number KML_Plot_Unit the
// section from "       ****  Polygon for Terrain Clearance  **** Start" to
// its "**** End" line: the folder "OAA_Polygon" with one OAA_Polygon_Step
// per pair of rows k - 1, k for k from OAA_Start_Index + 1 to OAA_Count,
// except where row k - 1 has no data (left latitude > 8.9E20).
//   Obstacle_Clearance_from_NET  feet below the boundary altitude (column 6)
void Write_Clearance_Polygon_Section(std::int32_t KML_Plot_Unit, const Boundary_Table& Boundary,
                                     std::int32_t OAA_Start_Index, std::int32_t OAA_Count,
                                     float Obstacle_Clearance_from_NET);

// OAA_Polygon_Step: the 21 lines of one clearance polygon, an empty line and
// the placemark "step_N" (N = p) whose ring joins the left and right points
// of rows p and q, each corner at its own row's clearance altitude.
void OAA_Polygon_Step(std::int32_t KML_Plot_Unit, const Boundary_Table& Boundary,
                      std::int32_t p, std::int32_t q, float Obstacle_Clearance_from_NET);

// Write_Level_Flight_Section: writes to file number KML_Plot_Unit the
// section from "       ****  Level Flight endpoint  **** Start" to its
// "**** End" line: the folder "LvL Flt Endpoints" with the lines that
// Level_Flight_Endpoint_Search writes.
void Write_Level_Flight_Section(std::int32_t KML_Plot_Unit, const Boundary_Table& Boundary,
                                std::int32_t OAA_Start_Index, std::int32_t OAA_Count,
                                float Obstacle_Clearance_from_NET);

// Level_Flight_Endpoint_Search: for each row i from OAA_Start_Index + 1 to
// OAA_Count - 1 (nothing when OAA_Count is 3 or less) that has data and a
// track distance different from the row before, compares the height change
// into row i (from row i - 1) with the change out of it (to the first later
// row j of greater track distance) and writes a level-end line where a
// climb or descent levels off or level flight ends.  The search ends at the
// first row i for which no such row j exists.
void Level_Flight_Endpoint_Search(std::int32_t KML_Plot_Unit, const Boundary_Table& Boundary,
                                  std::int32_t OAA_Start_Index, std::int32_t OAA_Count,
                                  float Obstacle_Clearance_from_NET);

// Write_KML_Level_End_Line: an empty line and the placemark
// "Level End point point" across the OAA at row i: the left and the right
// point of row i, both at row i's clearance altitude.
void Write_KML_Level_End_Line(std::int32_t KML_Plot_Unit, const Boundary_Table& Boundary,
                              std::int32_t i, float Obstacle_Clearance_from_NET);
