// NET path construction (Build_NET_from_GRS), levelling of descending NET
// steps (Level_Negative_NET_Gradients), the cut and the first/last point
// table (Adjust_NET).  Expected values are worked out by hand, or by the
// float arithmetic written out here in the order of the rules.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <initializer_list>
#include <string>
#include <string_view>

#include "path/net_path.hpp"
#include "records/text_records.hpp"
#include "tables/path_tables.hpp"

namespace {

using namespace path_column;

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

struct Point {
  float trkdist, height, time, tas;
};

void Set_Point(Path_Table& table, int row, const Point& p) {
  table.at(row, TrkDist) = p.trkdist;
  table.at(row, Height) = p.height;
  table.at(row, Time) = p.time;
  table.at(row, TAS) = p.tas;
}

// E of a descending step with growing speed, the float arithmetic written
// out: speeds in ft/s, the reduced acceleration with its floor, the time to
// the end speed and the distance flown beyond the step.
float Extra_Distance_By_Hand(float tas0, float tas1, float dt, float dh, float dx) {
  const float V0 = (tas0 * 6076.115f) / 3600.0f;
  const float V1 = (tas1 * 6076.115f) / 3600.0f;
  const float dV = V1 - V0;
  const float decrement = (0.0f - std::sin(std::atan(dh / dx))) * 32.174f;
  float A = dV / dt - decrement;
  if (A < 0.128695f) A = 0.12869497f;
  const float t = dV / A;
  const float S = ((0.5f * A) * t + V0) * t - dx;
  return S < 0.0f ? 0.0f : S;
}

class NET_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Clear_Path_Tables();
    text_records_testing::Use_Memory_Console("\n");
  }
  void TearDown() override { text_records_testing::Take_Console_Output(); }
};

// ---------------------------------------------------------------- building

TEST_F(NET_Test, BuildLowersByInitialThenGrowingMargin) {
  const float trkdist[] = {0.0f, 1000.0f, 3000.0f, 6000.0f};
  for (int row = 1; row <= 4; ++row) {
    for (int col = 1; col <= 14; ++col) GRS_Path.at(row, col) = static_cast<float>(row * 100 + col);
    GRS_Path.at(row, TrkDist) = trkdist[row - 1];
    GRS_Path.at(row, Height) = 1000.0f + 100.0f * static_cast<float>(row - 1);
  }
  NET_Path.at(5, Height) = 7.0f;  // after GRS_Count: never touched

  Build_NET_from_GRS(GRS_Path, 50.0f, 1.0f, NET_Path, 2, 4);

  const float q = 1.0f / 100.0f;
  const float d3 = 50.0f + q * (3000.0f - 1000.0f);
  const float d4 = d3 + q * (6000.0f - 3000.0f);
  EXPECT_EQ(NET_Path.at(1, Height), 1000.0f - 50.0f);
  EXPECT_EQ(NET_Path.at(2, Height), 1100.0f - 50.0f);
  EXPECT_EQ(NET_Path.at(3, Height), 1200.0f - d3);
  EXPECT_EQ(NET_Path.at(4, Height), 1300.0f - d4);
  EXPECT_NEAR(NET_Path.at(4, Height), 1300.0f - 100.0f, 1e-3f);
  for (int row = 1; row <= 4; ++row)
    for (int col = 2; col <= 14; ++col) EXPECT_EQ(NET_Path.at(row, col), GRS_Path.at(row, col));
  EXPECT_EQ(NET_Path.at(5, Height), 7.0f);
}

TEST_F(NET_Test, BuildWithZeroDecrementKeepsInitialMargin) {
  for (int row = 1; row <= 3; ++row) {
    GRS_Path.at(row, TrkDist) = 1000.0f * static_cast<float>(row);
    GRS_Path.at(row, Height) = 333.3f * static_cast<float>(row);
  }
  Build_NET_from_GRS(GRS_Path, 35.0f, 0.0f, NET_Path, 1, 3);
  for (int row = 1; row <= 3; ++row)
    EXPECT_EQ(NET_Path.at(row, Height), GRS_Path.at(row, Height) - 35.0f) << row;
}

// --------------------------------------------------------------- levelling

TEST(Gradient_to_Accel_Decrement, DescentGivesPositiveDecrement) {
  EXPECT_NEAR(Gradient_to_Accel_Decrement(32.174f, -0.01f), 0.32172f, 1e-5f);
  EXPECT_NEAR(Gradient_to_Accel_Decrement(32.174f, 0.004f), -0.12869497f, 1e-7f);
  EXPECT_EQ(Gradient_to_Accel_Decrement(32.174f, 0.0f), 0.0f);
}

// Three rows; the steps as given, rows 2 and 3 as they must end.
TEST_F(NET_Test, LevellingCases) {
  const float e_worked = Extra_Distance_By_Hand(150.0f, 155.0f, 6.0f, -10.0f, 1000.0f);
  const float e_floor = Extra_Distance_By_Hand(150.0f, 151.0f, 30.0f, -30.0f, 1000.0f);
  // The hand-worked values.
  EXPECT_NEAR(e_worked, 1002.37f, 0.01f);
  EXPECT_NEAR(e_floor, 2331.32f, 0.01f);

  struct Case {
    const char* name;
    Point rows[3];
    Point expected2, expected3;  // track distance and height checked
  };
  const Case cases[] = {
      {"worked example: lengthened by E",
       {{0, 1000, 0, 150}, {1000, 990, 6, 155}, {2000, 990, 12, 155}},
       {1000.0f + e_worked, 1000, 0, 0},
       {2000.0f + e_worked, 1000, 0, 0}},
      {"acceleration floor",
       {{0, 1000, 0, 150}, {1000, 970, 30, 151}, {2000, 970, 60, 151}},
       {1000.0f + e_floor, 1000, 0, 0},
       {2000.0f + e_floor, 1000, 0, 0}},
      {"speed falls: levelled, not lengthened",
       {{0, 1000, 0, 150}, {1000, 990, 6, 145}, {2000, 990, 12, 145}},
       {1000, 1000, 0, 0},
       {2000, 1000, 0, 0}},
      {"step longer than needed: not lengthened",
       {{0, 1000, 0, 150}, {100000, 990, 6, 155}, {101000, 990, 12, 155}},
       {100000, 1000, 0, 0},
       {101000, 1000, 0, 0}},
      {"time step of zero: 0.0001 s",
       {{0, 1000, 0, 150}, {1000, 990, 0, 155}, {2000, 990, 6, 155}},
       {1000, 1000, 0, 0},
       {2000, 1000, 0, 0}},
      {"zero-length step never levelled",
       {{0, 1000, 0, 150}, {0, 950, 6, 155}, {1000, 950, 12, 155}},
       {0, 950, 0, 0},
       {1000, 950, 0, 0}},
      {"climbing step never changed",
       {{0, 1000, 0, 150}, {1000, 1010, 6, 155}, {2000, 1010, 12, 155}},
       {1000, 1010, 0, 0},
       {2000, 1010, 0, 0}},
      {"losses of two levelled steps add up",
       {{0, 1000, 0, 150}, {1000, 990, 6, 150}, {2000, 970, 12, 150}},
       {1000, 1000, 0, 0},
       {2000, 1000, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clear_Path_Tables();
    for (int row = 1; row <= 3; ++row) Set_Point(NET_Path, row, c.rows[row - 1]);
    Level_Negative_NET_Gradients(NET_Path, 3);
    EXPECT_EQ(NET_Path.at(1, TrkDist), c.rows[0].trkdist);
    EXPECT_EQ(NET_Path.at(1, Height), c.rows[0].height);
    EXPECT_EQ(NET_Path.at(2, TrkDist), c.expected2.trkdist);
    EXPECT_EQ(NET_Path.at(2, Height), c.expected2.height);
    EXPECT_EQ(NET_Path.at(3, TrkDist), c.expected3.trkdist);
    EXPECT_EQ(NET_Path.at(3, Height), c.expected3.height);
    // Times and speeds keep their values.
    EXPECT_EQ(NET_Path.at(2, Time), c.rows[1].time);
    EXPECT_EQ(NET_Path.at(2, TAS), c.rows[1].tas);
  }
}

// A NaN height makes a NaN gradient: the step is levelled and the NaN flows
// on into the later heights and, with growing speed, the track distances.
TEST_F(NET_Test, NaNGradientFlowsOn) {
  Set_Point(NET_Path, 1, {0, 1000, 0, 150});
  Set_Point(NET_Path, 2, {1000, NaN, 6, 155});
  Set_Point(NET_Path, 3, {2000, 990, 12, 155});
  Level_Negative_NET_Gradients(NET_Path, 3);
  EXPECT_EQ(NET_Path.at(1, TrkDist), 0.0f);
  EXPECT_TRUE(std::isnan(NET_Path.at(2, TrkDist)));
  EXPECT_TRUE(std::isnan(NET_Path.at(3, TrkDist)));
  EXPECT_TRUE(std::isnan(NET_Path.at(3, Height)));
}

// ------------------------------------------------------ the cut and table

// The pieces of one console line, joined, with its CR LF.
std::string Line(std::initializer_list<std::string_view> pieces) {
  std::string line;
  for (std::string_view piece : pieces) line.append(piece);
  line.append("\r\n");
  return line;
}
std::string Blanks(std::size_t n) { return std::string(n, ' '); }

const std::string Table_Heading =
    " count  GRStrkdst     GRSalt  NETtrkdst     NETalt   GRS_Thdg   NET_Thdg\r\n";

// Four GROSS rows 1000 ft apart, straight on 90, the first step descending
// 10 ft while the speed grows from 150 to 155 kt in 6 s.
void Four_Row_Path(float last_trkdist) {
  const Point points[] = {{0, 1000, 0, 150}, {1000, 990, 6, 155}, {2000, 990, 12, 155},
                          {last_trkdist, 990, 18, 155}};
  for (int row = 1; row <= 4; ++row) {
    Set_Point(GRS_Path, row, points[row - 1]);
    GRS_Path.at(row, Heading) = 90.0f;
    GRS_Path.at(row, Latitude) = 47.0f;
    GRS_Path.at(row, Longitude) = -122.0f;
  }
  Build_NET_from_GRS(GRS_Path, 0.0f, 0.0f, NET_Path, 4, 4);
}

TEST_F(NET_Test, CutAtLastGrossTrackDistance) {
  const float e = Extra_Distance_By_Hand(150.0f, 155.0f, 6.0f, -10.0f, 1000.0f);
  struct Case {
    float last_trkdist;
    std::int32_t expected_count;
  };
  // Row 3 moves to 2000 + E: beyond 3000 it is cut; exactly at the last
  // GROSS track distance it stays.
  const Case cases[] = {{3000.0f, 2}, {2000.0f + e, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.last_trkdist);
    Clear_Path_Tables();
    Four_Row_Path(c.last_trkdist);
    std::int32_t net_count = -1;
    Adjust_NET(GRS_Path, NET_Path, false, 4, net_count);
    EXPECT_EQ(net_count, c.expected_count);
    EXPECT_EQ(NET_Path.at(3, TrkDist), 2000.0f + e);
    EXPECT_EQ(NET_Path.at(4, Height), 1000.0f);
  }
}

TEST_F(NET_Test, AllowedNegativeGradientsKeepLoweredCopy) {
  Four_Row_Path(3000.0f);
  std::int32_t net_count = -1;
  Adjust_NET(GRS_Path, NET_Path, true, 4, net_count);
  EXPECT_EQ(net_count, 4);
  for (int row = 1; row <= 4; ++row)
    for (int col = 1; col <= 14; ++col) EXPECT_EQ(NET_Path.at(row, col), GRS_Path.at(row, col));
}

TEST_F(NET_Test, PointTableBytes) {
  GRS_Path.at(1, TrkDist) = 0.0f;
  GRS_Path.at(1, Height) = 1234.5f;
  GRS_Path.at(1, Heading) = 359.25f;
  GRS_Path.at(3, TrkDist) = 12000.0f;
  GRS_Path.at(3, Height) = 1500.25f;
  GRS_Path.at(3, Heading) = 45.0f;
  NET_Path.at(1, TrkDist) = 0.5f;
  NET_Path.at(1, Height) = -12.3456f;
  NET_Path.at(1, Heading) = 359.25f;
  NET_Path.at(3, TrkDist) = 12000.0f;
  NET_Path.at(3, Height) = 1450.25f;
  NET_Path.at(3, Heading) = 45.5f;
  std::int32_t net_count = 0;
  text_records_testing::Take_Console_Output();
  Adjust_NET(GRS_Path, NET_Path, true, 3, net_count);
  const std::string expected =
      Table_Heading +
      Line({" ", "   1", " ", "     0.000", " ", "  1234.500", " ", "     0.500", " ",
            "   -12.346", " ", "   359.250", " ", "   359.250", " <- First point"}) +
      Line({" ", "   3", " ", " 12000.000", " ", "  1500.250", Blanks(23), "    45.000",
            Blanks(11), " <- Last GROSS Path point"}) +
      Line({" ", "   3", Blanks(23), " 12000.000", " ", "  1450.250", Blanks(12), "    45.500",
            " <- Last  NET  Path point"});
  EXPECT_EQ(text_records_testing::Take_Console_Output(), expected);
}

// A GROSS track that ends below where it starts: the cut leaves no NET row,
// and the last NET line holds its count and label alone.  A GROSS count of
// 0 does the same on both last lines.
TEST_F(NET_Test, PointTableWithoutLastRow) {
  GRS_Path.at(1, TrkDist) = 100.0f;
  GRS_Path.at(2, TrkDist) = 50.0f;
  Build_NET_from_GRS(GRS_Path, 0.0f, 0.0f, NET_Path, 2, 2);
  std::int32_t net_count = -1;
  text_records_testing::Take_Console_Output();
  Adjust_NET(GRS_Path, NET_Path, false, 2, net_count);
  EXPECT_EQ(net_count, 0);
  const std::string first_line =
      Line({" ", "   1", " ", "   100.000", " ", "     0.000", " ", "   100.000", " ",
            "     0.000", " ", "     0.000", " ", "     0.000", " <- First point"});
  const std::string no_net_row = Line({" ", "   0", Blanks(66), " <- Last  NET  Path point"});
  EXPECT_EQ(text_records_testing::Take_Console_Output(),
            Table_Heading + first_line +
                Line({" ", "   2", " ", "    50.000", " ", "     0.000", Blanks(23),
                      "     0.000", Blanks(11), " <- Last GROSS Path point"}) +
                no_net_row);

  Adjust_NET(GRS_Path, NET_Path, false, 0, net_count);
  EXPECT_EQ(net_count, 0);
  EXPECT_EQ(text_records_testing::Take_Console_Output(),
            Table_Heading + first_line +
                Line({" ", "   0", Blanks(66), " <- Last GROSS Path point"}) + no_net_row);
}

// ------------------------------------------------------------------ speed

// 11000 rows, every step descending and lengthened: the levelling touches
// every later row of every step and the repositioning searches afresh for
// every moved row.
TEST_F(NET_Test, FullTableLevelled) {
  for (int row = 1; row <= Max_Rows; ++row) {
    const float r = static_cast<float>(row - 1);
    Set_Point(GRS_Path, row, {1000.0f * r, 50000.0f - 10.0f * r, 6.0f * r, 150.0f + 0.5f * r});
    GRS_Path.at(row, Heading) = 90.0f;
  }
  Build_NET_from_GRS(GRS_Path, 100.0f, 0.8f, NET_Path, 1, Max_Rows);
  std::int32_t net_count = -1;
  Adjust_NET(GRS_Path, NET_Path, false, Max_Rows, net_count);

  // Every step was levelled: all NET heights equal the first.
  EXPECT_EQ(NET_Path.at(Max_Rows, Height), NET_Path.at(1, Height));
  EXPECT_GT(NET_Path.at(2, TrkDist), GRS_Path.at(2, TrkDist));
  EXPECT_LT(net_count, Max_Rows);
}

}  // namespace
