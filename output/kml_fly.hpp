// The KML tour file TLfly_{name}.kml: a camera tour along the GROSS path.
#pragma once

#include <cstdint>

#include "records/fixed_text.hpp"
#include "tables/path_tables.hpp"

// Write_KML_Fly: writes the whole tour document to file number KML_Fly_Unit
// (open on TLfly_{name}.kml); KML_File_Name is rebuilt as "TLfly_" + run
// name + ".kml" and written as the document's name.
void Write_KML_Fly(std::int32_t KML_Fly_Unit, float GRS_First_Lat, float GRS_First_Long,
                   float RefZero_Elevation, const Path_Table& GRS, std::int32_t GRS_Count,
                   float GRS_First_Heading, float GEarth_Elevation_Exaggeration,
                   bool Apply_Bank_Angle, Fixed_Text<100>& KML_File_Name,
                   const Fixed_Text<80>& Run_Name, std::int32_t Run_Name_Length);
