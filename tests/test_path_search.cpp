// Path row search and insertion (Locate_TrkDist_Point) and the filling of an
// inserted row (Interpolate_Path_Point).  Expected values are worked out by
// hand or by the float arithmetic written out here.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "run/path_search.hpp"
#include "tables/path_tables.hpp"

namespace {

using namespace path_column;

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// A row whose every column holds a value that tells rows and columns apart:
// row * 100 + column, with the given track distance and heading.
void Fill_Row(Path_Table& table, int row, float trkdist, float heading) {
  for (int col = 1; col <= 14; ++col) table.at(row, col) = static_cast<float>(row * 100 + col);
  table.at(row, TrkDist) = trkdist;
  table.at(row, Heading) = heading;
}

std::array<float, 14> Row_Of(const Path_Table& table, int row) {
  std::array<float, 14> values{};
  for (int col = 1; col <= 14; ++col) values[static_cast<std::size_t>(col - 1)] = table.at(row, col);
  return values;
}

// GRS_Path with track distances 0, 280, 560, 840 and one heading throughout.
class Four_Rows : public ::testing::Test {
 protected:
  void SetUp() override {
    Clear_Path_Tables();
    const float trkdist[] = {0.0f, 280.0f, 560.0f, 840.0f};
    for (int row = 1; row <= 4; ++row) Fill_Row(GRS_Path, row, trkdist[row - 1], 90.0f);
    for (int row = 1; row <= 5; ++row) before[static_cast<std::size_t>(row)] = Row_Of(GRS_Path, row);
  }
  std::int32_t count = 4;
  std::int32_t result = -99;  // stands for "not set"
  std::array<std::array<float, 14>, 6> before{};
};

// Offsets that find a row or find none leave the table and the count alone.
TEST_F(Four_Rows, FindsRowOrNoneWithoutChange) {
  struct Case {
    float offset;
    std::int32_t expected;  // -99: no row
  };
  const Case cases[] = {{0.0f, 1},    {280.0f, 2},   {560.0f, 3}, {600.0f, -99},
                        {840.0f, -99}, {1000.0f, -99}, {NaN, -99}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    count = 4;
    result = -99;
    Locate_TrkDist_Point(GRS_Path, count, c.offset, 1, result);
    EXPECT_EQ(result, c.expected);
    EXPECT_EQ(count, 4);
    for (int row = 1; row <= 5; ++row)
      EXPECT_EQ(Row_Of(GRS_Path, row), before[static_cast<std::size_t>(row)]) << "row " << row;
  }
}

// Offset 400 inserts row 3; on a straight leg every interpolated column is
// row 2 plus 120/280 of the step to the old row 3.
TEST_F(Four_Rows, InsertsInterpolatedRowOnStraightLeg) {
  Locate_TrkDist_Point(GRS_Path, count, 400.0f, 1, result);
  ASSERT_EQ(result, 3);
  ASSERT_EQ(count, 5);

  EXPECT_EQ(Row_Of(GRS_Path, 1), before[1]);
  EXPECT_EQ(Row_Of(GRS_Path, 2), before[2]);
  EXPECT_EQ(Row_Of(GRS_Path, 4), before[3]);
  EXPECT_EQ(Row_Of(GRS_Path, 5), before[4]);

  const float s = (400.0f - 280.0f) / (560.0f - 280.0f);
  EXPECT_EQ(GRS_Path.at(3, TrkDist), 400.0f);
  for (int col : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) {
    const float a = before[2][static_cast<std::size_t>(col - 1)];
    const float b = before[3][static_cast<std::size_t>(col - 1)];
    EXPECT_EQ(GRS_Path.at(3, col), a + (b - a) * s) << "column " << col;
  }
  // Bank angle and column 14 are those of the next row.
  EXPECT_EQ(GRS_Path.at(3, 13), before[3][12]);
  EXPECT_EQ(GRS_Path.at(3, 14), before[3][13]);
}

// Of two rows at the offset, the first is found.
TEST_F(Four_Rows, RepeatedTrackDistanceFindsFirst) {
  GRS_Path.at(3, TrkDist) = 280.0f;
  Locate_TrkDist_Point(GRS_Path, count, 280.0f, 1, result);
  EXPECT_EQ(result, 2);
  EXPECT_EQ(count, 4);
}

TEST_F(Four_Rows, OneRowTableFindsNothing) {
  count = 1;
  Locate_TrkDist_Point(GRS_Path, count, 0.0f, 1, result);
  EXPECT_EQ(result, -99);
  EXPECT_EQ(count, 1);
}

// A negative offset inserts a new row 1: a complete copy of the former row 1
// at the new track distance (absolute: reference distance plus offset).
TEST_F(Four_Rows, NegativeOffsetInsertsCopyOfFirstRow) {
  for (int row = 1; row <= 4; ++row) GRS_Path.at(row, TrkDist) += 1000.0f;
  std::array<float, 14> first = Row_Of(GRS_Path, 1);
  Locate_TrkDist_Point(GRS_Path, count, -100.0f, 1, result);
  ASSERT_EQ(result, 1);
  ASSERT_EQ(count, 5);
  EXPECT_EQ(Row_Of(GRS_Path, 2), first);
  first[1] = 900.0f;
  EXPECT_EQ(Row_Of(GRS_Path, 1), first);
  EXPECT_EQ(GRS_Path.at(5, TrkDist), 1840.0f);
}

// A full table has no row 11001: no insertion, no row found.
TEST_F(Four_Rows, FullTableInsertsNothing) {
  count = Max_Rows;
  for (int row = 5; row <= Max_Rows; ++row)
    Fill_Row(GRS_Path, row, 280.0f * static_cast<float>(row - 1), 90.0f);
  const std::array<float, 14> last = Row_Of(GRS_Path, Max_Rows);
  Locate_TrkDist_Point(GRS_Path, count, 400.0f, 1, result);
  EXPECT_EQ(result, -99);
  EXPECT_EQ(count, Max_Rows);
  for (int row = 1; row <= 4; ++row)
    EXPECT_EQ(Row_Of(GRS_Path, row), before[static_cast<std::size_t>(row)]);
  EXPECT_EQ(Row_Of(GRS_Path, Max_Rows), last);
}

// Turns: rows at 0, 100, 200, 300; offset 150 inserts row 3 between the old
// rows 2 and 3, third row K the old row 4.  With X = 150 the Lagrange
// weights are exactly 0.375, 0.75 and -0.125.
TEST(Interpolate_Turn, HeadingsAcrossNorth) {
  struct Case {
    float hp, hn, hk;  // stored headings of rows I-1, I+1 and K
    float expected;
  };
  const Case cases[] = {
      // 355 / 5: 355 and 365, K as stored: 133.125 + 273.75 - 44.875 = 362 -> 2
      {355.0f, 5.0f, 359.0f, 2.0f},
      // 5 / 355: 365 and 355: 136.875 + 266.25 - 42.125 = 361 -> 1
      {5.0f, 355.0f, 337.0f, 1.0f},
      // 350 / 5: no unwrap (350 is not above 350): 131.25 + 3.75 - 0 = 135
      {350.0f, 5.0f, 0.0f, 135.0f},
      // 5 / 355 reaching exactly 360: 136.875 + 266.25 - 43.125 = 360 stays
      {5.0f, 355.0f, 345.0f, 360.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hp);
    Clear_Path_Tables();
    Fill_Row(GRS_Path, 1, 0.0f, c.hp);
    Fill_Row(GRS_Path, 2, 100.0f, c.hp);
    Fill_Row(GRS_Path, 3, 200.0f, c.hn);
    Fill_Row(GRS_Path, 4, 300.0f, c.hk);
    GRS_Path.at(2, Latitude) = 10.0f;
    GRS_Path.at(3, Latitude) = 20.0f;
    GRS_Path.at(4, Latitude) = 40.0f;
    GRS_Path.at(2, Height) = 100.0f;
    GRS_Path.at(3, Height) = 200.0f;
    std::int32_t count = 4;
    std::int32_t result = 0;
    Locate_TrkDist_Point(GRS_Path, count, 150.0f, 1, result);
    ASSERT_EQ(result, 3);
    EXPECT_EQ(GRS_Path.at(3, Heading), c.expected);
    EXPECT_EQ(GRS_Path.at(3, Latitude), 13.75f);  // 3.75 + 15 - 5
    EXPECT_EQ(GRS_Path.at(3, Height), 150.0f);    // linear, S = 0.5
    EXPECT_EQ(GRS_Path.at(3, Bank_Angle), 313.0f);  // old row 3
  }
}

// Direct calls on rows without neighbours never reach outside rows 1..count:
// the new track distance is written, the copied values stay.
TEST(Interpolate_Bounds, RowWithoutNeighboursKeepsCopy) {
  Clear_Path_Tables();
  for (int row : {1, 2, Max_Rows - 1, Max_Rows}) Fill_Row(GRS_Path, row, 0.0f, 90.0f);
  const std::array<float, 14> first = Row_Of(GRS_Path, 1);
  const std::array<float, 14> last = Row_Of(GRS_Path, Max_Rows);

  Interpolate_Path_Point(GRS_Path, 2, 1, 5.0f);
  Interpolate_Path_Point(GRS_Path, Max_Rows, Max_Rows, 7.0f);

  std::array<float, 14> expected = first;
  expected[1] = 5.0f;
  EXPECT_EQ(Row_Of(GRS_Path, 1), expected);
  expected = last;
  expected[1] = 7.0f;
  EXPECT_EQ(Row_Of(GRS_Path, Max_Rows), expected);
}

// A turn at row 2 of three rows has no third row (I+1 is the last row and
// I-2 is row 0): the seven columns are linear between the two neighbours.
TEST(Interpolate_Bounds, TurnWithoutThirdRowIsLinear) {
  Clear_Path_Tables();
  Fill_Row(GRS_Path, 1, 0.0f, 80.0f);
  Fill_Row(GRS_Path, 2, 0.0f, 0.0f);
  Fill_Row(GRS_Path, 3, 400.0f, 100.0f);
  Interpolate_Path_Point(GRS_Path, 3, 2, 100.0f);
  EXPECT_EQ(GRS_Path.at(2, Heading), 85.0f);     // 80 + 20 * 0.25
  EXPECT_EQ(GRS_Path.at(2, Latitude), 153.0f);   // 103 + 200 * 0.25
}

}  // namespace
