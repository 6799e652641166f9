// OAA boundary (Build_OAA_Boundary): the fills per type and the places of
// the corner rows, on edge tables of recognisable values; the corner rows
// themselves on edge lines built by Build_OAA_Edges for legs flown north
// and east; the seams without both rows in the OAA, an OAA without rows,
// and a table too full for the corner rows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "path/oaa_boundary.hpp"
#include "path/oaa_edges.hpp"
#include "path/oaa_geodesy.hpp"
#include "records/text_records.hpp"
#include "tables/path_tables.hpp"

namespace {

using namespace boundary_column;
namespace sc = splay_column;

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float RefZero = 100.0f;

enum class Type { AC120_91, ICAO, FAA300, BCOP };

// Where a boundary row's points come from.
enum class Source { Edge300, Growing, Edge3000, Input_Splay };

struct Source_Columns {
  int left_long, left_lat, right_lat, right_long;
};
Source_Columns Columns_Of(Source s) {
  using namespace splay_column;
  switch (s) {
    case Source::Edge300:
      return {Edge300_Left_Long, Edge300_Left_Lat, Edge300_Right_Lat, Edge300_Right_Long};
    case Source::Growing:
      return {Growing_Left_Long, Growing_Left_Lat, Growing_Right_Lat, Growing_Right_Long};
    case Source::Edge3000:
      return {Edge3000_Left_Long, Edge3000_Left_Lat, Edge3000_Right_Lat, Edge3000_Right_Long};
    case Source::Input_Splay:
      break;
  }
  return {path_column::Left_Splay_Long, path_column::Left_Splay_Lat, path_column::Right_Splay_Lat,
          path_column::Right_Splay_Long};
}

// A recognisable value for each cell: column c of row j is c * 200000 +
// j * (c + 1), exact in float, unique over the table, and such that every
// edge line has its own slope (no two lines are parallel).
float Cell(int row, int col) { return static_cast<float>(col * 200000 + row * (col + 1)); }

struct Segment {
  int from, to;   // boundary rows
  Source source;  // they hold NET rows from - shift to to - shift
  int shift;
};

class OAA_Boundary_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Clear_Path_Tables();
    text_records_testing::Use_Memory_Console("");
  }
  void TearDown() override { text_records_testing::Take_Console_Output(); }

  // SPLAY_Segments and NET_Path rows 1 to n of recognisable values; the
  // rows before `first` hold NaN, so that reading one shows in the result.
  void Fill_Tables(int n, int first) {
    for (int row = 1; row <= n; ++row) {
      const bool outside = row < first;
      for (int col = 1; col <= 13; ++col)
        SPLAY_Segments.at(row, col) = outside ? NaN : Cell(row, col);
      for (int col = 9; col <= 12; ++col) NET_Path.at(row, col) = Cell(row, col);
      NET_Path.at(row, path_column::TrkDist) = outside ? NaN : 10.0f * static_cast<float>(row);
      NET_Path.at(row, path_column::Height) = outside ? NaN : 2.0f * static_cast<float>(row);
    }
  }

  std::int32_t Build(Type type, std::int32_t NET_Count, std::int32_t I0, std::int32_t N300,
                     std::int32_t N3000, std::int32_t I3000) {
    std::int32_t OAA_Count = -99;
    Build_OAA_Boundary(type == Type::AC120_91, type == Type::FAA300, type == Type::ICAO,
                       type == Type::BCOP, SPLAY_Segments, NET_Path, OAA_Boundary, RefZero,
                       NET_Count, I0, OAA_Count, N300, N3000, I3000);
    return OAA_Count;
  }

  // Boundary row b holds NET row j's points of `source`.
  void Expect_Row_From(int b, int j, Source source) {
    const Source_Columns c = Columns_Of(source);
    const auto value = [&](int col) {
      return source == Source::Input_Splay ? NET_Path.at(j, col) : SPLAY_Segments.at(j, col);
    };
    EXPECT_EQ(OAA_Boundary.at(b, Left_Long), value(c.left_long)) << "row " << b;
    EXPECT_EQ(OAA_Boundary.at(b, Left_Lat), value(c.left_lat)) << "row " << b;
    EXPECT_EQ(OAA_Boundary.at(b, TrkDist), NET_Path.at(j, path_column::TrkDist)) << "row " << b;
    EXPECT_EQ(OAA_Boundary.at(b, Right_Lat), value(c.right_lat)) << "row " << b;
    EXPECT_EQ(OAA_Boundary.at(b, Right_Long), value(c.right_long)) << "row " << b;
    EXPECT_EQ(OAA_Boundary.at(b, Altitude), NET_Path.at(j, path_column::Height) + RefZero)
        << "row " << b;
  }

  void Expect_Zero_Row(int b) {
    for (int f = 1; f <= 6; ++f) EXPECT_EQ(OAA_Boundary.at(b, f), 0.0f) << "row " << b;
  }

  // The whole table: the segments, the corner rows (finite, and their track
  // distance between the rows around them), zeros elsewhere.
  void Expect_Layout(const std::vector<Segment>& segments, const std::vector<int>& corners) {
    std::vector<char> seen(Max_Rows + 1, 0);
    for (const Segment& s : segments)
      for (int b = s.from; b <= s.to; ++b) {
        Expect_Row_From(b, b - s.shift, s.source);
        seen[static_cast<std::size_t>(b)] = 1;
      }
    for (int b : corners) {
      for (int f = 1; f <= 6; ++f)
        EXPECT_TRUE(std::isfinite(OAA_Boundary.at(b, f))) << "corner row " << b;
      seen[static_cast<std::size_t>(b)] = 1;
    }
    for (int b = 1; b <= Max_Rows; ++b)
      if (!seen[static_cast<std::size_t>(b)]) Expect_Zero_Row(b);
  }
};

// ------------------------------------------------------------- the layouts

TEST_F(OAA_Boundary_Test, FillsAndCornerRowsPerType) {
  struct Case {
    const char* name;
    Type type;
    std::int32_t I0, N300, N3000, I3000, NET_Count;
    std::int32_t OAA_Count;
    std::vector<Segment> segments;
    std::vector<int> corners;
  };
  using S = Source;
  const Case cases[] = {
      {"AC 120-91, the worked layout",
       Type::AC120_91,
       1,
       12,
       52,
       150,
       200,
       202,
       {{1, 11, S::Edge300, 0}, {13, 150, S::Growing, 1}, {152, 202, S::Edge3000, 2}},
       {12, 151}},
      {"AC 120-91 never reaching 3000 ft",
       Type::AC120_91,
       1,
       12,
       0,
       200,
       200,
       201,
       {{1, 11, S::Edge300, 0}, {13, 201, S::Growing, 1}},
       {12}},
      {"AC 120-91 from row 40",
       Type::AC120_91,
       40,
       12,
       52,
       150,
       200,
       202,
       {{40, 50, S::Edge300, 0}, {52, 150, S::Growing, 1}, {152, 202, S::Edge3000, 2}},
       {51, 151}},
      {"AC 120-91 inside the 300 ft strip",
       Type::AC120_91,
       1,
       30,
       0,
       30,
       30,
       31,
       {{1, 29, S::Edge300, 0}, {31, 31, S::Edge300, 1}},
       {30}},
      {"ICAO never reaching 3000 ft",
       Type::ICAO,
       1,
       0,
       0,
       50,
       50,
       50,
       {{1, 50, S::Growing, 0}},
       {}},
      {"ICAO with a 3000 ft strip",
       Type::ICAO,
       1,
       0,
       31,
       20,
       50,
       51,
       {{1, 19, S::Growing, 0}, {21, 51, S::Edge3000, 1}},
       {20}},
      {"FAA 300ft from row 30",
       Type::FAA300,
       30,
       71,
       0,
       100,
       100,
       100,
       {{30, 100, S::Edge300, 0}},
       {}},
      {"input splay from row 5: rows 1 to 4 as well",
       Type::BCOP,
       5,
       16,
       0,
       20,
       20,
       20,
       {{1, 20, S::Input_Splay, 0}},
       {}},
      // A seam without both rows in the OAA gets no corner row; the outline
      // starts on the later lines at the OAA's first row.
      {"AC 120-91 at 300 ft from its first row (N300 1)",
       Type::AC120_91,
       1,
       1,
       4,
       5,
       8,
       9,
       {{1, 4, S::Growing, 0}, {6, 9, S::Edge3000, 1}},
       {5}},
      {"AC 120-91 from row 40 at 300 ft from its first row",
       Type::AC120_91,
       40,
       1,
       0,
       48,
       48,
       48,
       {{40, 48, S::Growing, 0}},
       {}},
      {"AC 120-91 beyond 3000 ft from its first row",
       Type::AC120_91,
       1,
       1,
       8,
       1,
       8,
       8,
       {{1, 8, S::Edge3000, 0}},
       {}},
      {"ICAO beyond 3000 ft from its first row",
       Type::ICAO,
       1,
       0,
       8,
       1,
       8,
       8,
       {{1, 8, S::Edge3000, 0}},
       {}},
      {"AC 120-91, a one-row OAA", Type::AC120_91, 5, 1, 0, 5, 5, 5, {{5, 5, S::Edge300, 0}}, {}},
      {"ICAO, a one-row OAA", Type::ICAO, 5, 0, 0, 5, 5, 5, {{5, 5, S::Growing, 0}}, {}},
      // An OAA without rows: nothing is written, OAA_Count is NET_Count.
      {"AC 120-91 without rows", Type::AC120_91, 5, 0, 0, 3, 3, 3, {}, {}},
      {"ICAO without rows", Type::ICAO, 1, 0, 0, 0, 0, 0, {}, {}},
      {"FAA 300ft without rows", Type::FAA300, 1, 0, 0, 0, 0, 0, {}, {}},
      {"input splay without rows", Type::BCOP, 1, 0, 0, 0, 0, 0, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clear_Path_Tables();
    Fill_Tables(c.NET_Count > 0 ? c.NET_Count : 5, c.type == Type::BCOP ? 1 : c.I0);
    EXPECT_EQ(Build(c.type, c.NET_Count, c.I0, c.N300, c.N3000, c.I3000), c.OAA_Count);
    Expect_Layout(c.segments, c.corners);
  }
  EXPECT_EQ(text_records_testing::Take_Console_Output(), "");
}

// The input splay's No_Data_Value is copied as it stands.
TEST_F(OAA_Boundary_Test, InputSplayCopiesNoDataValue) {
  Fill_Tables(3, 1);
  for (int col = 9; col <= 12; ++col) NET_Path.at(2, col) = No_Data_Value;
  EXPECT_EQ(Build(Type::BCOP, 3, 1, 0, 0, 3), 3);
  for (int f : {Left_Long, Left_Lat, Right_Lat, Right_Long})
    EXPECT_EQ(OAA_Boundary.at(2, f), No_Data_Value);
}

// ------------------------------------------------------------- capacity

// With more than 10998 NET rows there is no room for both AC 120-91 corner
// rows: every NET row keeps its outline row, the corner that finds the
// table full is left out, and a console line says so for each.
TEST_F(OAA_Boundary_Test, AFullTableLeavesOutTheCornerRowsThatFindNoRoom) {
  struct Case {
    std::int32_t NET_Count;
    std::vector<Segment> segments;
    std::vector<int> corners;
    int lines;
  };
  using S = Source;
  const Case cases[] = {
      {10998,
       {{1, 11, S::Edge300, 0}, {13, 150, S::Growing, 1}, {152, 11000, S::Edge3000, 2}},
       {12, 151},
       0},
      {10999,
       {{1, 11, S::Edge300, 0}, {13, 150, S::Growing, 1}, {151, 11000, S::Edge3000, 1}},
       {12},
       1},
      {11000,
       {{1, 11, S::Edge300, 0}, {12, 149, S::Growing, 0}, {150, 11000, S::Edge3000, 0}},
       {},
       2},
  };
  const std::string line = " OAA boundary corner row left out: the OAA table holds 11000 rows.\r\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.NET_Count);
    Clear_Path_Tables();
    Fill_Tables(c.NET_Count, 1);
    EXPECT_EQ(Build(Type::AC120_91, c.NET_Count, 1, 12, 52, 150), 11000);
    Expect_Layout(c.segments, c.corners);
    std::string expected;
    for (int k = 0; k < c.lines; ++k) expected += line;
    EXPECT_EQ(text_records_testing::Take_Console_Output(), expected);
  }
}

// --------------------------------------------------------- the corner rows

// Edge lines of a straight leg built by Build_OAA_Edges, AC 120-91 starting
// 1464 ft before the first point: HW 91.5, 154, 216.5, 279 below 300 ft,
// 341.5 at row 5 (the transition row), 2591.5 at row 6 and 3216.5 at row 7
// (I3000, with row 6 as I3000_Prev).  The half-width is 300 ft at 3336 ft
// and 3000 ft at 46536 ft: there the corners lie.
class OAA_Corner_Test : public OAA_Boundary_Test {
 protected:
  static constexpr int Rows = 8;

  // heading 0: north from 45 N 10 E; heading 90: east along 45 N.
  void Build_Leg(float heading) {
    const float trkdist[Rows] = {0, 1000, 2000, 3000, 4000, 40000, 50000, 60000};
    for (int row = 1; row <= Rows; ++row) {
      const float d = trkdist[row - 1];
      float lat2, long2, lat1, long1;
      Offset_LatLong(45.0f, 10.0f, heading, d, 0.0f, lat2, long2, lat1, long1);
      NET_Path.at(row, path_column::TrkDist) = d;
      NET_Path.at(row, path_column::Latitude) = heading == 0.0f ? lat2 : 45.0f;
      NET_Path.at(row, path_column::Longitude) = long2;
      NET_Path.at(row, path_column::Heading) = heading;
      NET_Path.at(row, path_column::Height) = 1000.0f + 0.02f * d;
    }
    Build_OAA_Edges(true, false, false, NET_Path, Rows, RefZero, 0.0f, SPLAY_Segments, 1, -1464.0f,
                    N300, N3000, I3000, I3000_Prev);
    ASSERT_EQ(N300, 5);
    ASSERT_EQ(I3000, 7);
    ASSERT_EQ(I3000_Prev, 6);
    ASSERT_GT(N3000, 0);
    OAA_Count = Build(Type::AC120_91, Rows, 1, N300, N3000, I3000);
  }

  // The corner row c, from rows p and p + 1 of the right lines (x1, y1) and
  // (x2, y2), and its fraction t in latitude or in longitude.
  struct Corner {
    float xR, yR, t;
  };
  Corner Right_Corner(int p, int x1, int y1, int x2, int y2, bool latitude_form) {
    const int q = p + 1;
    Corner k{};
    Intersect_Lines(SPLAY_Segments.at(p, x1), SPLAY_Segments.at(p, y1), SPLAY_Segments.at(q, x1),
                    SPLAY_Segments.at(q, y1), SPLAY_Segments.at(p, x2), SPLAY_Segments.at(p, y2),
                    SPLAY_Segments.at(q, x2), SPLAY_Segments.at(q, y2), k.xR, k.yR);
    k.t = latitude_form ? (k.yR - SPLAY_Segments.at(p, y1)) /
                              (SPLAY_Segments.at(q, y1) - SPLAY_Segments.at(p, y1))
                        : (k.xR - SPLAY_Segments.at(p, x1)) /
                              (SPLAY_Segments.at(q, x1) - SPLAY_Segments.at(p, x1));
    return k;
  }
  void Expect_Corner_Row(int c, const Corner& k) {
    const float T0 = OAA_Boundary.at(c - 1, TrkDist);
    const float A0 = OAA_Boundary.at(c - 1, Altitude);
    EXPECT_EQ(OAA_Boundary.at(c, Right_Lat), k.yR);
    EXPECT_EQ(OAA_Boundary.at(c, Right_Long), k.xR);
    EXPECT_EQ(OAA_Boundary.at(c, TrkDist), T0 + (OAA_Boundary.at(c + 1, TrkDist) - T0) * k.t);
    EXPECT_EQ(OAA_Boundary.at(c, Altitude), A0 + (OAA_Boundary.at(c + 1, Altitude) - A0) * k.t);
  }

  std::int32_t N300 = 0, N3000 = 0, I3000 = 0, I3000_Prev = 0, OAA_Count = 0;
};

// Flown north: the fraction is the written one, in latitude, bit for bit.
// The edge lines are then nearly vertical in longitude and latitude (the
// 300 ft line one float step wide between rows 4 and 5); both corners still
// lie between the rows around them, at the seams of 3336 ft and 46536 ft
// within the float noise.
TEST_F(OAA_Corner_Test, ANorthboundLegKeepsTheWrittenFraction) {
  Build_Leg(0.0f);
  EXPECT_EQ(OAA_Count, Rows + 2);

  Expect_Corner_Row(5, Right_Corner(4, sc::Edge300_Right_Long, sc::Edge300_Right_Lat,
                                    sc::Growing_Right_Long, sc::Growing_Right_Lat, true));
  Expect_Corner_Row(8, Right_Corner(6, sc::Growing_Right_Long, sc::Growing_Right_Lat,
                                    sc::Edge3000_Right_Long, sc::Edge3000_Right_Lat, true));

  for (int c : {5, 8}) {
    EXPECT_LT(OAA_Boundary.at(c, Left_Long), 10.0f);
    EXPECT_GT(OAA_Boundary.at(c, Right_Long), 10.0f);
  }
  EXPECT_NEAR(OAA_Boundary.at(5, TrkDist), 3336.0f, 5.0f);
  EXPECT_NEAR(OAA_Boundary.at(8, TrkDist), 46536.0f, 5.0f);
  for (int c : {5, 8}) {
    EXPECT_GT(OAA_Boundary.at(c, TrkDist), OAA_Boundary.at(c - 1, TrkDist)) << c;
    EXPECT_LT(OAA_Boundary.at(c, TrkDist), OAA_Boundary.at(c + 1, TrkDist)) << c;
  }

  // Rows around the corners: NET rows 4 and 5, then 6 and 7.
  Expect_Row_From(4, 4, Source::Edge300);
  Expect_Row_From(6, 5, Source::Growing);
  Expect_Row_From(7, 6, Source::Growing);
  Expect_Row_From(9, 7, Source::Edge3000);
}

// Flown east along a parallel: the right 300 ft edge has the same latitude
// at every row, so the fraction in latitude would be 0/0.  It is taken in
// longitude, and both corners come out finite, between the rows around
// them (their track distances within the float noise of the crossing of
// 3336 ft and 46536 ft).
TEST_F(OAA_Corner_Test, AnEastboundLegWithEqualLatitudesGivesAFiniteCorner) {
  Build_Leg(90.0f);
  ASSERT_EQ(SPLAY_Segments.at(4, sc::Edge300_Right_Lat),
            SPLAY_Segments.at(5, sc::Edge300_Right_Lat));
  EXPECT_EQ(OAA_Count, Rows + 2);

  EXPECT_TRUE(std::isnan(Right_Corner(4, sc::Edge300_Right_Long, sc::Edge300_Right_Lat,
                                      sc::Growing_Right_Long, sc::Growing_Right_Lat, true)
                             .t));
  Expect_Corner_Row(5, Right_Corner(4, sc::Edge300_Right_Long, sc::Edge300_Right_Lat,
                                    sc::Growing_Right_Long, sc::Growing_Right_Lat, false));
  Expect_Corner_Row(8, Right_Corner(6, sc::Growing_Right_Long, sc::Growing_Right_Lat,
                                    sc::Edge3000_Right_Long, sc::Edge3000_Right_Lat, false));

  EXPECT_NEAR(OAA_Boundary.at(5, TrkDist), 3336.0f, 20.0f);
  EXPECT_NEAR(OAA_Boundary.at(8, TrkDist), 46536.0f, 20.0f);
  for (int c : {5, 8}) {
    for (int f = 1; f <= 6; ++f) EXPECT_TRUE(std::isfinite(OAA_Boundary.at(c, f)));
    for (int f : {TrkDist, Altitude, Left_Long, Right_Long}) {
      EXPECT_GT(OAA_Boundary.at(c, f), OAA_Boundary.at(c - 1, f)) << c << " " << f;
      EXPECT_LT(OAA_Boundary.at(c, f), OAA_Boundary.at(c + 1, f)) << c << " " << f;
    }
    EXPECT_GT(OAA_Boundary.at(c, Left_Lat), 45.0f);  // left of an eastbound track: north
    EXPECT_LT(OAA_Boundary.at(c, Right_Lat), 45.0f);
  }
}

}  // namespace
