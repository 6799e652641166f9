// OAA boundary: the outline of the Obstacle Accountability Area built from
// the edge lines in SPLAY_Segments (or from the input's own splay columns),
// one row per NET row, with a corner row where the outline passes from one
// pair of edge lines to the next.
#include "path/oaa_boundary.hpp"

#include <cmath>

#include "path/oaa_edges.hpp"
#include "path/oaa_geodesy.hpp"
#include "records/text_records.hpp"

namespace {

namespace sc = splay_column;

// A pair of edge lines: the SPLAY_Segments columns of its left and right
// points.
struct Edge_Pair {
  int left_long, left_lat, right_lat, right_long;
};
constexpr Edge_Pair Pair_300{sc::Edge300_Left_Long, sc::Edge300_Left_Lat, sc::Edge300_Right_Lat,
                             sc::Edge300_Right_Long};
constexpr Edge_Pair Pair_Growing{sc::Growing_Left_Long, sc::Growing_Left_Lat, sc::Growing_Right_Lat,
                                 sc::Growing_Right_Long};
constexpr Edge_Pair Pair_3000{sc::Edge3000_Left_Long, sc::Edge3000_Left_Lat, sc::Edge3000_Right_Lat,
                              sc::Edge3000_Right_Long};

// One edge line, by its longitude (x) and latitude (y) columns.
struct Edge_Line {
  int x, y;
};

// The four lines of a seam: line 1 hands over to line 2 on each side.
struct Seam {
  Edge_Line left1, left2, right1, right2;
};
constexpr Seam Seam_300_to_Growing{{sc::Edge300_Left_Long, sc::Edge300_Left_Lat},
                                   {sc::Growing_Left_Long, sc::Growing_Left_Lat},
                                   {sc::Edge300_Right_Long, sc::Edge300_Right_Lat},
                                   {sc::Growing_Right_Long, sc::Growing_Right_Lat}};
constexpr Seam Seam_Growing_to_3000{{sc::Growing_Left_Long, sc::Growing_Left_Lat},
                                    {sc::Edge3000_Left_Long, sc::Edge3000_Left_Lat},
                                    {sc::Growing_Right_Long, sc::Growing_Right_Lat},
                                    {sc::Edge3000_Right_Long, sc::Edge3000_Right_Lat}};

// The rows of the OAA (NET rows first to last) and the OAA_Boundary rows in
// use as corner rows go in.
struct OAA_Rows {
  std::int32_t first;
  std::int32_t last;
  std::int32_t in_use;
};

// Fill_From_Edges
//   SPLAY, NET          the edge lines and the NET path
//   Boundary            OAA_Boundary, rows from to to written
//   RefZero_Elevation   reference zero (ft)
//   pair                the edge pair the rows come from
//   from, to            the rows to fill
//   rows                the OAA's rows, to which from and to are cut
// Row j becomes the pair's points of SPLAY_Segments row j with track
// distance and altitude of NET row j, values copied as they stand.
void Fill_From_Edges(const Splay_Table& SPLAY, const Path_Table& NET, Boundary_Table& Boundary,
                     float RefZero_Elevation, const Edge_Pair& pair, std::int32_t from,
                     std::int32_t to, const OAA_Rows& rows) {
  using namespace boundary_column;
  if (from < rows.first) from = rows.first;
  if (to > rows.last) to = rows.last;
  for (std::int32_t j = from; j <= to; ++j) {
    Boundary.at(j, Left_Long) = SPLAY.at(j, pair.left_long);
    Boundary.at(j, Left_Lat) = SPLAY.at(j, pair.left_lat);
    Boundary.at(j, TrkDist) = NET.at(j, path_column::TrkDist);
    Boundary.at(j, Right_Lat) = SPLAY.at(j, pair.right_lat);
    Boundary.at(j, Right_Long) = SPLAY.at(j, pair.right_long);
    Boundary.at(j, Altitude) = NET.at(j, path_column::Height) + RefZero_Elevation;
  }
}

// Fill_From_Input_Splay
//   NET, Boundary, RefZero_Elevation   as for Fill_From_Edges
//   to                                 the last row (from row 1)
// Row j becomes the input's splay points of NET row j (No_Data_Value copied
// as it stands), its track distance and its altitude.
void Fill_From_Input_Splay(const Path_Table& NET, Boundary_Table& Boundary, float RefZero_Elevation,
                           std::int32_t to) {
  using namespace boundary_column;
  if (to > Max_Rows) to = Max_Rows;
  for (std::int32_t j = 1; j <= to; ++j) {
    Boundary.at(j, Left_Long) = NET.at(j, path_column::Left_Splay_Long);
    Boundary.at(j, Left_Lat) = NET.at(j, path_column::Left_Splay_Lat);
    Boundary.at(j, TrkDist) = NET.at(j, path_column::TrkDist);
    Boundary.at(j, Right_Lat) = NET.at(j, path_column::Right_Splay_Lat);
    Boundary.at(j, Right_Long) = NET.at(j, path_column::Right_Splay_Long);
    Boundary.at(j, Altitude) = NET.at(j, path_column::Height) + RefZero_Elevation;
  }
}

// Move_Rows_On
//   Boundary   OAA_Boundary
//   c, m       rows c to m move to c+1 to m+1; m+1 is a row of the table
// One shift per field, the last row first.
void Move_Rows_On(Boundary_Table& Boundary, std::int32_t c, std::int32_t m) {
  for (int field = 1; field <= Boundary_Table::Column_Count; ++field)
    for (std::int32_t k = m; k >= c; --k) Boundary.at(k + 1, field) = Boundary.at(k, field);
}

// Insert_Corner_Row
//   SPLAY      the edge lines
//   Boundary   OAA_Boundary, rows c to m moved on and row c written
//   seam       the two lines on each side
//   p          the SPLAY_Segments row before the seam (the row after is p+1)
//   c, m       the row the corner goes in at, and the last row that moves
// The left and right corners are the crossings of lines 1 and 2 through
// rows p and p+1 (longitude as x, latitude as y).  The fraction t tells how
// far the right corner lies from row p to row p+1 along the right line 1;
// the corner's track distance and altitude lie that far from row c-1 to the
// row that follows it once moved.
// Notes:
//   - t is measured in latitude unless the line runs more east-west than
//     north-south (its longitude step from row p to row p+1 larger than its
//     latitude step): then it is measured in longitude.  The corner lies on
//     that line, so both give the same t; the latitude alone would give
//     noise or 0/0 on a leg flown east or west.  A NaN step keeps the
//     latitude.
//   - t is not limited to 0..1; parallel lines or a zero step give
//     infinities or NaN, written into the row as they come.
void Insert_Corner_Row(const Splay_Table& SPLAY, Boundary_Table& Boundary, const Seam& seam,
                       std::int32_t p, std::int32_t c, std::int32_t m) {
  using namespace boundary_column;
  const std::int32_t q = p + 1;

  // 1-2. The left and the right corner.
  float xL, yL, xR, yR;
  Intersect_Lines(SPLAY.at(p, seam.left1.x), SPLAY.at(p, seam.left1.y), SPLAY.at(q, seam.left1.x),
                  SPLAY.at(q, seam.left1.y), SPLAY.at(p, seam.left2.x), SPLAY.at(p, seam.left2.y),
                  SPLAY.at(q, seam.left2.x), SPLAY.at(q, seam.left2.y), xL, yL);
  Intersect_Lines(SPLAY.at(p, seam.right1.x), SPLAY.at(p, seam.right1.y),
                  SPLAY.at(q, seam.right1.x), SPLAY.at(q, seam.right1.y),
                  SPLAY.at(p, seam.right2.x), SPLAY.at(p, seam.right2.y),
                  SPLAY.at(q, seam.right2.x), SPLAY.at(q, seam.right2.y), xR, yR);

  // 3. Fraction along the right line 1, in its better-conditioned
  // coordinate.
  const float Yp = SPLAY.at(p, seam.right1.y);
  const float Xp = SPLAY.at(p, seam.right1.x);
  const float dY = SPLAY.at(q, seam.right1.y) - Yp;
  const float dX = SPLAY.at(q, seam.right1.x) - Xp;
  const float t = std::fabs(dX) > std::fabs(dY) ? (xR - Xp) / dX : (yR - Yp) / dY;

  // 4. Room for the corner.
  Move_Rows_On(Boundary, c, m);

  // 5. The corner row, between rows c-1 and c+1 as they now stand.
  const float T_before = Boundary.at(c - 1, TrkDist);
  const float A_before = Boundary.at(c - 1, Altitude);
  Boundary.at(c, Left_Long) = xL;
  Boundary.at(c, Left_Lat) = yL;
  Boundary.at(c, TrkDist) = T_before + (Boundary.at(c + 1, TrkDist) - T_before) * t;
  Boundary.at(c, Right_Lat) = yR;
  Boundary.at(c, Right_Long) = xR;
  Boundary.at(c, Altitude) = A_before + (Boundary.at(c + 1, Altitude) - A_before) * t;
}

// Add_Corner_Row
//   SPLAY, Boundary, seam   as for Insert_Corner_Row
//   p                       the row before the seam
//   rows                    the OAA's rows; in_use grows by one
// Inserts the corner at row p + 1 + (corners already in), moving the rows
// from there to the last in use, when it has what it needs:
//   - rows p and p + 1 both inside the OAA: the row before the OAA's first
//     row is no part of it, so a seam at the first row (the half-width
//     there already 300 ft, or 3000 ft, or more) or in a one-row OAA gets
//     no corner, and the outline starts on the later lines at that row;
//   - a free row in the table: with every row in use the corner is left
//     out, all NET rows kept, and a console line says so.
void Add_Corner_Row(const Splay_Table& SPLAY, Boundary_Table& Boundary, const Seam& seam,
                    std::int32_t p, OAA_Rows& rows) {
  if (p < rows.first || p + 1 > rows.last) return;
  if (rows.in_use >= Max_Rows) {
    Write_Free_Format_Line(Console,
                           {"OAA boundary corner row left out: the OAA table holds 11000 rows."});
    return;
  }
  const std::int32_t corners_in = rows.in_use - rows.last;
  Insert_Corner_Row(SPLAY, Boundary, seam, p, p + 1 + corners_in, rows.in_use);
  ++rows.in_use;
}

}  // namespace

// Build_OAA_Boundary
//   OAA_Type_AC120_91, OAA_Type_FAA300, OAA_Type_ICAO, OAA_Type_BCOP
//                       the OAA type, tested in the order AC 120-91, ICAO,
//                       FAA 300ft, input splay
//   SPLAY               SPLAY_Segments, columns 2 to 13 read
//   NET                 NET path, columns 1 and 2 (and 9 to 12 for the
//                       input splay) read
//   Boundary            OAA_Boundary, rows OAA_Start_Index to OAA_Count
//                       written (1 to NET_Count for the input splay)
//   RefZero_Elevation   reference zero (ft), added to the NET height
//   NET_Count           NET rows in use
//   OAA_Start_Index     the OAA's first row; never changed
//   OAA_Count           set: rows of OAA_Boundary in use
//   N300, N3000, I3000  as Build_OAA_Edges set them
// AC 120-91: the 300 ft strip up to row L300 - 1 (L300 = OAA_Start_Index +
// N300 - 1, the transition row), the growing splay from L300 to I3000 - 1,
// the 3000 ft strip from I3000, with a corner row at each seam.  ICAO: the
// growing splay, then the 3000 ft strip, with one corner.  FAA 300ft: the
// 300 ft strip.  Input splay: its own columns, from row 1.
// Notes:
//   - OAA_Count is NET_Count plus the corner rows inserted.
//   - An OAA without rows (NET_Count below OAA_Start_Index) writes nothing,
//     and OAA_Count is NET_Count.
//   - No row before the OAA's first row is read or written (for the input
//     splay the rows from 1 are the OAA), and no row beyond Max_Rows.
void Build_OAA_Boundary(bool OAA_Type_AC120_91, bool OAA_Type_FAA300, bool OAA_Type_ICAO,
                        bool OAA_Type_BCOP, const Splay_Table& SPLAY, const Path_Table& NET,
                        Boundary_Table& Boundary, float RefZero_Elevation, std::int32_t NET_Count,
                        std::int32_t OAA_Start_Index, std::int32_t& OAA_Count, std::int32_t N300,
                        std::int32_t N3000, std::int32_t I3000) {
  const std::int32_t I0 = OAA_Start_Index < 1 ? 1 : OAA_Start_Index;
  OAA_Rows rows{I0, NET_Count < Max_Rows ? NET_Count : Max_Rows, 0};
  rows.in_use = rows.last;
  OAA_Count = NET_Count;

  if (OAA_Type_AC120_91) {
    if (rows.last < rows.first) return;
    const std::int32_t L300 = I0 + N300 - 1;

    // 1. The 300 ft strip, to its last row when it runs to the end.
    Fill_From_Edges(SPLAY, NET, Boundary, RefZero_Elevation, Pair_300, I0,
                    L300 == NET_Count ? L300 : L300 - 1, rows);

    // 2. The growing splay from the transition row on, then the 3000 ft
    // strip.
    if (L300 < NET_Count) {
      Fill_From_Edges(SPLAY, NET, Boundary, RefZero_Elevation, Pair_Growing, L300,
                      I3000 == NET_Count ? NET_Count : I3000 - 1, rows);
      if (I3000 < NET_Count)
        Fill_From_Edges(SPLAY, NET, Boundary, RefZero_Elevation, Pair_3000, I3000, NET_Count, rows);
    }

    // 3-4. The corner between the 300 ft strip and the splay, also when the
    // strip runs to the end; the one into the 3000 ft strip when it exists.
    Add_Corner_Row(SPLAY, Boundary, Seam_300_to_Growing, L300 - 1, rows);
    if (N3000 > 0) Add_Corner_Row(SPLAY, Boundary, Seam_Growing_to_3000, I3000 - 1, rows);
    OAA_Count = rows.in_use;

  } else if (OAA_Type_ICAO) {
    if (rows.last < rows.first) return;

    // 1-2. The growing splay, then the 3000 ft strip.
    Fill_From_Edges(SPLAY, NET, Boundary, RefZero_Elevation, Pair_Growing, I0,
                    I3000 == NET_Count ? NET_Count : I3000 - 1, rows);
    if (I3000 < NET_Count)
      Fill_From_Edges(SPLAY, NET, Boundary, RefZero_Elevation, Pair_3000, I3000, NET_Count, rows);

    // 3. The corner into the 3000 ft strip when it exists.
    if (N3000 > 0) Add_Corner_Row(SPLAY, Boundary, Seam_Growing_to_3000, I3000 - 1, rows);
    OAA_Count = rows.in_use;

  } else if (OAA_Type_FAA300) {
    Fill_From_Edges(SPLAY, NET, Boundary, RefZero_Elevation, Pair_300, I0, NET_Count, rows);

  } else if (OAA_Type_BCOP) {
    // The OAA start has no effect on the input's splay.
    Fill_From_Input_Splay(NET, Boundary, RefZero_Elevation, NET_Count);
  }
}
