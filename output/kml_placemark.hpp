// The pieces that every placemark of the plot file shares: the scratch pad
// through which a coordinate number becomes text, the coordinate line, and
// the LineString placemark around the coordinate lines.
#pragma once

#include <cstdint>
#include <string_view>

#include "records/fixed_text.hpp"
#include "tables/path_tables.hpp"

// File number and name of the scratch file.
inline constexpr int Scratch_Pad_Unit = 16;
inline constexpr std::string_view Scratch_Pad_Name = "SCRATCH_PAD";

// Feet to metres, the single-precision constant nearest to 0.3048.
inline constexpr float Feet_To_Metres = 0.3048f;

// A row whose tested latitude is greater than this holds No_Data_Value
// (single-precision comparison: a NaN is not greater).
inline constexpr float No_Data_Threshold = 8.9E20f;

// The three number fields of a coordinate line: width and decimals.
inline constexpr int Longitude_Width = 10, Longitude_Decimals = 5;
inline constexpr int Latitude_Width = 9, Latitude_Decimals = 5;
inline constexpr int Altitude_Width = 9, Altitude_Decimals = 3;

// Open_Scratch_Pad: opens SCRATCH_PAD as file number 16, created empty when
// missing.  Opening it again while it is open leaves it as it is.
void Open_Scratch_Pad();

// Scratch_Pad_Number_Text: one coordinate number as text, through the
// scratch pad (which must be open):
//   value        single-precision number
//   width        the field width w (10 or 9)
//   decimals     the field's d decimals
//   number_text  set to the field's characters without the blanks that
//                right-justify it, blank-padded to 80 characters
//   length       set to the length of number_text without trailing blanks
// The scratch pad goes back to its start and gets a line of one blank, goes
// back and gets the line `fixed w.d` of the value, goes back and the line is
// read as `text 10`; so the scratch pad then holds just that one field.
void Scratch_Pad_Number_Text(float value, int width, int decimals,
                             Fixed_Text<80>& number_text, std::int32_t& length);

// Coordinate_Line: writes to file number `unit` one point: 13 blanks, then
// the longitude (fixed 10.5), latitude (fixed 9.5) and altitude (fixed 9.3,
// metres) texts joined by commas without blanks, padded with blanks to
// 93 characters.  The three numbers go through the scratch pad in that order.
void Coordinate_Line(int unit, float longitude, float latitude, float altitude_metres);

// Placemark_Head: lines 1 to 17 of a LineString placemark, from
// "  <Placemark>" to "      <coordinates>", with its name, line colour,
// width, polygon colour and extrude value.
void Placemark_Head(int unit, std::string_view name, std::string_view line_colour,
                    std::string_view width, std::string_view polygon_colour,
                    std::string_view extrude);

// Placemark_Tail: lines 18 to 20, from "      </coordinates>" to
// "  </Placemark>".
void Placemark_Tail(int unit);

// How a point's altitude in metres comes from its altitude column, every
// operation rounded to single precision in this order.
enum class Altitude_Rule {
  Sum_In_Metres,         // (term + column) * 0.3048: a height above reference zero
  Difference_In_Metres,  // (column - term) * 0.3048: an altitude lowered by the clearance
  In_Metres              // column * 0.3048: an altitude that holds the reference zero
};

// Point_List: the points of one placemark: rows first_row to last_row of a
// table, in increasing order, with the columns of longitude, latitude and
// altitude.  A row whose leave_out_column holds more than 8.9E20 gives no
// point (leave_out_column 0: no row is left out).
template <int Columns>
struct Point_List {
  const Column_Table<Columns>& table;
  std::int32_t first_row;
  std::int32_t last_row;
  int longitude_column;
  int latitude_column;
  int altitude_column;
  Altitude_Rule altitude_rule;
  float altitude_term;  // RefZero_Elevation, the clearance, or unused
  int leave_out_column;
};

// Point_Altitude: the altitude in metres of `column_value` by `rule`.
inline float Point_Altitude(Altitude_Rule rule, float column_value, float term) {
  switch (rule) {
    case Altitude_Rule::Sum_In_Metres: return (term + column_value) * Feet_To_Metres;
    case Altitude_Rule::Difference_In_Metres: return (column_value - term) * Feet_To_Metres;
    case Altitude_Rule::In_Metres: break;
  }
  return column_value * Feet_To_Metres;
}

// KML_LineString_Placemark: writes the whole placemark to file number
// `unit`: its head, one Coordinate_Line per point of `points` that is not
// left out, its tail.  A first row greater than the last gives no point,
// and so an empty coordinates element.  Only rows 1 to 11000 are ever read:
// a range reaching outside the table is cut to it.
template <int Columns>
void KML_LineString_Placemark(int unit, std::string_view name, std::string_view line_colour,
                              std::string_view width, std::string_view polygon_colour,
                              std::string_view extrude, const Point_List<Columns>& points) {
  Placemark_Head(unit, name, line_colour, width, polygon_colour, extrude);
  const std::int32_t first = points.first_row < 1 ? 1 : points.first_row;
  const std::int32_t last = points.last_row > Max_Rows ? Max_Rows : points.last_row;
  for (std::int32_t row = first; row <= last; ++row) {
    if (points.leave_out_column != 0 &&
        points.table.at(row, points.leave_out_column) > No_Data_Threshold)
      continue;
    Coordinate_Line(unit, points.table.at(row, points.longitude_column),
                    points.table.at(row, points.latitude_column),
                    Point_Altitude(points.altitude_rule,
                                   points.table.at(row, points.altitude_column),
                                   points.altitude_term));
  }
  Placemark_Tail(unit);
}
