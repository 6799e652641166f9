// Path row search and interpolation: turning a track distance from a
// reference row into a row of a path table, inserting an interpolated row
// where the distance falls between two rows.
#pragma once

#include <cstdint>

#include "tables/path_tables.hpp"

// Locate_TrkDist_Point
//   table       GRS_Path or NET_Path, read and changed in place
//   count       rows in use; increased by 1 on an insertion
//   offset      track distance (ft) from the reference row's track distance
//   reference   the reference row (1 in both uses)
//   result_row  set to the row found or inserted; untouched when none
void Locate_TrkDist_Point(Path_Table& table, std::int32_t& count, float offset,
                          std::int32_t reference, std::int32_t& result_row);

// Interpolate_Path_Point
//   table   the path table in which row i has just been made free
//   count   the row count after the insertion
//   i       the new row
//   x       its absolute track distance (ft)
// Writes columns 1 to 12 of row i from rows i-1, i+1 and a third row.
void Interpolate_Path_Point(Path_Table& table, std::int32_t count, std::int32_t i, float x);
