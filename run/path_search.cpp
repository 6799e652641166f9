// Path row search and interpolation: a track distance from a reference row
// becomes a row of a path table, a new row being inserted and interpolated
// where the distance falls between two rows.
#include "run/path_search.hpp"

namespace {

// Move_Rows_Down
//   table   the path table
//   first   the first row to move
//   last    the last row in use; last + 1 must be a row of the table
// Moves rows first to last one row further in all 14 columns, the last row
// first, so that no row is overwritten before it has been moved.  Row
// `first` keeps its values: it is for the moment a copy of row first + 1.
void Move_Rows_Down(Path_Table& table, std::int32_t first, std::int32_t last) {
  for (int col = 1; col <= Path_Table::Column_Count; ++col)
    for (std::int32_t row = last; row >= first; --row)
      table.at(row + 1, col) = table.at(row, col);
}

// Linear
//   a, b  the values at the rows before and after the new row
//   s     the fraction of the step at which the new row lies
// Returns a + (b - a) * s, rounded to float at each operation.
float Linear(float a, float b, float s) { return a + (b - a) * s; }

}  // namespace

// Locate_TrkDist_Point
//   table       GRS_Path or NET_Path, read and changed in place
//   count       rows in use; increased by 1 on an insertion
//   offset      X, track distance (ft) from the reference row's track distance
//   reference   R, the reference row
//   result_row  set to the row found or inserted; untouched when none
// Rows 1 to count-1 are tested in order (row `count` never is): the first
// row whose offset D equals X is found; the first whose D exceeds X gets a
// new row inserted before it, at track distance column 2 of row R plus X,
// filled by Interpolate_Path_Point.  A NaN offset or D passes the row.
// Notes:
//   - A table that already holds Max_Rows rows has no room for an inserted
//     row: the search then reports no row, and the caller's fallback holds.
//   - A reference row outside the table gives no offsets to compare: no row.
void Locate_TrkDist_Point(Path_Table& table, std::int32_t& count, float offset,
                          std::int32_t reference, std::int32_t& result_row) {
  const std::int32_t n = count;

  // Fewer than two rows: nothing is tested.
  if (n <= 1) return;
  if (reference < 1 || reference > Max_Rows) return;

  // Rows beyond the table can hold no offset.
  const std::int32_t last_tested = n - 1 < Max_Rows ? n - 1 : Max_Rows;
  const float reference_trkdist = table.at(reference, path_column::TrkDist);

  for (std::int32_t i = 1; i <= last_tested; ++i) {
    const float d = table.at(i, path_column::TrkDist) - reference_trkdist;
    if (offset > d) continue;
    if (offset == d) {
      result_row = i;
      return;
    }
    if (d > offset) {
      // The moved rows need row n + 1; without it nothing is inserted.
      if (n >= Max_Rows) return;
      Move_Rows_Down(table, i, n);
      count = n + 1;
      result_row = i;
      Interpolate_Path_Point(table, count, i, reference_trkdist + offset);
      return;
    }
    // NaN offset or track distance: none of the three tests holds.
  }
}

// Interpolate_Path_Point
//   table   the path table in which row i has just been made free
//   count   N, the row count after the insertion
//   i       I, the new row
//   x       X, its absolute track distance (ft)
// Writes column 2 of row I, then columns 1 and 3 to 12 from rows I-1, I+1
// and a third row K (I+2, or I-2 when I+1 is the last row):
//   height, time and the two airspeeds linear in S = (X - d) / (f - d);
//   position, heading and splay points linear on a straight leg (equal
//   stored headings of rows I-1 and I+1), otherwise three-point Lagrange in
//   track distance through rows I-1, I+1 and K.
// Columns 13 (bank angle) and 14 keep the values copied from row I+1.
// Notes:
//   - A heading pair across north is brought onto one side of 360 for the
//     interpolation, and a result above 360 is taken back once.
//   - Row 1 has no row before it: an inserted row 1 keeps the copied values
//     of the former row 1 (a complete path point) with track distance X.
//     The same holds wherever row I+1 lies outside rows 1 to N.
//   - A turn whose third row would lie outside rows 1 to N is interpolated
//     linearly between rows I-1 and I+1, the best the two rows give.
//   - Equal track distances make a denominator zero; the infinities and
//     NaNs that follow are written as they come.
void Interpolate_Path_Point(Path_Table& table, std::int32_t count, std::int32_t i, float x) {
  using namespace path_column;
  const std::int32_t n = count < Max_Rows ? count : Max_Rows;
  if (i < 1 || i > n) return;

  // 1. The new row's track distance.
  table.at(i, TrkDist) = x;

  // Without both neighbours the copied values stand.
  if (i - 1 < 1 || i + 1 > n) return;
  const std::int32_t prev = i - 1;
  const std::int32_t next = i + 1;

  // 3. The third row.
  const std::int32_t k = next == n ? i - 2 : i + 2;
  const bool third_row_exists = k >= 1 && k <= n;

  // 2. Fraction of the step, and the three track distances.
  const float d = table.at(prev, TrkDist);
  const float f = table.at(next, TrkDist);
  const float s = (x - d) / (f - d);

  // 4. Height, time and airspeeds are always linear.
  for (int col : {Height, Time, IAS, TAS})
    table.at(i, col) = Linear(table.at(prev, col), table.at(next, col), s);

  // 5. Headings near north brought onto one side of 360.
  const float hp_stored = table.at(prev, Heading);
  const float hn_stored = table.at(next, Heading);
  float hp = hp_stored;
  float hn = hn_stored;
  bool across_north = false;
  if (hn_stored < 10.0f && hp_stored > 350.0f) {
    hn = hn_stored + 360.0f;  // clockwise across north
    across_north = true;
  } else if (hp_stored < 10.0f && hn_stored > 350.0f) {
    hp = hp_stored + 360.0f;  // anticlockwise across north
    across_north = true;
  }

  constexpr int Track_Columns[] = {Latitude,       Longitude,       Heading,         Left_Splay_Lat,
                                   Left_Splay_Long, Right_Splay_Lat, Right_Splay_Long};

  if (hp_stored == hn_stored || !third_row_exists) {
    // 6. Straight leg (a pair across north never is one).
    for (int col : Track_Columns) {
      const float vp = col == Heading ? hp : table.at(prev, col);
      const float vn = col == Heading ? hn : table.at(next, col);
      table.at(i, col) = Linear(vp, vn, s);
    }
  } else {
    // 7. Turn: Lagrange weights in the form that fixes the sign of a zero
    // denominator.
    const float g = table.at(k, TrkDist);
    const float wp = ((x - f) * (x - g)) / (0.0f - (f - d) * (d - g));
    const float wn = ((x - g) * (x - d)) / ((f - d) * (f - g));
    const float wk = ((x - f) * (x - d)) / ((d - g) * (f - g));
    for (int col : Track_Columns) {
      const float vp = col == Heading ? hp : table.at(prev, col);
      const float vn = col == Heading ? hn : table.at(next, col);
      table.at(i, col) = (vp * wp + vn * wn) + table.at(k, col) * wk;
    }
  }

  // 8. A heading brought across north is taken back once.
  if (across_north && table.at(i, Heading) > 360.0f) table.at(i, Heading) -= 360.0f;

  // 9. Columns 13 and 14 keep the values of row I+1.
}
