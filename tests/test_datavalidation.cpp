// The validation listing, written in-process from tables filled by hand, so
// that every OAA type and row range can be set exactly; expected files are
// worked out by hand from the listing's rules.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "output/datavalidation.hpp"
#include "records/text_records.hpp"
#include "tables/path_tables.hpp"
#include "tests/allocation_count.hpp"
#include "tests/test_support.hpp"

namespace fs = std::filesystem;

namespace {

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

// The first 56 lines: banner block, title block for run name "SOUTH", the
// echo of the template's own sample values, outputs block.
std::string Head(std::string_view run_name_line) {
  return Expected_Banner + Crlf_Lines({
      " ------------------------------------",
      " DATAVALIDATION file",
      run_name_line,
      " ------------------------------------",
      " ",
      " ",
      " ",
      " Read Input-Options",
      " ------------------",
      " 01 TALVORINplot input file <Input_Options.txt>",
      " 02      1         2         3         4         5         6         7",
      " 03 567890123456789012345678901234567890123456789012345678901234567890",
      " 04",
      // 100.00 in columns 59-65, .8000 in 63-67, 0. and 1. in 62-63, 1.00
      // in 62-65.
      " 05     Reference Zero [BCOP REF0] ELEVATION, in feet =    100.00",
      " 06",
      " 07  Initial Gross-to-Net separation margin, in feet  =      0.00",
      " 08      Gross-to-Net GRADIENT DECREMENT, in % value  =       .8000",
      " 09",
      " 10   TrkDist. in feet from <clinp.txt> inital point",
      " 11              location, to where the Gross-to-Net",
      " 12              %Grad.Decrem., starts being applied  =      0.00",
      " 13",
      " 14   Allow Negative NET gradients?  (0.=NO  1.=Yes)  =      0.",
      " 15             Obstacle Clearance from NET, in feets =     35.00",
      " 16",
      " 17  Obstacle Accauntability Area [ OAA ] selection   =      1.",
      " 18   1. = AC 120-91.    2. = ICAO.",
      " 19   3. = FAA 300ft.    4. = BCOP generated OAA.",
      " 20",
      " 21   TrkDist. in feet from <clinp.txt> inital point",
      " 22        location, to where OAA starts being build  =      0.00",
      " 23 (only applies to AC 120-91, ICAO, or FAA 300ft OAA)",
      " 24",
      " 25 Apply Bank Angle to FLY file (0.=N0 1.=YES)       =      0.",
      " 26",
      " 27 Intended G.Earth Elevation Exaggeration (0.5 - 3) =      1.00",
      " ",
      " ",
      " ",
      " Outputs :",
      " --------",
  });
}

// Puts `field` (the text from column 56 on) into echo line `echo_line` (01
// to 27, line 24 + echo_line of the listing) of a head.
void Replace_Echo_Field(std::string& head, int echo_line, std::string_view field) {
  std::size_t start = 0;
  for (int line = 1; line < 24 + echo_line; ++line) start = head.find('\n', start) + 1;
  const std::size_t end = head.find("\r\n", start);
  head.replace(start + 55, end - start - 55, field);
}

const std::string GROSS_Heading = Crlf_Lines({
    "",
    " Final GROSS",
    "  loc  T-hgt  TrkDist    Lat        Long    TCrse    Time  KIAS  KTAS BnkAngle",
});
const std::string NET_Heading = Crlf_Lines({
    "",
    " Final NET",
    "  loc  T-hgt  TrkDist    Lat        Long    TCrse    Time  KIAS  KTAS",
});
const std::string OAA_Heading =
    Crlf_Lines({"", "   OAA  loc     L-lat     L-long    height      R-lat     R-long"});
const std::string Heading_300ft =
    Crlf_Lines({"", "  300ft loc     L-lat     L-long    height      R-lat     R-long"});
const std::string Splay_Heading =
    Crlf_Lines({"", "  splay loc     L-lat     L-long    height      R-lat     R-long"});
const std::string Heading_3000ft =
    Crlf_Lines({"", " 3000ft loc     L-lat     L-long    height      R-lat     R-long"});

// A row of the OAA and edge tables: fields in columns 8-11, 14-21, 23-32,
// 36-42, 46-53 and 55-64, each given as its characters.
std::string Edge_Line(std::string_view row, std::string_view l_lat, std::string_view l_long,
                      std::string_view height, std::string_view r_lat,
                      std::string_view r_long) {
  EXPECT_EQ(row.size(), 4u);
  EXPECT_EQ(l_lat.size() + r_lat.size(), 16u);
  EXPECT_EQ(l_long.size() + r_long.size() + height.size(), 27u);
  return Blanks(7) + std::string(row) + "  " + std::string(l_lat) + " " + std::string(l_long) +
         "   " + std::string(height) + "   " + std::string(r_lat) + " " +
         std::string(r_long) + "\r\n";
}

// The arguments of one listing; the options default to the template's own
// sample values.
struct Listing_Call {
  std::int32_t GRS_Count = 0, NET_Count = 0, OAA_Count = 0, N300 = 0, I3000 = 0;
  bool AC120_91 = false, ICAO = false;
  std::string run_name = "SOUTH";
  float decrement_start = 0.0f, oaa_start = 0.0f, clearance = 35.0f, decrement = 0.8f;
  float refzero = 100.0f, margin = 0.0f, selection = 1.0f, exaggeration = 1.0f;
  bool allow = false, bank = false;
};

class Listing : public ::testing::Test {
 protected:
  void SetUp() override {
    text_records_testing::Use_Memory_Console("");
    Clear_Path_Tables();
  }
  void TearDown() override { Close_All_Files(); }

  void Call(const Listing_Call& c) {
    const Fixed_Text<80> name(c.run_name);
    Write_DATAVALIDATION(GRS_Path, NET_Path, SPLAY_Segments, c.GRS_Count, c.NET_Count,
                         c.AC120_91, c.ICAO, c.N300, c.I3000, OAA_Boundary, c.OAA_Count, name,
                         name.trimmed_length(), Fixed_Text<15>("1.01"), c.refzero, c.margin,
                         c.decrement, c.decrement_start, c.allow, c.clearance, c.selection,
                         c.oaa_start, c.bank, c.exaggeration);
    EXPECT_EQ(Close_All_Files(), 0);
  }

  // The listing of one call, as written.
  std::string Write(const Listing_Call& c) {
    Call(c);
    return Read_File(dir.path() / "DATAVALIDATION.txt");
  }

  // SPLAY_Segments rows 1 to `rows`: altitude 10 * row + 0.5 ft; the
  // latitude columns 2, 4, ..., 12 hold lat0 + 0.02, lat0 + 0.04, ...,
  // the longitude columns 3, 5, ..., 13 hold long0 - 0.03, -0.05, ....
  void Fill_Splay(int rows, float lat0, float long0) {
    const float lat_step[] = {0.02f, 0.04f, 0.06f, 0.08f, 0.10f, 0.12f};
    const float long_step[] = {0.03f, 0.05f, 0.07f, 0.09f, 0.11f, 0.13f};
    for (int row = 1; row <= rows; ++row) {
      SPLAY_Segments.at(row, 1) = static_cast<float>(10 * row) + 0.5f;
      for (int k = 0; k < 6; ++k) {
        SPLAY_Segments.at(row, 2 + 2 * k) = lat0 + lat_step[k];
        SPLAY_Segments.at(row, 3 + 2 * k) = long0 - long_step[k];
      }
    }
  }

  Temp_Dir dir;
};

// The row number and altitude field of an edge-table row filled by
// Fill_Splay.
std::string Row4(int row) { return Blanks(4 - std::to_string(row).size()) + std::to_string(row); }
std::string Height7(int row) {
  const std::string text = std::to_string(10 * row) + ".5";
  return Blanks(7 - text.size()) + text;
}

// A southern AC 120-91 run.  Latitudes of -10 or less do not fit fixed 8.5
// in the OAA and edge tables and are written with four decimals instead;
// the no-data value 9.0E20 and -100.5 fit neither and stay asterisks; a
// latitude that rounds to -10.00000 takes four decimals too.  In the GROSS
// and NET tables a height or time of 10000 or more fills its field.
TEST_F(Listing, ASouthernRunIsListedWholeWithItsLatitudesInTheirColumns) {
  using namespace path_column;
  const struct {
    float height, trkdist, lat, lon, heading, time, ias, tas, bank;
  } grs[] = {{100.0f, 0.0f, -17.4315837f, -66.1640455f, 132.0f, 0.0f, 138.8f, 165.9f, 0.0f},
             {12345.6f, 279.8f, -17.4320973f, -66.1634476f, 132.0f, 10000.0f, 138.8f, 165.9f,
              -24.9f}};
  for (int row = 1; row <= 2; ++row) {
    const auto& g = grs[row - 1];
    for (Path_Table* table : {&GRS_Path, &NET_Path}) {
      table->at(row, Height) = g.height;
      table->at(row, TrkDist) = g.trkdist;
      table->at(row, Latitude) = g.lat;
      table->at(row, Longitude) = g.lon;
      table->at(row, Heading) = g.heading;
      table->at(row, Time) = g.time;
      table->at(row, IAS) = g.ias;
      table->at(row, TAS) = g.tas;
      table->at(row, Bank_Angle) = g.bank;
    }
  }
  NET_Path.at(1, Height) = 90.0f;
  NET_Path.at(2, Height) = 255.5f;

  // OAA_Boundary: 1 left longitude, 2 left latitude, 4 right latitude, 5
  // right longitude, 6 altitude; row 2 is all no-data values.
  const float oaa[3][6] = {{-121.5f, -17.4315837f, 0.0f, -17.5f, -121.25f, 300.0f},
                           {9.0E20f, 9.0E20f, 9.0E20f, 9.0E20f, 9.0E20f, 9.0E20f},
                           {-121.5f, -9.999996f, 0.0f, -100.5f, -121.25f, -1.0f}};
  for (int row = 1; row <= 3; ++row)
    for (int col = 1; col <= 6; ++col) OAA_Boundary.at(row, col) = oaa[row - 1][col - 1];
  Fill_Splay(2, -17.4f, -66.0f);

  Listing_Call call;
  call.AC120_91 = true;
  call.GRS_Count = 2;
  call.NET_Count = 2;
  call.OAA_Count = 3;
  call.N300 = 2;
  call.I3000 = 2;

  // GROSS and NET fields in columns 2-5, 7-12, 15-21, 23-31, 33-42, 44-49,
  // 52-57, 59-63, 65-69 and (GROSS) 72-76.
  const std::string expected =
      Head(" Run ID name: SOUTH") + GROSS_Heading +
      "    1  100.0       0. -17.43158  -66.16405  132.0     0.0 138.8 165.9    0.0\r\n" +
      "    2 ******     280. -17.43210  -66.16344  132.0  ****** 138.8 165.9  -24.9\r\n" +
      NET_Heading +
      "    1   90.0       0. -17.43158  -66.16405  132.0     0.0 138.8 165.9\r\n" +
      "    2  255.5     280. -17.43210  -66.16344  132.0  ****** 138.8 165.9\r\n" +
      OAA_Heading +
      Edge_Line("   1", "-17.4316", "-121.50000", "  300.0", "-17.5000", "-121.25000") +
      Edge_Line("   2", "********", "**********", "*******", "********", "**********") +
      Edge_Line("   3", "-10.0000", "-121.50000", "   -1.0", "********", "-121.25000") +
      // 300ft: columns 8, 9, 1, 6, 7; rows 1 to N300.
      Heading_300ft +
      Edge_Line("   1", "-17.3200", " -66.09000", "   10.5", "-17.3400", " -66.07000") +
      Edge_Line("   2", "-17.3200", " -66.09000", "   20.5", "-17.3400", " -66.07000") +
      // Splay: columns 4, 5, 1, 2, 3; rows N300 - 1 to I3000.
      Splay_Heading +
      Edge_Line("   1", "-17.3600", " -66.05000", "   10.5", "-17.3800", " -66.03000") +
      Edge_Line("   2", "-17.3600", " -66.05000", "   20.5", "-17.3800", " -66.03000") +
      // 3000ft: columns 12, 13, 1, 10, 11; rows I3000 - 1 to NET_Count.
      Heading_3000ft +
      Edge_Line("   1", "-17.2800", " -66.13000", "   10.5", "-17.3000", " -66.11000") +
      Edge_Line("   2", "-17.2800", " -66.13000", "   20.5", "-17.3000", " -66.11000");
  EXPECT_EQ(Write(call), expected);
}

// The edge tables' row ranges by OAA type, on six NET rows.  N300 and I3000
// are row numbers whatever the OAA start; rows that a range names below
// row 1 do not exist, and the table then starts at row 1.
TEST_F(Listing, TheEdgeTablesListTheirRowRangesByOaaType) {
  Fill_Splay(6, 47.0f, -122.0f);
  const struct {
    const char* what;
    bool AC120_91, ICAO;
    std::int32_t N300, I3000;
    int first_300, last_300, first_splay, last_splay, first_3000, last_3000;
  } cases[] = {
      {"AC 120-91", true, false, 3, 5, 1, 3, 2, 5, 4, 6},
      {"ICAO, N300 0", false, true, 0, 5, 1, 1, 1, 5, 4, 6},
      {"FAA 300ft or BCOP", false, false, 3, 6, 1, 3, 1, 0, 5, 6},
      {"AC 120-91, N300 1, I3000 1", true, false, 1, 1, 1, 1, 1, 1, 1, 6},
      {"AC 120-91, N300 0, I3000 0", true, false, 0, 0, 1, 0, 1, 0, 1, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Listing_Call call;
    call.AC120_91 = c.AC120_91;
    call.ICAO = c.ICAO;
    call.NET_Count = 6;
    call.N300 = c.N300;
    call.I3000 = c.I3000;

    // The NET table lists six zero rows; the OAA table none.
    std::string expected = Head(" Run ID name: SOUTH") + GROSS_Heading + NET_Heading;
    for (int row = 1; row <= 6; ++row) {
      expected += ' ';
      expected += Row4(row);
      expected += "    0.0       0.   0.00000    0.00000    0.0     0.0   0.0   0.0\r\n";
    }
    expected += OAA_Heading + Heading_300ft;
    for (int row = c.first_300; row <= c.last_300; ++row)
      expected += Edge_Line(Row4(row), "47.08000", "-122.09000", Height7(row), "47.06000",
                            "-122.07000");
    expected += Splay_Heading;
    for (int row = c.first_splay; row <= c.last_splay; ++row)
      expected += Edge_Line(Row4(row), "47.04000", "-122.05000", Height7(row), "47.02000",
                            "-122.03000");
    expected += Heading_3000ft;
    for (int row = c.first_3000; row <= c.last_3000; ++row)
      expected += Edge_Line(Row4(row), "47.12000", "-122.13000", Height7(row), "47.10000",
                            "-122.11000");
    EXPECT_EQ(Write(call), expected);
  }
}

// Without a listed row the listing has 70 lines, and it replaces a longer
// listing of an earlier run whole.  An empty run name leaves the title
// line's text with its trailing blank.
TEST_F(Listing, WithoutRowsItHasSeventyLinesAndReplacesAnEarlierListingWhole) {
  std::string earlier;
  for (int k = 0; k < 200; ++k) earlier += "an earlier, longer listing\r\n";
  Write_File(dir.path() / "DATAVALIDATION.txt", earlier);

  Listing_Call call;
  call.run_name = "";
  const std::string expected = Head(" Run ID name: ") + GROSS_Heading + NET_Heading +
                               OAA_Heading + Heading_300ft + Splay_Heading + Heading_3000ft;
  const std::string written = Write(call);
  EXPECT_EQ(written, expected);
  std::size_t lines = 0;
  for (char c : written) lines += c == '\n' ? 1 : 0;
  EXPECT_EQ(lines, 70u);
}

// The option echo: each value's field at its column; values too wide fill
// their field with asterisks, values that round to zero show no minus sign;
// the two yes/no options are echoed from their booleans.
TEST_F(Listing, TheOptionEchoPlacesEachFieldAtItsColumn) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    float refzero, margin, decrement, decrement_start;
    bool allow;
    float clearance, selection, oaa_start;
    bool bank;
    float exaggeration;
    const char* fields[10];  // the value lines' text from column 56 on
  } cases[] = {
      {-1000.0f, 9999.994f, 1.0f, 53670.0f, true, 1000.0f, 4.0f, -1464.0f, true, nan,
       {"   *******", "   9999.99", "       *****", "   *******", "      1.", "    ******",
        "      4.", "   *******", "      1.", "       NaN"}},
      {-999.99f, -0.004f, -0.00004f, 9999.99f, false, -99.99f, 2.0f, -999.99f, false, 0.5f,
       {"   -999.99", "      0.00", "       .0000", "   9999.99", "      0.", "    -99.99",
        "      2.", "   -999.99", "      0.", "      0.50"}},
  };
  const int value_lines[10] = {5, 7, 8, 12, 14, 15, 17, 22, 25, 27};
  const std::string head = Head(" Run ID name: SOUTH");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refzero);
    Listing_Call call;
    call.refzero = c.refzero;
    call.margin = c.margin;
    call.decrement = c.decrement;
    call.decrement_start = c.decrement_start;
    call.allow = c.allow;
    call.clearance = c.clearance;
    call.selection = c.selection;
    call.oaa_start = c.oaa_start;
    call.bank = c.bank;
    call.exaggeration = c.exaggeration;
    const std::string written = Write(call);
    std::string expected = head;
    for (int k = 0; k < 10; ++k) Replace_Echo_Field(expected, value_lines[k], c.fields[k]);
    EXPECT_EQ(written.substr(0, head.size()), expected);
    SetUp();
  }
}

// Ten times the rows cost hardly more allocations: only the growth of the
// file's own buffer, never one per row or per number.
TEST_F(Listing, TheWriterAllocatesNothingPerRow) {
  const auto allocations_for = [&](std::int32_t rows) {
    SetUp();
    Fill_Splay(rows, 47.0f, -122.0f);
    Listing_Call call;
    call.AC120_91 = true;
    call.GRS_Count = rows;
    call.NET_Count = rows;
    call.OAA_Count = rows;
    call.N300 = rows / 4;
    call.I3000 = rows / 2;
    const std::size_t before = Allocation_Count();
    Call(call);
    return Allocation_Count() - before;
  };
  const std::size_t small = allocations_for(200);
  const std::size_t large = allocations_for(2000);  // about 7000 lines more
  EXPECT_LE(large, small + 64) << small << " allocations for 200 rows";
}

// ---------------------------------------------------------------------------
// Runs of the built program.
// ---------------------------------------------------------------------------
class Listing_End_To_End : public ::testing::Test {
 protected:
  Temp_Dir dir;
};

// Three points on a straight leg eastwards, 1000 ft apart, without splay
// data.
const char* const Three_Points =
    " 1, 100, 0, 47.0, 10.0, 90, 0, 150, 160, 9E20, 9E20, 9E20, 9E20, 0\r\n"
    " 2, 200, 1000, 47.0, 10.1, 90, 5, 150, 160, 9E20, 9E20, 9E20, 9E20, 0\r\n"
    " 3, 300, 2000, 47.0, 10.2, 90, 10, 150, 160, 9E20, 9E20, 9E20, 9E20, 0\r\n";

// The options as read: a decrement start of 53670 ft and an OAA start of
// -1464 ft do not fit their fields; an allow-negative value of 0.5 is true
// and echoed as 1., an apply-bank value of 0.5 is false and echoed as 0.
TEST_F(Listing_End_To_End, TheOptionsAreEchoedAsReadWithTheYesNoOptionsAsBooleans) {
  Write_File(dir.path() / "Input_Options.txt",
             Example_Options_With({{12, "53670.0"}, {14, "0.5"}, {22, "-1464.0"}, {25, "0.5"}}));
  Write_File(dir.path() / "clinp.txt", Three_Points);
  const Program_Result run = Run_Program(dir.path(), "SOUTH\n\n");
  ASSERT_EQ(run.exit_status, 0) << run.errors;

  std::string expected = Head(" Run ID name: SOUTH");
  Replace_Echo_Field(expected, 12, "   *******");
  Replace_Echo_Field(expected, 14, "      1.");
  Replace_Echo_Field(expected, 22, "   *******");
  Replace_Echo_Field(expected, 25, "      0.");
  EXPECT_EQ(Read_File(dir.path() / "DATAVALIDATION.txt").substr(0, expected.size()), expected);
}


// Three points flying north-east (true heading 40) south of 10 degrees S,
// 1000 ft apart; the input splay of the middle point holds the no-data
// value.
const char* const Southern_Points =
    " 1, 100, 0, -17.4, -66.16, 40, 0, 150, 160, -17.401, -66.161, -17.399, -66.159, 0\r\n"
    " 2, 200, 1000, -17.39, -66.15, 40, 5, 150, 160, 9E20, 9E20, 9E20, 9E20, 0\r\n"
    " 3, 300, 2000, -17.38, -66.14, 40, 10, 150, 160, -17.381, -66.141, -17.379, -66.139, 0\r\n";

// Whole listings of the southern path for each OAA type, with the example
// options but an initial margin of 10 ft, no gradient decrement and negative
// NET gradients allowed: the NET heights are 90, 190 and 290 ft and the
// altitudes 190, 290 and 390 ft.  The edge points were worked out from the
// rules of the edge lines (a bearing of 130 degrees, right of the track to
// the south-east) and of the boundary; every latitude takes four decimals.
// On this straight track AC 120-91 grows 62.5 ft per 1000 ft, stays inside
// the 300 ft strip (N300 3, I3000 3) and puts its one corner row, where the
// 300 ft and growing lines cross 3800 ft on, before the last row; ICAO starts
// at 300 ft and lists 300ft row 1 as zeros; FAA 300ft and BCOP list no splay
// rows, and the 3000ft table lists rows I3000 - 1 to 3 with zero edges.
TEST_F(Listing_End_To_End, EachOaaTypeListsItsTablesWhole) {
  const std::string GROSS_Table =
      GROSS_Heading +
      "    1  100.0       0. -17.40000  -66.16000   40.0     0.0 150.0 160.0    0.0\r\n" +
      "    2  200.0    1000. -17.39000  -66.15000   40.0     5.0 150.0 160.0    0.0\r\n" +
      "    3  300.0    2000. -17.38000  -66.14000   40.0    10.0 150.0 160.0    0.0\r\n";
  const std::string NET_Table =
      NET_Heading +
      "    1   90.0       0. -17.40000  -66.16000   40.0     0.0 150.0 160.0\r\n" +
      "    2  190.0    1000. -17.39000  -66.15000   40.0     5.0 150.0 160.0\r\n" +
      "    3  290.0    2000. -17.38000  -66.14000   40.0    10.0 150.0 160.0\r\n";
  const std::string Rows_300ft = Crlf_Lines({
      "          1  -17.3995  -66.16067     190.0   -17.4005  -66.15934",
      "          2  -17.3895  -66.15067     290.0   -17.3905  -66.14934",
      "          3  -17.3795  -66.14066     390.0   -17.3805  -66.13934",
  });
  const std::string Rows_3000ft = Crlf_Lines({
      "          2   0.00000    0.00000     290.0    0.00000    0.00000",
      "          3   0.00000    0.00000     390.0    0.00000    0.00000",
  });
  const struct {
    const char* selection;
    std::string tables;
  } cases[] = {
      {"1.", OAA_Heading + Crlf_Lines({
                 "          1  -17.3995  -66.16067     190.0   -17.4005  -66.15934",
                 "          2  -17.3895  -66.15067     290.0   -17.3905  -66.14934",
                 "          3  -17.3514  -66.11258     670.7   -17.3525  -66.11126",
                 "          4  -17.3795  -66.14066     390.0   -17.3805  -66.13934",
             }) + Heading_300ft + Rows_300ft + Splay_Heading +
             Crlf_Lines({
                 "          2  -17.3899  -66.15014     290.0   -17.3901  -66.14986",
                 "          3  -17.3798  -66.14027     390.0   -17.3802  -66.13972",
             }) + Heading_3000ft + Rows_3000ft},
      {"2.", OAA_Heading + Crlf_Lines({
                 "          1  -17.3995  -66.16067     190.0   -17.4005  -66.15934",
                 "          2  -17.3892  -66.15094     290.0   -17.3907  -66.14906",
                 "          3  -17.3790  -66.14121     390.0   -17.3810  -66.13879",
             }) + Heading_300ft +
             Crlf_Lines({"          1   0.00000    0.00000     190.0    0.00000    0.00000"}) +
             Splay_Heading +
             Crlf_Lines({
                 "          1  -17.3995  -66.16067     190.0   -17.4005  -66.15934",
                 "          2  -17.3892  -66.15094     290.0   -17.3907  -66.14906",
                 "          3  -17.3790  -66.14121     390.0   -17.3810  -66.13879",
             }) + Heading_3000ft + Rows_3000ft},
      {"3.", OAA_Heading + Rows_300ft + Heading_300ft + Rows_300ft + Splay_Heading +
                 Heading_3000ft + Rows_3000ft},
      {"4.", OAA_Heading + Crlf_Lines({
                 "          1  -17.4010  -66.16100     190.0   -17.3990  -66.15900",
                 "          2  ******** **********     290.0   ******** **********",
                 "          3  -17.3810  -66.14100     390.0   -17.3790  -66.13900",
             }) + Heading_300ft + Rows_300ft + Splay_Heading + Heading_3000ft + Rows_3000ft},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.selection);
    // A longer listing of an earlier run is replaced whole.
    std::string earlier;
    for (int k = 0; k < 200; ++k) earlier += "an earlier, longer listing\r\n";
    Write_File(dir.path() / "DATAVALIDATION.txt", earlier);
    Write_File(dir.path() / "Input_Options.txt",
               Example_Options_With({{7, "10.0"}, {8, "0.0"}, {14, "1."}, {17, c.selection}}));
    Write_File(dir.path() / "clinp.txt", Southern_Points);
    const Program_Result run = Run_Program(dir.path(), "SOUTH\n\n");
    ASSERT_EQ(run.exit_status, 0) << run.errors;

    std::string head = Head(" Run ID name: SOUTH");
    Replace_Echo_Field(head, 7, "     10.00");
    Replace_Echo_Field(head, 8, "       .0000");
    Replace_Echo_Field(head, 14, "      1.");
    Replace_Echo_Field(head, 17, std::string("      ") + c.selection);
    EXPECT_EQ(Read_File(dir.path() / "DATAVALIDATION.txt"),
              head + GROSS_Table + NET_Table + c.tables);
  }
}

// Nine points flown at a true course of 359.9 from 45 N 100 E, climbing
// 50 ft per 1000 ft, spaced so that the AC 120-91 half-width reaches 300 ft
// (at 4800 ft) and 3000 ft (at 48000 ft) halfway between two rows: rows 3
// and 4 (4300 and 5300 ft), rows 7 and 8 (47500 and 48500 ft).
const char* const Northbound_Points =
    " 1, 500, 0, 45.0000000, 100.0000000, 359.9, 0.0, 150, 160, 9E20, 9E20, 9E20, 9E20, 0\r\n"
    " 2, 600, 2000, 45.0054860, 99.9999865, 359.9, 7.4, 150, 160, 9E20, 9E20, 9E20, 9E20, 0\r\n"
    " 3, 715, 4300, 45.0117948, 99.9999709, 359.9, 15.9, 150, 160, 9E20, 9E20, 9E20, 9E20, 0\r\n"
    " 4, 765, 5300, 45.0145378, 99.9999641, 359.9, 19.6, 150, 160, 9E20, 9E20, 9E20, 9E20, 0\r\n"
    " 5, 1500, 20000, 45.0548595, 99.9998646, 359.9, 74.1, 150, 160, 9E20, 9E20, 9E20, 9E20, 0\r\n"
    " 6, 2500, 40000, 45.1097191, 99.9997292, 359.9, 148.1, 150, 160, 9E20, 9E20, 9E20, 9E20, 0\r\n"
    " 7, 2875, 47500, 45.1302914, 99.9996784, 359.9, 175.9, 150, 160, 9E20, 9E20, 9E20, 9E20, 0\r\n"
    " 8, 2925, 48500, 45.1330343, 99.9996716, 359.9, 179.6, 150, 160, 9E20, 9E20, 9E20, 9E20, 0\r\n"
    " 9, 3250, 55000, 45.1508637, 99.9996276, 359.9, 203.7, 150, 160, 9E20, 9E20, 9E20, 9E20, 0\r\n";

// The OAA table of a listing: per row the five values after its number.
std::vector<std::vector<double>> OAA_Table_Rows(const std::string& listing) {
  std::vector<std::vector<double>> rows;
  std::size_t at = listing.find("   OAA  loc");
  if (at == std::string::npos) return rows;
  at = listing.find("\r\n", at) + 2;
  for (std::size_t end; (end = listing.find("\r\n", at)) != at && end != std::string::npos;
       at = end + 2) {
    std::istringstream line(listing.substr(at, end - at));
    double loc, value;
    std::vector<double> row;
    line >> loc;
    while (line >> value) row.push_back(value);
    rows.push_back(row);
  }
  return rows;
}

// A northbound AC 120-91 departure: its edge lines are nearly vertical in
// longitude and latitude, and both corner rows still lie between the rows
// around them (OAA rows 4 and 9, with NET rows 3 and 4, then 7 and 8, on
// either side), at the seams: their altitudes, which are interpolated with
// the same fraction as their track distances, are those of 4800 ft (830 ft)
// and 48000 ft (2990 ft) within a foot: within the 2 ft steps of a float
// longitude near 100 degrees, seen along lines that part at 1:16.
TEST_F(Listing_End_To_End, TheCornersOfANorthboundOaaLieBetweenTheirRows) {
  Write_File(dir.path() / "Input_Options.txt",
             Example_Options_With({{7, "10.0"}, {8, "0.0"}, {14, "1."}, {17, "1."}}));
  Write_File(dir.path() / "clinp.txt", Northbound_Points);
  const Program_Result run = Run_Program(dir.path(), "NORTH\n\n");
  ASSERT_EQ(run.exit_status, 0) << run.errors;

  const auto rows = OAA_Table_Rows(Read_File(dir.path() / "DATAVALIDATION.txt"));
  ASSERT_EQ(rows.size(), 11u);
  enum { Left_Lat, Left_Long, Height, Right_Lat, Right_Long };
  const struct {
    std::size_t row;  // 1-based, as listed
    double height;
  } corners[] = {{4, 830.0}, {9, 2990.0}};
  for (const auto& corner : corners) {
    SCOPED_TRACE(corner.row);
    const auto& before = rows.at(corner.row - 2);
    const auto& row = rows.at(corner.row - 1);
    const auto& after = rows.at(corner.row);
    ASSERT_EQ(row.size(), 5u);
    EXPECT_NEAR(row[Height], corner.height, 1.0);
    for (int field : {Left_Lat, Height, Right_Lat}) {
      EXPECT_GT(row[field], before[field]) << field;
      EXPECT_LT(row[field], after[field]) << field;
    }
    EXPECT_LT(row[Left_Long], 100.0);
    EXPECT_GT(row[Right_Long], 100.0);
  }
}

}  // namespace
