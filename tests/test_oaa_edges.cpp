// OAA edge lines (Build_OAA_Edges): the half-width per type, the 300 ft,
// growing and 3000 ft edges and the four results, the switch to 1:8 after
// the first heading change, and the starts before the first path point.
// Half-widths are worked out by hand; every edge point is checked against
// Offset_LatLong from its row, which has its own tests.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "path/oaa_edges.hpp"
#include "path/oaa_geodesy.hpp"
#include "tables/path_tables.hpp"

namespace {

using namespace splay_column;

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float RefZero = 100.0f;

enum class Type { AC120_91, ICAO, FAA300, BCOP };

struct Results {
  std::int32_t N300 = -1, N3000 = -1, I3000 = -1, I3000_Prev = -1;
};

class OAA_Edges_Test : public ::testing::Test {
 protected:
  void SetUp() override { Clear_Path_Tables(); }

  // NET rows 1 to n from their track distances and headings; positions
  // step north from 45 N 10 E, heights 500 ft plus 10 ft a row.
  void Set_Path(const std::vector<float>& trkdist, const std::vector<float>& heading) {
    for (std::size_t k = 0; k < trkdist.size(); ++k) {
      const int row = static_cast<int>(k) + 1;
      NET_Path.at(row, path_column::TrkDist) = trkdist[k];
      NET_Path.at(row, path_column::Heading) = heading[k];
      NET_Path.at(row, path_column::Latitude) = 45.0f + 0.001f * static_cast<float>(row);
      NET_Path.at(row, path_column::Longitude) = 10.0f;
      NET_Path.at(row, path_column::Height) = 500.0f + 10.0f * static_cast<float>(row);
    }
  }

  Results Build(Type type, std::int32_t NET_Count, std::int32_t start_index, float start_trkdist) {
    Results r;
    Build_OAA_Edges(type == Type::AC120_91, type == Type::FAA300, type == Type::ICAO, NET_Path,
                    NET_Count, RefZero, 0.0f, SPLAY_Segments, start_index, start_trkdist, r.N300,
                    r.N3000, r.I3000, r.I3000_Prev);
    return r;
  }

  // The pair at +-d from NET row `from` along `bearing` stands in row `row`
  // (right latitude column `right`, left latitude column `left`).
  void Expect_Pair(int row, int from, float bearing, float d, int right, int left) {
    float lat2, long2, lat1, long1;
    const float lat0 = NET_Path.at(from, path_column::Latitude);
    const float long0 = NET_Path.at(from, path_column::Longitude);
    Offset_LatLong(lat0, long0, bearing, d, 0.0f, lat2, long2, lat1, long1);
    EXPECT_EQ(SPLAY_Segments.at(row, right), lat2) << "row " << row << " col " << right;
    EXPECT_EQ(SPLAY_Segments.at(row, right + 1), long2) << "row " << row << " col " << right + 1;
    Offset_LatLong(lat0, long0, bearing, -d, 0.0f, lat2, long2, lat1, long1);
    EXPECT_EQ(SPLAY_Segments.at(row, left), lat2) << "row " << row << " col " << left;
    EXPECT_EQ(SPLAY_Segments.at(row, left + 1), long2) << "row " << row << " col " << left + 1;
  }

  void Expect_No_Pair(int row, int right, int left) {
    for (int col : {right, right + 1, left, left + 1})
      EXPECT_EQ(SPLAY_Segments.at(row, col), 0.0f) << "row " << row << " col " << col;
  }

  float Bearing(int row) const { return 90.0f + NET_Path.at(row, path_column::Heading); }
};

// ----------------------------------------------------- the per-type table

// A straight track north, the OAA starting 1464 ft before the first point.
// AC 120-91: HW 91.5 at row 1, exactly 300 at 3336 ft (the transition row),
// exactly 3000 at 46536 ft.  ICAO: HW 483 at row 1, exactly 3000 at
// 20136 ft.  FAA 300ft and the input's splay: HW stays 0.
TEST_F(OAA_Edges_Test, PerTypeOnAStraightTrackStarting1464ftBefore) {
  const std::vector<float> trkdist = {0, 1000, 3000, 3336, 4000, 20136, 46536, 48000, 50000};
  Set_Path(trkdist, std::vector<float>(9, 0.0f));

  struct Case {
    Type type;
    const char* name;
    std::vector<float> growing_HW;  // rows 1, 2, ...: HW of the rows with growing edges
    int first_300, last_300;        // rows with 300 ft edges
    int first_3000;                 // rows first_3000 to 9 carry 3000 ft edges (0: none)
    Results expected;
  };
  const Case cases[] = {
      {Type::AC120_91,
       "AC 120-91",
       {91.5f, 154.0f, 279.0f, 300.0f, 341.5f, 1350.0f, 3000.0f},
       1,
       4,
       7,
       {4, 3, 7, 7}},
      {Type::ICAO,
       "ICAO",
       {483.0f, 608.0f, 858.0f, 900.0f, 983.0f, 3000.0f},
       1,
       0,
       6,
       {0, 4, 6, 6}},
      {Type::FAA300, "FAA 300ft", std::vector<float>(9, 0.0f), 1, 9, 0, {9, 0, 9, 0}},
      {Type::BCOP, "input splay", std::vector<float>(9, 0.0f), 1, 9, 0, {9, 0, 9, 0}},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clear_Path_Tables();
    Set_Path(trkdist, std::vector<float>(9, 0.0f));
    const Results r = Build(c.type, 9, 1, -1464.0f);
    EXPECT_EQ(r.N300, c.expected.N300);
    EXPECT_EQ(r.N3000, c.expected.N3000);
    EXPECT_EQ(r.I3000, c.expected.I3000);
    EXPECT_EQ(r.I3000_Prev, c.expected.I3000_Prev);

    for (int row = 1; row <= 9; ++row) {
      const std::size_t k = static_cast<std::size_t>(row - 1);
      if (k < c.growing_HW.size())
        Expect_Pair(row, row, Bearing(row), c.growing_HW[k], Growing_Right_Lat, Growing_Left_Lat);
      else
        Expect_No_Pair(row, Growing_Right_Lat, Growing_Left_Lat);

      if (row >= c.first_300 && row <= c.last_300)
        Expect_Pair(row, row, Bearing(row), 300.0f, Edge300_Right_Lat, Edge300_Left_Lat);
      else
        Expect_No_Pair(row, Edge300_Right_Lat, Edge300_Left_Lat);

      if (c.first_3000 > 0 && row >= c.first_3000)
        Expect_Pair(row, row, Bearing(row), 3000.0f, Edge3000_Right_Lat, Edge3000_Left_Lat);
      else
        Expect_No_Pair(row, Edge3000_Right_Lat, Edge3000_Left_Lat);

      EXPECT_EQ(SPLAY_Segments.at(row, Altitude), NET_Path.at(row, path_column::Height) + RefZero);
    }
  }
}

// With heading north the edge bearing is east: +d lies to the right.
TEST_F(OAA_Edges_Test, ThePlusSideIsRightOfTheTrack) {
  Set_Path({0, 1000}, {0, 0});
  Build(Type::AC120_91, 2, 1, 0.0f);
  EXPECT_GT(SPLAY_Segments.at(2, Growing_Right_Long), 10.0f);
  EXPECT_LT(SPLAY_Segments.at(2, Growing_Left_Long), 10.0f);
  EXPECT_GT(SPLAY_Segments.at(2, Edge300_Right_Long), 10.0f);
  EXPECT_LT(SPLAY_Segments.at(2, Edge300_Left_Long), 10.0f);
}

// FAA 300ft on a straight track: HW stays 0, so the growing edge points are
// the NET points themselves.
TEST_F(OAA_Edges_Test, FaaStraightTrackGrowingPointsAreTheNetPoints) {
  Set_Path({0, 1000, 2000}, {0, 0, 0});
  Build(Type::FAA300, 3, 1, 0.0f);
  for (int row = 1; row <= 3; ++row) {
    EXPECT_EQ(SPLAY_Segments.at(row, Growing_Right_Lat), NET_Path.at(row, path_column::Latitude));
    EXPECT_EQ(SPLAY_Segments.at(row, Growing_Left_Long), NET_Path.at(row, path_column::Longitude));
  }
}

// ---------------------------------------------- the row before beyond 3000

// HW passes 3000 between rows 2 and 3, where the heading changes: row 2
// becomes I3000_Prev, its 3000 ft points placed from its own position along
// row 3's bearing.
TEST_F(OAA_Edges_Test, TheRowBeforeTheFirstBeyond3000UsesTheNextRowsBearing) {
  Set_Path({0, 40000, 50000}, {0, 0, 10});
  const Results r = Build(Type::AC120_91, 3, 1, -1464.0f);
  EXPECT_EQ(r.I3000, 3);  // 91.5 + 50000 / 16 = 3216.5
  EXPECT_EQ(r.I3000_Prev, 2);
  EXPECT_EQ(r.N3000, 2);
  Expect_Pair(2, 2, Bearing(3), 3000.0f, Edge3000_Right_Lat, Edge3000_Left_Lat);
  Expect_Pair(3, 3, Bearing(3), 3000.0f, Edge3000_Right_Lat, Edge3000_Left_Lat);
  Expect_Pair(2, 2, Bearing(2), 2591.5f, Growing_Right_Lat, Growing_Left_Lat);
  Expect_Pair(3, 3, Bearing(3), 3216.5f, Growing_Right_Lat, Growing_Left_Lat);
  Expect_No_Pair(1, Edge3000_Right_Lat, Edge3000_Left_Lat);
}

// ------------------------------------------------------- heading changes

// The first heading change switches to 1:8 for the growth after it; at the
// OAA's first row it compares with the row before the OAA start, and a
// change between two rows before the start has no effect.  A NaN heading
// counts as a change.
TEST_F(OAA_Edges_Test, TheFirstHeadingChangeSwitchesToOneInEight) {
  struct Case {
    const char* name;
    std::vector<float> heading;
    int start_index;
    float start_trkdist;
    std::vector<float> HW;  // rows start_index to 5
  };
  const Case cases[] = {
      {"turn at row 3", {0, 0, 20, 20, 20}, 1, 0.0f, {0, 62.5f, 125, 250, 375}},
      {"turn into the OAA start", {0, 0, 20, 20, 20}, 3, 2000.0f, {0, 125, 250}},
      {"turn before the OAA start", {0, 20, 20, 20, 20}, 3, 2000.0f, {0, 62.5f, 125}},
      {"NaN heading", {0, 0, NaN, 0, 0}, 1, 0.0f, {0, 62.5f, 125, 250, 375}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clear_Path_Tables();
    Set_Path({0, 1000, 2000, 3000, 4000}, c.heading);
    const Results r = Build(Type::AC120_91, 5, c.start_index, c.start_trkdist);
    for (int row = c.start_index; row <= 5; ++row) {
      const float hw = c.HW[static_cast<std::size_t>(row - c.start_index)];
      if (std::isnan(Bearing(row))) {
        EXPECT_TRUE(std::isnan(SPLAY_Segments.at(row, Growing_Right_Lat)));
        continue;
      }
      Expect_Pair(row, row, Bearing(row), hw, Growing_Right_Lat, Growing_Left_Lat);
    }
    // The rows before the OAA start are not written.
    for (int row = 1; row < c.start_index; ++row)
      for (int col = 1; col <= 13; ++col) EXPECT_EQ(SPLAY_Segments.at(row, col), 0.0f);
    EXPECT_EQ(r.N300, 6 - c.start_index);
  }
}

// FAA 300ft after a turn: HW grows at 1:8; the row where it reaches 3000 is
// I3000 and the last with growing edges; no 3000 ft edges are written.
TEST_F(OAA_Edges_Test, FaaAfterATurnGrowsToI3000WithoutThe3000ftLines) {
  Set_Path({0, 1000, 25000, 30000}, {0, 30, 30, 30});
  const Results r = Build(Type::FAA300, 4, 1, 0.0f);
  EXPECT_EQ(r.I3000, 3);  // (25000 - 1000) / 8 = 3000
  EXPECT_EQ(r.N3000, 0);
  EXPECT_EQ(r.I3000_Prev, 0);
  EXPECT_EQ(r.N300, 4);
  Expect_Pair(2, 2, Bearing(2), 0.0f, Growing_Right_Lat, Growing_Left_Lat);
  Expect_Pair(3, 3, Bearing(3), 3000.0f, Growing_Right_Lat, Growing_Left_Lat);
  Expect_No_Pair(4, Growing_Right_Lat, Growing_Left_Lat);
  for (int row = 1; row <= 4; ++row) {
    Expect_No_Pair(row, Edge3000_Right_Lat, Edge3000_Left_Lat);
    Expect_Pair(row, row, Bearing(row), 300.0f, Edge300_Right_Lat, Edge300_Left_Lat);
  }
}

// A row at the same track distance as a row with growing edges has the
// same HW.
TEST_F(OAA_Edges_Test, ARepeatedTrackDistanceKeepsTheHalfWidth) {
  Set_Path({0, 1000, 1000}, {0, 0, 0});
  Build(Type::AC120_91, 3, 1, 0.0f);
  Expect_Pair(3, 3, Bearing(3), 62.5f, Growing_Right_Lat, Growing_Left_Lat);
}

// A NaN track distance makes the row's HW NaN: it gets its altitude alone,
// and the next row grows from the row before it.
TEST_F(OAA_Edges_Test, ANaNHalfWidthLeavesTheGrowthReference) {
  Set_Path({0, NaN, 2000}, {0, 0, 0});
  const Results r = Build(Type::AC120_91, 3, 1, 0.0f);
  for (int col = 2; col <= 13; ++col) EXPECT_EQ(SPLAY_Segments.at(2, col), 0.0f) << col;
  EXPECT_EQ(SPLAY_Segments.at(2, Altitude), NET_Path.at(2, path_column::Height) + RefZero);
  Expect_Pair(3, 3, Bearing(3), 125.0f, Growing_Right_Lat, Growing_Left_Lat);
  EXPECT_EQ(r.N300, 2);
}

// --------------------------------------------- starts before the first point

// AC 120-91 from 4800 ft before: HW 300 at row 1, the transition row, N300
// 1.  From 50000 ft before (AC) or 22000 ft before (ICAO) the first row is
// already beyond 3000 ft: row 1 has no row before it, so it starts the
// 3000 ft lines itself (I3000_Prev 1) and N3000 counts the rows beyond
// 3000 ft.  ICAO from 21600 ft before is exactly 3000 at row 1: row 2
// makes row 1 I3000_Prev in the usual way.
TEST_F(OAA_Edges_Test, StartsFarBeforeTheFirstPoint) {
  struct Case {
    const char* name;
    Type type;
    float start_trkdist;
    Results expected;
    float HW1;  // half-width at row 1
  };
  const Case cases[] = {
      {"AC -4800", Type::AC120_91, -4800.0f, {1, 0, 3, 0}, 300.0f},
      {"AC -50000", Type::AC120_91, -50000.0f, {1, 3, 1, 1}, 3125.0f},
      {"ICAO -22000", Type::ICAO, -22000.0f, {0, 3, 1, 1}, 3050.0f},
      {"ICAO -21600", Type::ICAO, -21600.0f, {0, 3, 1, 1}, 3000.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clear_Path_Tables();
    Set_Path({0, 1000, 2000}, {0, 0, 0});
    const Results r = Build(c.type, 3, 1, c.start_trkdist);
    EXPECT_EQ(r.N300, c.expected.N300);
    EXPECT_EQ(r.N3000, c.expected.N3000);
    EXPECT_EQ(r.I3000, c.expected.I3000);
    EXPECT_EQ(r.I3000_Prev, c.expected.I3000_Prev);
    Expect_Pair(1, 1, Bearing(1), c.HW1, Growing_Right_Lat, Growing_Left_Lat);
    if (c.expected.N3000 > 0)
      for (int row = 1; row <= 3; ++row)
        Expect_Pair(row, row, Bearing(row), 3000.0f, Edge3000_Right_Lat, Edge3000_Left_Lat);
  }
}

// ------------------------------------------------------------ no rows

TEST_F(OAA_Edges_Test, AnOaaWithoutRowsWritesNothing) {
  struct Case {
    std::int32_t NET_Count, start_index;
  };
  for (const Case& c : {Case{4, 6}, Case{0, 1}}) {
    Clear_Path_Tables();
    Set_Path({0, 1000, 2000, 3000, 4000, 5000}, std::vector<float>(6, 0.0f));
    const Results r = Build(Type::AC120_91, c.NET_Count, c.start_index, -1464.0f);
    EXPECT_EQ(r.N300, 0);
    EXPECT_EQ(r.N3000, 0);
    EXPECT_EQ(r.I3000_Prev, 0);
    EXPECT_EQ(r.I3000, c.NET_Count);
    for (int row = 1; row <= 6; ++row)
      for (int col = 1; col <= 20; ++col) EXPECT_EQ(SPLAY_Segments.at(row, col), 0.0f);
  }
}

// A full table: the last row is processed, nothing beyond it is touched
// (the checked build catches any index outside the table).
TEST_F(OAA_Edges_Test, AFullTableIsProcessedToItsLastRow) {
  for (int row = 1; row <= Max_Rows; ++row) {
    NET_Path.at(row, path_column::TrkDist) = 100.0f * static_cast<float>(row - 1);
    NET_Path.at(row, path_column::Latitude) = 45.0f;
    NET_Path.at(row, path_column::Longitude) = 10.0f;
  }
  const Results r = Build(Type::AC120_91, Max_Rows, 1, 0.0f);
  EXPECT_EQ(r.N300, 49);    // below 300 ft up to 4800 ft, then the transition row
  EXPECT_EQ(r.I3000, 481);  // 48000 ft
  EXPECT_EQ(r.I3000_Prev, 481);
  EXPECT_EQ(r.N3000, Max_Rows - 481 + 1);
  EXPECT_NE(SPLAY_Segments.at(Max_Rows, Edge3000_Right_Lat), 0.0f);
}

}  // namespace
