// OAA edge lines: per NET row from the OAA start on, the altitude and the
// edge points of the growing splay, of the 300 ft lines and of the 3000 ft
// lines, placed at right angles to the heading with Offset_LatLong.
#include "path/oaa_edges.hpp"

#include "path/oaa_geodesy.hpp"

namespace {

// Half-width growth per foot of track distance: 1:16 for AC 120-91, 1:8 for
// ICAO and, for every type, after the first change of heading.
constexpr float Ratio_AC120_91 = 0.0625f;
constexpr float Ratio_After_Turn = 0.125f;

// The fixed half-widths of the two strips, and ICAO's half-width at its
// first row.
constexpr float Half_Width_300 = 300.0f;
constexpr float Half_Width_3000 = 3000.0f;

// Place_Edge_Pair
//   NET        the NET path
//   from_row   the NET row whose position the points are placed from
//   bearing    Edge_Bearing (degrees): +d lies along it, -d opposite
//   d          the half-width (ft)
//   SPLAY      SPLAY_Segments
//   row        the row that receives the two points
//   right_lat  the latitude column of the +d point (longitude next to it)
//   left_lat   the latitude column of the -d point (longitude next to it)
// Writes the points after both moves of Offset_LatLong, with along
// distance +-d and across distance 0.
void Place_Edge_Pair(const Path_Table& NET, std::int32_t from_row, float bearing, float d,
                     Splay_Table& SPLAY, std::int32_t row, int right_lat, int left_lat) {
  const float lat0 = NET.at(from_row, path_column::Latitude);
  const float long0 = NET.at(from_row, path_column::Longitude);
  float lat2, long2, lat1, long1;

  Offset_LatLong(lat0, long0, bearing, d, 0.0f, lat2, long2, lat1, long1);
  SPLAY.at(row, right_lat) = lat2;
  SPLAY.at(row, right_lat + 1) = long2;

  Offset_LatLong(lat0, long0, bearing, -d, 0.0f, lat2, long2, lat1, long1);
  SPLAY.at(row, left_lat) = lat2;
  SPLAY.at(row, left_lat + 1) = long2;
}

}  // namespace

// Build_OAA_Edges
//   OAA_Type_AC120_91, OAA_Type_FAA300, OAA_Type_ICAO
//                         the OAA type (all false for the input's splay)
//   NET                   NET path, columns 1 to 5 of rows OAA_Start_Index-1
//                         to NET_Count read
//   NET_Count             NET rows in use
//   RefZero_Elevation     reference zero (ft), added to the NET height
//   Edge_Bearing_Offset   degrees added to heading + 90 for the edge bearing
//   SPLAY                 SPLAY_Segments, columns 1 to 13 written
//   OAA_Start_Index       the first NET row of the OAA
//   OAA_Start_TrkDist     OAA start (ft); a negative value is the stretch of
//                         OAA before the first path point
//   N300, N3000, I3000, I3000_Prev   set: where each pair of lines runs
// Per row: the half-width HW grows from the last row that received growing
// edges at the current ratio; rows up to the first at 3000 ft or more get
// growing edges at +-HW, rows below 300 ft (and for AC 120-91 the first
// row at 300 ft or more; for FAA 300ft every row) get edges at +-300, rows
// beyond 3000 ft get edges at +-3000, the row before the first of them
// too.  The ratio becomes 1:8 after the first change of heading.
// Notes:
//   - A column that no rule writes for a row keeps its content.
//   - A NaN HW gives the row its altitude alone and leaves the growth
//     reference as it is; a NaN heading counts as a change of heading.
//   - When the first row beyond 3000 ft is row 1 (an OAA that starts far
//     enough before the first path point) there is no row before it: no
//     extra points are placed, row 1 itself starts the 3000 ft lines
//     (I3000_Prev 1) and N3000 counts the rows beyond 3000 ft alone.
//   - Rows outside 1 to Max_Rows are never processed.
void Build_OAA_Edges(bool OAA_Type_AC120_91, bool OAA_Type_FAA300, bool OAA_Type_ICAO,
                     const Path_Table& NET, std::int32_t NET_Count, float RefZero_Elevation,
                     float Edge_Bearing_Offset, Splay_Table& SPLAY, std::int32_t OAA_Start_Index,
                     float OAA_Start_TrkDist, std::int32_t& N300, std::int32_t& N3000,
                     std::int32_t& I3000, std::int32_t& I3000_Prev) {
  using namespace path_column;
  using namespace splay_column;

  // Results when no row is processed.
  N300 = 0;
  N3000 = 0;
  I3000_Prev = 0;
  I3000 = NET_Count;

  const std::int32_t first = OAA_Start_Index < 1 ? 1 : OAA_Start_Index;
  const std::int32_t last = NET_Count < Max_Rows ? NET_Count : Max_Rows;
  if (last < first) return;

  // 1. The type's first ratio; none for FAA 300ft and the input's splay.
  float Splay_Ratio = 0.0f;
  if (OAA_Type_AC120_91)
    Splay_Ratio = Ratio_AC120_91;
  else if (OAA_Type_ICAO)
    Splay_Ratio = Ratio_After_Turn;

  // 2-3. The growth reference: the OAA's first row, with the growth over
  // the stretch of OAA before the first path point (a NaN start is not
  // negative).
  float TrkDist_Prev = NET.at(first, TrkDist);
  float HW_Prev = OAA_Start_TrkDist < 0.0f ? 0.0f - OAA_Start_TrkDist * Splay_Ratio : 0.0f;

  // The two one-way marks, and whether a row beyond 3000 ft has been met.
  bool reached_3000 = false;
  bool transition_written = false;
  bool beyond_3000_met = false;

  for (std::int32_t i = first; i <= last; ++i) {
    const float trkdist = NET.at(i, TrkDist);
    const float heading = NET.at(i, Heading);

    // 1. Half-width at this row.
    float HW = (trkdist - TrkDist_Prev) * Splay_Ratio + HW_Prev;

    // 2. Bearing of the edge points, at right angles to the heading.
    const float Edge_Bearing = (Edge_Bearing_Offset + 90.0f) + heading;

    // 3. ICAO starts 300 ft wide; the 300 ft passes on through HW_Prev.
    if (OAA_Type_ICAO && i == first) HW = Half_Width_300 + HW;

    // 4. Growing edges, up to the first row at 3000 ft or more.
    bool growing = HW < Half_Width_3000;
    if (HW >= Half_Width_3000 && !reached_3000) {
      I3000 = i;
      reached_3000 = true;
      growing = true;
    }
    if (growing) {
      Place_Edge_Pair(NET, i, Edge_Bearing, HW, SPLAY, i, Growing_Right_Lat, Growing_Left_Lat);
      TrkDist_Prev = trkdist;
      HW_Prev = HW;
    }

    // 5-6. 300 ft edges: every type below 300 ft; AC 120-91 also at its one
    // transition row, FAA 300ft at every row.
    bool edges_300 = HW < Half_Width_300;
    if (OAA_Type_AC120_91 && HW >= Half_Width_300 && !transition_written) {
      transition_written = true;
      edges_300 = true;
    }
    if (OAA_Type_FAA300 && HW >= Half_Width_300) edges_300 = true;
    if (edges_300) {
      ++N300;
      Place_Edge_Pair(NET, i, Edge_Bearing, Half_Width_300, SPLAY, i, Edge300_Right_Lat,
                      Edge300_Left_Lat);
    }

    // 7. 3000 ft edges beyond 3000 ft, every type but FAA 300ft.
    if (!OAA_Type_FAA300 && HW > Half_Width_3000) {
      if (!beyond_3000_met) {
        beyond_3000_met = true;
        if (i > 1) {
          // 7.1 The row before starts the 3000 ft lines, its points placed
          // from its own position along this row's bearing.
          const std::int32_t prev = i - 1;
          SPLAY.at(prev, Altitude) = RefZero_Elevation + NET.at(prev, Height);
          Place_Edge_Pair(NET, prev, Edge_Bearing, Half_Width_3000, SPLAY, prev, Edge3000_Right_Lat,
                          Edge3000_Left_Lat);
          I3000_Prev = prev;
          N3000 = 1;
        } else {
          // Row 1 has no row before it: it starts the lines itself.
          I3000_Prev = 1;
        }
      }
      // 7.2 This row's own 3000 ft edges.
      ++N3000;
      Place_Edge_Pair(NET, i, Edge_Bearing, Half_Width_3000, SPLAY, i, Edge3000_Right_Lat,
                      Edge3000_Left_Lat);
    }

    // 8. Altitude.
    SPLAY.at(i, Altitude) = NET.at(i, Height) + RefZero_Elevation;

    // 9. The first change of heading (from the row before, which at the
    // OAA's first row lies before the OAA) switches to 1:8 from the next
    // row on; a NaN heading counts as a change.
    if (i != 1 && heading != NET.at(i - 1, Heading)) Splay_Ratio = Ratio_After_Turn;
  }
}
