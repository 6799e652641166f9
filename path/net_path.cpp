// NET path construction and levelling: the GROSS path lowered by the
// gross-to-net margin, its descending steps made level where negative NET
// gradients are not allowed, and the first/last point table.
#include "path/net_path.hpp"

#include <cmath>

#include "path/net_reposition.hpp"
#include "records/text_records.hpp"

namespace {

// Knots to feet per second: multiplied by 6076.115, then divided by 3600.
constexpr float Feet_Per_Nautical_Mile = 6076.115f;
constexpr float Seconds_Per_Hour = 3600.0f;

// g (ft/s^2), the factor of the acceleration decrement.
constexpr float Gravity = 32.174f;

// Seconds taken for a time step of zero.
constexpr float Zero_Time_Step = 0.0001f;

// The reduced NET acceleration never falls below the floor of a 0.4 %
// climb: below the threshold it becomes the level-flight acceleration of
// that climb, 32.174 * sin(atan(0.004)).  The two are distinct floats, two
// representable steps apart, the value assigned being the lower.
constexpr float Acceleration_Floor_Threshold = 0.128695f;
constexpr float Acceleration_Floor = 0.12869497f;
static_assert(Acceleration_Floor < Acceleration_Floor_Threshold);

// Rows_In_Table: a row count cut to the rows the table holds.
std::int32_t Rows_In_Table(std::int32_t count) { return count < Max_Rows ? count : Max_Rows; }

// Extra_Distance
//   NET  the NET path
//   k    the first row of a descending step k -> k+1
//   dx   the step's track distance (ft), not zero
//   G    the step's gradient dh / dx
// Returns E (ft), the distance by which the step falls short of what the
// reduced NET acceleration needs to reach the step's end speed; 0 when the
// speed does not grow or the step is long enough.  A NaN flows on.
float Extra_Distance(const Path_Table& NET, std::int32_t k, float dx, float G) {
  using namespace path_column;
  const float tas0 = NET.at(k, TAS);
  const float tas1 = NET.at(k + 1, TAS);

  // The true airspeed does not grow: no extra distance.
  if (tas0 >= tas1) return 0.0f;

  // The two speeds in ft/s.
  const float V0 = (tas0 * Feet_Per_Nautical_Mile) / Seconds_Per_Hour;
  const float V1 = (tas1 * Feet_Per_Nautical_Mile) / Seconds_Per_Hour;
  const float dV = V1 - V0;

  float dt = NET.at(k + 1, Time) - NET.at(k, Time);
  if (dt == 0.0f) dt = Zero_Time_Step;

  // GROSS acceleration less the decrement of the descent, with its floor
  // (a NaN acceleration is not replaced).
  float A = dV / dt - Gradient_to_Accel_Decrement(Gravity, G);
  if (A < Acceleration_Floor_Threshold) A = Acceleration_Floor;

  // Time to reach V1 at A, and the distance flown beyond the step's length.
  const float t = dV / A;
  const float S = ((0.5f * A) * t + V0) * t - dx;

  return S < 0.0f ? 0.0f : S;
}

// Write_Point_Table
//   GRS, NET   the two paths
//   N          GRS_Count, the last GROSS row
//   M          NET_Count, the last NET row
// Writes the four-line first/last point table on the console.  The value
// fields stand in columns 7-16, 18-27, 29-38, 40-49, 51-60 and 62-71, the
// label from column 72.  A count that names no row of the table (0 after a
// cut at row 1, or a count of no rows) keeps its count field and label, and
// its value fields stay blank.
void Write_Point_Table(const Path_Table& GRS, const Path_Table& NET, std::int32_t N,
                       std::int32_t M) {
  using namespace path_column;

  Output_Record(Console)
      .skip(1)
      .text("count  GRStrkdst     GRSalt  NETtrkdst")
      .text("     NETalt   GRS_Thdg   NET_Thdg")
      .write();

  Output_Record(Console)
      .skip(1)
      .integer(1, 4)
      .skip(1)
      .fixed(GRS.at(1, TrkDist), 10, 3)
      .skip(1)
      .fixed(GRS.at(1, Height), 10, 3)
      .skip(1)
      .fixed(NET.at(1, TrkDist), 10, 3)
      .skip(1)
      .fixed(NET.at(1, Height), 10, 3)
      .skip(1)
      .fixed(GRS.at(1, Heading), 10, 3)
      .skip(1)
      .fixed(NET.at(1, Heading), 10, 3)
      .text(" <- First point")
      .write();

  {
    Output_Record line(Console);
    line.skip(1).integer(N, 4);
    if (N >= 1 && N <= Max_Rows)
      line.skip(1)
          .fixed(GRS.at(N, TrkDist), 10, 3)
          .skip(1)
          .fixed(GRS.at(N, Height), 10, 3)
          .skip(23)
          .fixed(GRS.at(N, Heading), 10, 3)
          .skip(11);
    else
      line.skip(1 + 10 + 1 + 10 + 23 + 10 + 11);
    line.text(" <- Last GROSS Path point").write();
  }

  {
    Output_Record line(Console);
    line.skip(1).integer(M, 4);
    if (M >= 1 && M <= Max_Rows)
      line.skip(23)
          .fixed(NET.at(M, TrkDist), 10, 3)
          .skip(1)
          .fixed(NET.at(M, Height), 10, 3)
          .skip(12)
          .fixed(NET.at(M, Heading), 10, 3);
    else
      line.skip(23 + 10 + 1 + 10 + 12 + 10);
    line.text(" <- Last  NET  Path point").write();
  }
}

}  // namespace

// Build_NET_from_GRS
//   GRS                            GROSS path, rows 1 to GRS_Count read
//   Initial_GrossToNet_Margin      margin (ft) up to the decrement-start row
//   GrossToNet_Gradient_Decrement  growth of the margin, percent of track distance
//   NET                            NET path, rows 1 to GRS_Count written
//   Decrement_Start_Index          the row after which the margin grows
//   GRS_Count                      GROSS rows in use
// NET rows become copies of the GROSS rows; rows 1 to Decrement_Start_Index
// are lowered by the initial margin, every later row by a margin that grows
// by the decrement times each track-distance step, accumulated in order.
// Notes:
//   - A negative percentage makes the margin shrink.
//   - Rows beyond the table are never reached; a start row below 1 leaves
//     the growth to begin with the step from row 1 to row 2.
void Build_NET_from_GRS(const Path_Table& GRS, float Initial_GrossToNet_Margin,
                        float GrossToNet_Gradient_Decrement, Path_Table& NET,
                        std::int32_t Decrement_Start_Index, std::int32_t GRS_Count) {
  using namespace path_column;
  const std::int32_t n = Rows_In_Table(GRS_Count);
  const std::int32_t start = Rows_In_Table(Decrement_Start_Index);

  // 1. Copy of the GROSS rows in use.
  for (int col = 1; col <= Path_Table::Column_Count; ++col)
    for (std::int32_t r = 1; r <= n; ++r) NET.at(r, col) = GRS.at(r, col);

  // 2. The initial margin up to the decrement-start row.
  for (std::int32_t r = 1; r <= start; ++r)
    NET.at(r, Height) = NET.at(r, Height) - Initial_GrossToNet_Margin;

  // 3. The growing margin after it.
  float d = Initial_GrossToNet_Margin;
  const float q = GrossToNet_Gradient_Decrement / 100.0f;
  const std::int32_t first_grown = start + 1 < 2 ? 2 : start + 1;
  for (std::int32_t r = first_grown; r <= n; ++r) {
    d = d + q * (NET.at(r, TrkDist) - NET.at(r - 1, TrkDist));
    NET.at(r, Height) = NET.at(r, Height) - d;
  }
}

// Adjust_NET
//   GRS                           GROSS path
//   NET                           NET path, changed in place
//   Allow_Negative_NET_Gradients  when false, descending steps are levelled
//   GRS_Count                     GROSS rows in use
//   NET_Count                     set: NET rows in use
// NET_Count becomes GRS_Count.  When negative NET gradients are not allowed,
// the descending steps are levelled, the stretched rows repositioned on the
// GROSS track (which may end the run), and NET_Count cut to the row before
// the first NET row beyond the last GROSS track distance.  In both cases
// the first/last point table is written on the console.
void Adjust_NET(const Path_Table& GRS, Path_Table& NET, bool Allow_Negative_NET_Gradients,
                std::int32_t GRS_Count, std::int32_t& NET_Count) {
  NET_Count = GRS_Count;

  if (!Allow_Negative_NET_Gradients) {
    Level_Negative_NET_Gradients(NET, GRS_Count);
    Set_NET_LatLong_to_correspond_with_GRS_TrkDist(GRS, NET, GRS_Count);

    // Cut at the last GROSS track distance; a NaN is never beyond it.
    const std::int32_t n = Rows_In_Table(GRS_Count);
    if (n >= 1) {
      const float last_trkdist = GRS.at(n, path_column::TrkDist);
      for (std::int32_t f = 1; f <= n; ++f) {
        if (NET.at(f, path_column::TrkDist) > last_trkdist) {
          NET_Count = f - 1;
          break;
        }
      }
    }
  }

  Write_Point_Table(GRS, NET, GRS_Count, NET_Count);
}

// Level_Negative_NET_Gradients
//   NET    NET path, columns 1 and 2 changed in place
//   count  N, the rows to work on
// Each step k -> k+1 (k = 1 to N-1, in order, on the values earlier steps
// left) that descends is made level: rows k+1 to N rise by the height dh
// the step lost and move on by the extra distance E that the reduced NET
// acceleration needs (0 when the speed does not grow or the step is long
// enough).
// Notes:
//   - A step of zero track distance, and a level or climbing step (a zero
//     gradient of either sign), are left alone.
//   - A NaN gradient counts as descending; its acceleration decrement is
//     worked out from the NaN gradient itself, so the NaN flows on into E.
void Level_Negative_NET_Gradients(Path_Table& NET, std::int32_t count) {
  using namespace path_column;
  const std::int32_t n = Rows_In_Table(count);
  if (n < 2) return;

  // The two columns the levelling moves, held as plain arrays for the hot
  // loops, where the quadratic cost lies: row r at [r - 1].
  float* const trkdist_column = &NET.at(1, TrkDist);
  float* const height_column = &NET.at(1, Height);

  for (std::int32_t k = 1; k <= n - 1; ++k) {
    // 1. Step length.
    const float dx = NET.at(k + 1, TrkDist) - NET.at(k, TrkDist);
    if (dx == 0.0f) continue;

    // 2. Height change and gradient.
    const float dh = NET.at(k + 1, Height) - NET.at(k, Height);
    const float G = dh / dx;
    if (G >= 0.0f) continue;

    // 3. Extra distance for the reduced NET acceleration.
    const float E = Extra_Distance(NET, k, dx, G);

    // 4. All later rows rise by the loss and move on by E.  Plain loops
    // over one column each, so that they vectorise.
    for (std::int32_t j = k + 1; j <= n; ++j)
      trkdist_column[j - 1] = trkdist_column[j - 1] + E;
    for (std::int32_t j = k + 1; j <= n; ++j) height_column[j - 1] = height_column[j - 1] - dh;
  }
}

// Gradient_to_Accel_Decrement
//   g         acceleration of gravity (ft/s^2)
//   gradient  climb gradient (ft per ft, negative when descending)
// Returns (0 - sin(atan(gradient))) * g (ft/s^2): the acceleration
// equivalent of the path angle with its sign turned, positive for a descent.
float Gradient_to_Accel_Decrement(float g, float gradient) {
  return (0.0f - std::sin(std::atan(gradient))) * g;
}
