// Repositioning of moved NET rows on the GROSS track
// (Set_NET_LatLong_to_correspond_with_GRS_TrkDist): the bracket, the third
// row OutPNTloc, the straight and turn interpolations, headings across
// north, the copy to later rows and the two error stops.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "path/net_reposition.hpp"
#include "records/text_records.hpp"
#include "tables/path_tables.hpp"

namespace {

using namespace path_column;

constexpr int Moved_Columns[] = {Latitude,       Longitude,       Heading,         Left_Splay_Lat,
                                 Left_Splay_Long, Right_Splay_Lat, Right_Splay_Long};

class Reposition : public ::testing::Test {
 protected:
  void SetUp() override {
    Clear_Path_Tables();
    text_records_testing::Use_Memory_Console("\n");
  }
  void TearDown() override { text_records_testing::Take_Console_Output(); }

  // GROSS rows 1.. with the given track distances and headings; the other
  // moved columns hold row * 10 + column so that rows differ.  NET_Path
  // becomes a copy with heights and times of its own.
  void Gross(const std::vector<float>& trkdist, const std::vector<float>& heading) {
    int row = 1;
    for (float d : trkdist) GRS_Path.at(row++, TrkDist) = d;
    count = row - 1;
    row = 1;
    for (float h : heading) GRS_Path.at(row++, Heading) = h;
    for (int r = 1; r <= count; ++r) {
      for (int col : Moved_Columns)
        if (col != Heading) GRS_Path.at(r, col) = static_cast<float>(r * 10 + col);
      GRS_Path.at(r, Height) = 500.0f + static_cast<float>(r);
    }
    NET_Path = GRS_Path;
  }

  std::int32_t count = 0;
};

// Rows still at their GROSS track distance keep their copied values; the
// moved row halfway along a straight leg takes the mean of its two rows.
TEST_F(Reposition, StraightLegHalfway) {
  Gross({0, 1000, 2000, 3000, 4000}, {90, 90, 90, 90, 90});
  NET_Path.at(2, TrkDist) = 1500.0f;
  Set_NET_LatLong_to_correspond_with_GRS_TrkDist(GRS_Path, NET_Path, count);
  for (int col : Moved_Columns)
    EXPECT_EQ(NET_Path.at(2, col), (GRS_Path.at(2, col) + GRS_Path.at(3, col)) / 2.0f) << col;
  for (int row : {1, 3, 4, 5})
    for (int col = 1; col <= 14; ++col) EXPECT_EQ(NET_Path.at(row, col), GRS_Path.at(row, col));
  EXPECT_EQ(NET_Path.at(2, Height), GRS_Path.at(2, Height));
  EXPECT_EQ(NET_Path.at(2, TrkDist), 1500.0f);
}

// In a turn, a row at x = d(i) takes row i's values exactly (weights 0, 1, 0).
TEST_F(Reposition, TurnOnGrossRowIsExact) {
  Gross({0, 1000, 2000, 3000, 4000}, {10, 20, 30, 40, 50});
  NET_Path.at(2, TrkDist) = 3000.0f;
  Set_NET_LatLong_to_correspond_with_GRS_TrkDist(GRS_Path, NET_Path, count);
  for (int col : Moved_Columns) EXPECT_EQ(NET_Path.at(2, col), GRS_Path.at(4, col)) << col;
}

// The third row of a turn: the first later row whose track distance differs
// from d(i) (passing over two repeats: o = i + 3), or row i - 2 when the
// turn was already under way before row i - 1.
TEST_F(Reposition, ThirdRowOfTurn) {
  struct Case {
    const char* name;
    float heading1;
    float third_trkdist;
    float w_prev, w_next, w_third;  // exact weights of x = 1500
    int third_row;
  };
  const Case cases[] = {
      {"forward over repeats", 90.0f, 3000.0f, 0.375f, 0.75f, -0.125f, 6},
      {"turn under way", 80.0f, 0.0f, 0.75f, 0.375f, -0.125f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clear_Path_Tables();
    Gross({0, 1000, 2000, 2000, 2000, 3000, 4000}, {c.heading1, 90, 100, 100, 100, 120, 130});
    NET_Path.at(2, TrkDist) = 1500.0f;
    Set_NET_LatLong_to_correspond_with_GRS_TrkDist(GRS_Path, NET_Path, count);
    ASSERT_EQ(GRS_Path.at(c.third_row, TrkDist), c.third_trkdist);
    for (int col : Moved_Columns) {
      const float expected = (GRS_Path.at(2, col) * c.w_prev + GRS_Path.at(3, col) * c.w_next) +
                             GRS_Path.at(c.third_row, col) * c.w_third;
      EXPECT_EQ(NET_Path.at(2, col), expected) << col;
    }
  }
}

// Headings near north: rows i-1, i and o = i+1 with weights 0.375, 0.75,
// -0.125 at x = 1500.
TEST_F(Reposition, HeadingsAcrossNorth) {
  struct Case {
    float h_prev, h_next, h_third;
    float expected;
  };
  const Case cases[] = {
      {355, 5, 359, 2},        // 5 raised: 133.125 + 273.75 - 44.875 = 362 -> 2
      {354, 2, 354, 360},      // 2 raised: 132.75 + 271.5 - 44.25 = 360 stays 360
      {355, 5, 20, 134.375f},  // third not near north: 133.125 + 3.75 - 2.5, as computed
      {355, 5, 358, 2.125f},   // the edge case of the rules: 362.125 -> 2.125
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.h_third);
    Clear_Path_Tables();
    Gross({0, 1000, 2000, 3000, 4000}, {c.h_prev, c.h_prev, c.h_next, c.h_third, 0});
    NET_Path.at(2, TrkDist) = 1500.0f;
    Set_NET_LatLong_to_correspond_with_GRS_TrkDist(GRS_Path, NET_Path, count);
    EXPECT_EQ(NET_Path.at(2, Heading), c.expected);
  }
}

// The first row whose bracket is the last GROSS row fixes all later rows;
// a row beyond the end of the GROSS track is left alone.
TEST_F(Reposition, LastBracketCopiesToLaterRows) {
  Gross({0, 1000, 2000, 3000, 4000}, {90, 90, 90, 90, 90});
  NET_Path.at(2, TrkDist) = 9000.0f;  // beyond the end
  NET_Path.at(3, TrkDist) = 3500.0f;
  NET_Path.at(4, TrkDist) = 4500.0f;
  NET_Path.at(5, TrkDist) = 5500.0f;
  Set_NET_LatLong_to_correspond_with_GRS_TrkDist(GRS_Path, NET_Path, count);
  for (int col : Moved_Columns) {
    EXPECT_EQ(NET_Path.at(2, col), GRS_Path.at(2, col)) << col;
    const float mean = (GRS_Path.at(4, col) + GRS_Path.at(5, col)) / 2.0f;
    for (int row : {3, 4, 5}) EXPECT_EQ(NET_Path.at(row, col), mean) << row << " " << col;
  }
  EXPECT_EQ(NET_Path.at(4, TrkDist), 4500.0f);
}

// When only row i-2 repeats d(j), the cascade picks an earlier row and the
// run goes on.
TEST_F(Reposition, PriorPointCascadeGoesOn) {
  Gross({0, 1000, 1000, 1000, 1000, 1000, 1000, 2000}, {90, 90, 90, 90, 90, 90, 90, 90});
  NET_Path.at(6, TrkDist) = 1500.0f;
  Set_NET_LatLong_to_correspond_with_GRS_TrkDist(GRS_Path, NET_Path, count);
  EXPECT_EQ(NET_Path.at(6, Latitude), (GRS_Path.at(7, Latitude) + GRS_Path.at(8, Latitude)) / 2.0f);
}

// ------------------------------------------------------------------ stops

std::string Lines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) {
    text.append(line);
    text.append("\r\n");
  }
  return text;
}

const std::string Error_01_Block =
    Lines({" ", " Error 01 setting OutPNTloc variable ",
           " When: The prior point is a repeat of N point",
           " Subroutine: Set_NET_LatLong_to_correspond_with_GRS_TrkDist", " File: Adjust_NET"});

const std::string Error_02_Block =
    Lines({" ", " Error 02 setting OutPNTloc variable ",
           " When: The next point is a repeat of I point", " The repeat continued until Lastpoint.",
           " So then Prior Points are considered,", " And the error ourred:",
           " When: The prior point is a repeat of N point",
           " Subroutine: Set_NET_LatLong_to_correspond_with_GRS_TrkDist", " File: Adjust_NET"});

TEST_F(Reposition, ErrorStops) {
  struct Case {
    const char* name;
    std::vector<float> trkdist;
    int moved_row;
    const std::string& block;
  };
  const Case cases[] = {
      // Bracket row 8 is the last; rows 6 (i-2) and 1 (i-7) repeat d(6).
      {"Error 01", {1000, 1000, 1000, 1000, 1000, 1000, 1000, 2000}, 6, Error_01_Block},
      // Rows 9 and 10 repeat d(8); rows 6 and 1 repeat d(6).
      {"Error 02",
       {1000, 1000, 1000, 1000, 1000, 1000, 1000, 2000, 2000, 2000},
       6,
       Error_02_Block},
      // Bracket row 3 is the last; row 1 repeats d(2) and the cascade
      // would choose a row before row 1.
      {"Error 01 near the start", {1000, 1000, 2000}, 2, Error_01_Block},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clear_Path_Tables();
    text_records_testing::Use_Memory_Console("\n");
    Gross(c.trkdist, {90, 90, 90, 90, 90, 90, 90, 90, 90, 90});
    NET_Path.at(c.moved_row, TrkDist) = 1500.0f;
    try {
      Set_NET_LatLong_to_correspond_with_GRS_TrkDist(GRS_Path, NET_Path, count);
      ADD_FAILURE() << "the run did not end";
    } catch (const Run_End& end) {
      EXPECT_EQ(end.exit_status, 0);
    }
    // The block, then the one-line request to press Enter.
    const std::string console = text_records_testing::Take_Console_Output();
    ASSERT_GE(console.size(), c.block.size());
    EXPECT_EQ(console.substr(0, c.block.size()), c.block);
    const std::string request = console.substr(c.block.size());
    EXPECT_FALSE(request.empty());
    EXPECT_EQ(request.find("\r\n"), request.size() - 2);
    // Nothing was written into the moved row.
    for (int col : Moved_Columns)
      EXPECT_EQ(NET_Path.at(c.moved_row, col), GRS_Path.at(c.moved_row, col));
  }
}

}  // namespace
