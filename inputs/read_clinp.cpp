// The GROSS path reader: the comma-separated flight path of clinp.txt into
// GRS_Path.
#include "inputs/read_clinp.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "records/fixed_text.hpp"
#include "records/text_records.hpp"
#include "tables/path_tables.hpp"

namespace {

constexpr int Clinp_Unit = 20;

// Values of one data line.
constexpr int Values_Per_Point = 14;

// Positions (1-based) of the values of a data line that the reader itself
// looks at; values 2 to 13 go to columns 1 to 12 of the row.
constexpr int Value_Counter = 1;
constexpr int Value_TrkDist = 3;
constexpr int Value_Heading = 6;
constexpr int Value_Time = 7;
constexpr int Value_Bank = 14;

// Columns 2 to 10 of the marker line: the word and a blank (or nothing).
constexpr std::string_view Marker_Text = "FILE-END ";
constexpr std::string_view Nine_Blanks = "         ";

// Read_Columns_2_to_10: reads the next line as `skip 1, text 9`.
//
// Given: end_test, whether meeting the end of the file is allowed.
// Returns: false at the end of the file (only with end_test), and otherwise
//          true with columns 2 to 10 of the line in `columns`.
bool Read_Columns_2_to_10(bool end_test, Fixed_Text<9>& columns) {
  Input_Record line(Clinp_Unit, end_test);
  if (line.at_end()) return false;
  line.skip(1).text(9, columns);
  return true;
}

// Is_First_Data_Line: whether the first two characters of a line begin a
// data line: a point counter 1 or 0, after one blank or followed directly
// by a comma or a point.
bool Is_First_Data_Line(std::string_view first_two) {
  constexpr std::array<std::string_view, 6> forms = {" 1", " 0", "1,", "1.", "0,", "0."};
  for (const std::string_view form : forms)
    if (first_two == form) return true;
  return false;
}

// No_Data_Line_Stop: the stop of a clinp.txt without a data line (or with
// no marker line among its first 11000 lines): three lines on the console,
// the wait for Enter, and the end of the run with exit status 0.
[[noreturn]] void No_Data_Line_Stop() {
  Write_Free_Format_Line(Console, {"First line NOT Found"});
  Write_Free_Format_Line(Console, {"Suggestion: check in the clinp.txt input file"});
  Write_Free_Format_Line(Console, {"    that the data is separated by commas ','."});
  Wait_For_Enter();
  End_Run(0);
}

// Point_Counter_Error: ends the run on a point counter that names no row of
// GRS_Path (a counter below 0, above 11000 or not a number), rather than
// dropping the point: the path would otherwise go on with a hole in it.
//
// Given: counter, the value as read; line, the line of clinp.txt that its
//        data line stands on when every data line holds its 14 values.
[[noreturn]] void Point_Counter_Error(float counter, int line) {
  // The counter in its shortest exact form (to_chars), so the message
  // names it as the file holds it.
  std::array<char, 32> digits{};
  const auto converted =
      std::to_chars(digits.data(), digits.data() + digits.size() - 1, counter);
  *converted.ptr = '\0';
  std::array<char, 160> description{};
  std::snprintf(description.data(), description.size(),
                "point counter %s on line %d of clinp.txt names no row of the path "
                "(rows 1 to 11000)",
                digits.data(), line);
  File_Error(Error_Point_Counter, description.data(), Clinp_Unit);
}

// Signed_Bank_Angle: the bank angle of a data line, signed by the direction
// of the heading change.
//
// Given: r, the row of the line (1 to 11000, or 0 for a line that fills no
//           row);
//        B, the unsigned bank angle (degrees);
//        H, Hp, this line's and the previous data line's heading (degrees);
//        T, t, this line's track distance (ft) and time (s).
// Returns: the signed bank angle (degrees).
//
// Notes: row P = r-1 holds what an earlier data line stored there, or the
//        pre-fill.  A line with counter 0 has no row P, and the tests on it
//        do not hold.  Every comparison is exact, and a sign change is
//        0 minus the value, so that a zero bank angle is always plus zero.
float Signed_Bank_Angle(int r, float B, float H, float Hp, float T, float t) {
  // The first point flies wings level.
  if (r == 1) return 0.0f;

  const bool has_P = (r >= 2);
  const int P = r - 1;

  float bank;
  if (Hp > H) {
    // Heading decreasing: a left turn, unless the heading crossed north
    // while increasing.
    bank = 0.0f - B;
    if (H < 20.0f && Hp > 340.0f) bank = B;
  } else {
    // Heading increasing or unchanged (also when either is a NaN): a right
    // turn; with no track progress since row P it keeps row P's bank.
    bank = B;
    if (has_P && T == GRS_Path.at(P, path_column::TrkDist))
      bank = GRS_Path.at(P, path_column::Bank_Angle);
  }

  // The heading crossed north while decreasing.
  if (H > 340.0f && Hp < 20.0f) bank = 0.0f - bank;

  // Same heading and time as a wings-level row P: still wings level.
  if (has_P && H == GRS_Path.at(P, path_column::Heading) &&
      t == GRS_Path.at(P, path_column::Time) &&
      GRS_Path.at(P, path_column::Bank_Angle) == 0.0f)
    bank = 0.0f;

  return bank;
}

}  // namespace

// Read_clinp: reads the GROSS path.
//
// Fills GRS_Path from clinp.txt (file number 20, which must exist, left open
// to the end of the run): one row per data line, the row named by the
// line's point counter, columns 1 to 12 from its values 2 to 13 and column
// 13 from the bank rule.
//
// Returns: GRS_Count, the row of the last data line (not the largest row).
//
// Notes:
//   - Columns 1 and 2 of all 11000 rows are first set to No_Data_Value, so a
//     row that no line fills stands out as missing.
//   - The data run from the first data line (first two characters " 1",
//     " 0", "1,", "1.", "0," or "0.") to the line before the first later line
//     whose columns 2 to 10 are blank or hold "FILE-END ".
//   - The marker line (columns 2 to 10 "FILE-END ") must stand among the
//     first 11000 lines; when the file ends before it, it is appended.
//   - A value that a data line leaves out (a null value or a slash) keeps the
//     previous data line's value; for the first data line the values stand
//     as the pre-filled table holds them (counter 0, height and track
//     distance No_Data_Value, the rest 0).
//   - A counter that rounds to 0 fills no row; one that names no row of the
//     table ends the run with error 70.
//   - Stops the run (exit status 0, after the wait for Enter) when there is
//     no marker line in the first 11000 lines or no data line before it.
std::int32_t Read_clinp() {
  // Pre-fill: missing height and track distance on every row.
  for (int row = 1; row <= Max_Rows; ++row) {
    GRS_Path.at(row, path_column::Height) = No_Data_Value;
    GRS_Path.at(row, path_column::TrkDist) = No_Data_Value;
  }

  Open_Text_File(Clinp_Unit, "clinp.txt", true);

  Fixed_Text<9> columns;

  // Marker pass: M, the marker line among the first 11000 lines; appended
  // when the file ends before it.
  int M = 0;
  for (int k = 1; k <= Max_Rows; ++k) {
    if (!Read_Columns_2_to_10(true, columns)) {
      Output_Record(Clinp_Unit).skip(1).text(Marker_Text).write();
      M = k;
      break;
    }
    if (columns.whole() == Marker_Text) {
      M = k;
      break;
    }
  }
  if (M == 0) No_Data_Line_Stop();

  // First-data-line pass over lines 1 to M: F.
  Go_Back_To_Start(Clinp_Unit);
  int F = 0;
  Fixed_Text<2> first_two;
  for (int k = 1; k <= M; ++k) {
    Input_Record line(Clinp_Unit, false);
    line.column(1).text(2, first_two);
    if (Is_First_Data_Line(first_two.whole())) {
      F = k;
      break;
    }
  }
  if (F == 0) No_Data_Line_Stop();

  // End-of-data pass from line F on: L, the line before the first blank or
  // marker line.  Line F is never one (its second character is a digit, a
  // comma or a point) and line M always is, so L is F or later.
  Step_Back_One_Line(Clinp_Unit);
  int L = F;
  for (int k = F; k <= M; ++k) {
    if (!Read_Columns_2_to_10(true, columns)) {
      L = k - 1;
      break;
    }
    if (columns.whole() == Nine_Blanks || columns.whole() == Marker_Text) {
      L = k - 1;
      break;
    }
  }

  // Pass over the header lines before the first data line.
  Go_Back_To_Start(Clinp_Unit);
  for (int k = 1; k < F; ++k) Read_Columns_2_to_10(false, columns);

  // The 14 values, carried from one data line to the next.
  std::array<float, Values_Per_Point> value{};
  value[Value_Counter - 1] = 0.0f;
  value[1] = No_Data_Value;  // height, as pre-filled
  value[2] = No_Data_Value;  // track distance, as pre-filled
  std::array<List_Variable, Values_Per_Point> variables;
  for (std::size_t k = 0; k < variables.size(); ++k) variables[k] = List_Variable::of(value[k]);

  float previous_heading = 0.0f;
  std::int32_t GRS_Count = 0;

  for (int line = F; line <= L; ++line) {
    Read_Free_Format_List(Clinp_Unit, variables);

    // The row: the counter rounded to the nearest integer, halves away
    // from zero.  Only rows 0 (no row) to 11000 may be named.
    const float counter = value[Value_Counter - 1];
    const float rounded = std::round(counter);
    if (!(rounded >= 0.0f && rounded <= static_cast<float>(Max_Rows)))
      Point_Counter_Error(counter, line);
    const int r = static_cast<int>(rounded);

    const float heading = value[Value_Heading - 1];
    const float bank = Signed_Bank_Angle(r, std::fabs(value[Value_Bank - 1]), heading,
                                         previous_heading, value[Value_TrkDist - 1],
                                         value[Value_Time - 1]);

    // Values 2 to 13 into columns 1 to 12, the signed bank angle into 13.
    if (r >= 1) {
      for (int col = 1; col <= 12; ++col)
        GRS_Path.at(r, col) = value[static_cast<std::size_t>(col)];
      GRS_Path.at(r, path_column::Bank_Angle) = bank;
    }

    // The next line compares with this heading, and keeps this signed bank
    // angle when it leaves its own out.
    previous_heading = heading;
    value[Value_Bank - 1] = bank;
    GRS_Count = r;
  }
  return GRS_Count;
}
