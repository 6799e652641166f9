// NET repositioning on the GROSS track: each NET row moved on by the
// levelling takes the position, heading and splay points that the GROSS
// track has at its new track distance.
#include "path/net_reposition.hpp"

#include <limits>

#include "records/text_records.hpp"

namespace {

// The seven columns a repositioned row takes from the GROSS track.
constexpr int Track_Columns[] = {path_column::Latitude,        path_column::Longitude,
                                 path_column::Heading,         path_column::Left_Splay_Lat,
                                 path_column::Left_Splay_Long, path_column::Right_Splay_Lat,
                                 path_column::Right_Splay_Long};
constexpr int Track_Column_Count = 7;
constexpr int Heading_Slot = 2;  // where the heading stands among them

// GRS_Value
//   GRS  GROSS path
//   row  a row number, possibly before row 1
//   col  a column
// Returns the stored value, or NaN for a row before row 1: such a row
// equals nothing and differs from everything, and is never read.
float GRS_Value(const Path_Table& GRS, std::int32_t row, int col) {
  if (row < 1) return std::numeric_limits<float>::quiet_NaN();
  return GRS.at(row, col);
}

// Prior_Point_Row
//   GRS  GROSS path
//   i    the bracketing row
//   y    d(j), the GROSS track distance of the NET row's number
//   o    set to the third row when the rule succeeds
// Returns false when the rule fails: rows i-2 and i-7 both repeat y, or
// the row the rule would choose lies before row 1.
// Notes: with track distances that do not decrease, the row chosen is the
// nearest before i-2 whose track distance differs from y.
bool Prior_Point_Row(const Path_Table& GRS, std::int32_t i, float y, std::int32_t& o) {
  auto d = [&GRS](std::int32_t row) { return GRS_Value(GRS, row, path_column::TrkDist); };

  std::int32_t chosen;
  if (!(d(i - 2) == y)) {
    chosen = i - 2;
  } else if (d(i - 7) == y) {
    return false;  // six earlier rows repeat y
  } else if (d(i - 6) == y) {
    chosen = i - 7;
  } else if (d(i - 5) == y) {
    chosen = i - 6;
  } else if (d(i - 4) == y) {
    chosen = i - 5;
  } else if (d(i - 3) == y) {
    chosen = i - 4;
  } else {
    chosen = i - 3;
  }

  // A row before row 1 holds no point to interpolate through.
  if (chosen < 1) return false;
  o = chosen;
  return true;
}

// Wait_And_End: the request to press Enter, the wait, and the end of the run.
[[noreturn]] void Wait_And_End() {
  Wait_For_Enter();
  End_Run(0);
}

// Error_01_Stop: the bracketing row is the last GROSS row and the prior
// points give no third row.
[[noreturn]] void Error_01_Stop() {
  Write_Free_Format_Line(Console, {});
  Write_Free_Format_Line(Console, {"Error 01 setting OutPNTloc variable "});
  Write_Free_Format_Line(Console, {"When: The prior point is a repeat of N point"});
  Write_Free_Format_Line(Console,
                         {"Subroutine: ", "Set_NET_LatLong_to_correspond_with_GRS_TrkDist"});
  Write_Free_Format_Line(Console, {"File: Adjust_NET"});
  Wait_And_End();
}

// Error_02_Stop: every GROSS row after the bracketing row repeats its track
// distance and the prior points give no third row.
[[noreturn]] void Error_02_Stop() {
  Write_Free_Format_Line(Console, {});
  Write_Free_Format_Line(Console, {"Error 02 setting OutPNTloc variable "});
  Write_Free_Format_Line(Console, {"When: The next point is a repeat of I point"});
  Write_Free_Format_Line(Console, {"The repeat continued until Lastpoint."});
  Write_Free_Format_Line(Console, {"So then Prior Points are considered,"});
  Write_Free_Format_Line(Console, {"And the error ourred:"});
  Write_Free_Format_Line(Console, {"When: The prior point is a repeat of N point"});
  Write_Free_Format_Line(Console,
                         {"Subroutine: ", "Set_NET_LatLong_to_correspond_with_GRS_TrkDist"});
  Write_Free_Format_Line(Console, {"File: Adjust_NET"});
  Wait_And_End();
}

// Near_North: a heading below 10 or above 350 degrees.
bool Near_North(float heading) { return heading < 10.0f || heading > 350.0f; }

}  // namespace

// Set_NET_LatLong_to_correspond_with_GRS_TrkDist
//   GRS    GROSS path (read)
//   NET    NET path: columns 3, 4, 5 and 9 to 12 changed
//   count  N, the rows (GRS_Count)
// For each NET row j = 1 to N-1 whose track distance x differs from d(j),
// the GROSS step i-1 -> i that brackets x (the first row from j+1 with
// d(i) >= x) gives the row its latitude, longitude, heading and splay
// points: linear in track distance on a straight leg (H(i) = H(i-1)),
// three-point Lagrange through rows i-1, i and the third row OutPNTloc in
// a turn.  A row beyond the end of the GROSS track is left alone.  When the
// bracket is the last GROSS row, all later rows take the same values and
// the routine returns.
// Notes:
//   - OutPNTloc is worked out for every repositioned row, straight legs
//     included; when no third row can be found the run ends with the
//     Error 01 or Error 02 block, after the wait for Enter.
//   - A turn that crosses north has its headings below 10 raised by 360
//     when all three headings are near north; a result above 360 is then
//     taken back once.
//   - A turn at row i = 2 has no row i-2 to show a turn already under way:
//     the third row found after row i stands.
//   - Repeated GROSS track distances make weights infinite or NaN; the
//     values are written as they come.
void Set_NET_LatLong_to_correspond_with_GRS_TrkDist(const Path_Table& GRS, Path_Table& NET,
                                                    std::int32_t count) {
  using namespace path_column;
  const std::int32_t n = count < Max_Rows ? count : Max_Rows;
  auto d = [&GRS](std::int32_t row) { return GRS.at(row, TrkDist); };
  auto H = [&GRS](std::int32_t row) { return GRS.at(row, Heading); };

  for (std::int32_t j = 1; j <= n - 1; ++j) {
    // 1. A row still at its GROSS track distance keeps its copied values.
    const float x = NET.at(j, TrkDist);
    if (x == d(j)) continue;

    // 2. Bracketing row, searched afresh from row j+1.
    std::int32_t i = j + 1;
    while (i <= n && !(d(i) >= x)) ++i;
    if (i > n) continue;  // beyond the end of the GROSS track

    const bool straight = H(i) == H(i - 1);
    const float y = d(j);

    // 3. The third row OutPNTloc.
    std::int32_t o = 0;
    if (i < n) {
      // 3.1 The first later row whose track distance differs from d(i).
      std::int32_t p = i + 1;
      while (p <= n && d(p) == d(i)) ++p;
      if (p <= n)
        o = p;
      else if (!Prior_Point_Row(GRS, i, y, o))
        Error_02_Stop();
    }
    // 3.2 A turn already under way before row i-1.
    if (!straight && i - 2 >= 1 && !(H(i - 2) == H(i - 1))) o = i - 2;
    // 3.3 The last GROSS row as bracket.
    if (i == n && !Prior_Point_Row(GRS, i, y, o)) Error_01_Stop();

    // 4. Headings of a turn across north.
    float h_prev = H(i - 1);
    float h_next = H(i);
    float h_third = H(o);
    bool raised = false;
    if (!straight && Near_North(h_prev) && Near_North(h_next) && Near_North(h_third) &&
        (h_prev < 10.0f || h_next < 10.0f || h_third < 10.0f) &&
        (h_prev > 350.0f || h_next > 350.0f || h_third > 350.0f)) {
      if (h_prev < 10.0f) h_prev = h_prev + 360.0f;
      if (h_next < 10.0f) h_next = h_next + 360.0f;
      if (h_third < 10.0f) h_third = h_third + 360.0f;
      raised = true;
    }

    // 5. Interpolation of the seven values.
    float value[Track_Column_Count];
    const float d_prev = d(i - 1);
    const float d_next = d(i);
    if (straight) {
      const float f = (x - d_prev) / (d_next - d_prev);
      for (int c = 0; c < Track_Column_Count; ++c) {
        const int col = Track_Columns[c];
        const float v_prev = GRS.at(i - 1, col);
        value[c] = (GRS.at(i, col) - v_prev) * f + v_prev;
      }
    } else {
      // The weights in the form that fixes the sign of a zero denominator.
      const float d_third = d(o);
      const float w_prev =
          ((x - d_next) * (x - d_third)) / ((d_prev - d_next) * (d_prev - d_third));
      const float w_next =
          ((x - d_third) * (x - d_prev)) / (0.0f - ((d_prev - d_next) * (d_next - d_third)));
      const float w_third =
          ((x - d_next) * (x - d_prev)) / ((d_prev - d_third) * (d_next - d_third));
      for (int c = 0; c < Track_Column_Count; ++c) {
        const int col = Track_Columns[c];
        const float v_prev = col == Heading ? h_prev : GRS.at(i - 1, col);
        const float v_next = col == Heading ? h_next : GRS.at(i, col);
        const float v_third = col == Heading ? h_third : GRS.at(o, col);
        value[c] = (v_prev * w_prev + v_next * w_next) + v_third * w_third;
      }
    }

    // 6. A raised heading above 360 is taken back; exactly 360 stays.
    if (raised && value[Heading_Slot] > 360.0f) value[Heading_Slot] = value[Heading_Slot] - 360.0f;

    // 7. The row's new values.
    for (int c = 0; c < Track_Column_Count; ++c) NET.at(j, Track_Columns[c]) = value[c];

    // 8. The last GROSS step fixes every later row.
    if (i == n) {
      for (int c = 0; c < Track_Column_Count; ++c)
        for (std::int32_t r = j + 1; r <= n; ++r) NET.at(r, Track_Columns[c]) = value[c];
      return;
    }
  }
}
