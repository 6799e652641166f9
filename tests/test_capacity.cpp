// End-to-end runs at the capacity of the tables: a clinp.txt of 11000
// lines, the two track-distance searches on a full table, the longest run
// name.  Each run goes through the built program in a temporary folder;
// the expected texts are worked out by hand.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/test_support.hpp"

namespace fs = std::filesystem;

namespace {

// An Input_Options.txt with the ten values in columns 56-70: reference zero
// 0, initial margin 10 ft, the gradient decrement (%), the decrement start
// (ft), allow-negative, clearance 35 ft, the OAA type, the OAA start (ft),
// no bank, exaggeration 1.
std::string Options(std::string_view decrement, std::string_view start, std::string_view allow,
                    std::string_view oaa, std::string_view oaa_start) {
  std::string text;
  const auto line = [&text](int number, std::string_view value) {
    char label[16];
    std::snprintf(label, sizeof label, " %02d", number);
    std::string row = label;
    if (!value.empty()) (row += std::string(55 - row.size(), ' ')) += value;
    text += row + "\r\n";
  };
  for (int number = 1; number <= 27; ++number) {
    switch (number) {
      case 5: line(number, "0.0"); break;
      case 7: line(number, "10.0"); break;
      case 8: line(number, decrement); break;
      case 12: line(number, start); break;
      case 14: line(number, allow); break;
      case 15: line(number, "35.0"); break;
      case 17: line(number, oaa); break;
      case 22: line(number, oaa_start); break;
      case 25: line(number, "0."); break;
      case 27: line(number, "1."); break;
      default: line(number, "");
    }
  }
  return text;
}

// The data line of point counter c: a straight climb eastwards, 10 ft of
// track and 1 ft of height a point, height 100 + c, track distance
// 10 * (c - 1), time c; no splay data.
std::string Point_Line(int c) {
  char line[160];
  std::snprintf(line, sizeof line,
                " %d, %d, %d, 47.0, %.6f, 90, %d, 150, 160, 9E20, 9E20, 9E20, 9E20, 0\r\n", c,
                100 + c, 10 * (c - 1), 10.0 + 0.00004 * c, c);
  return line;
}

// Data lines for the counters first to last.
std::string Points(int first, int last) {
  std::string text;
  text.reserve(static_cast<std::size_t>(last - first + 1) * 90);
  for (int c = first; c <= last; ++c) text += Point_Line(c);
  return text;
}

std::size_t Line_Count(const std::string& text) {
  std::size_t lines = 0;
  for (char c : text)
    if (c == '\n') ++lines;
  return lines;
}

const std::string Marker_Line = " FILE-END \r\n";

const std::string Stop_Lines =
    " First line NOT Found\r\n Suggestion: check in the clinp.txt input file\r\n"
    "     that the data is separated by commas ','.\r\n";

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

// The first/last point table of the straight climb: first point counter 1
// at 0 ft and 101 ft, lowered by the 10 ft margin; the last GROSS and NET
// points as given (count, track distance, height), heading 90 throughout.
// A count of five digits does not fit the 4-column count field: asterisks.
std::string Point_Table(const std::string& last_grs, const std::string& last_net) {
  return " count  GRStrkdst     GRSalt  NETtrkdst     NETalt   GRS_Thdg   NET_Thdg\r\n"
         "    1      0.000    101.000      0.000     91.000     90.000     90.000"
         " <- First point\r\n" +
         last_grs + Blanks(23) + "    90.000" + Blanks(11) + " <- Last GROSS Path point\r\n" +
         last_net + Blanks(12) + "    90.000 <- Last  NET  Path point\r\n";
}

class Capacity : public ::testing::Test {
 protected:
  Temp_Dir dir;
};

// The console from the point table on, for a run whose point table comes
// right after the banner (the banner is the first 15 lines).
std::string After_Banner(const std::string& console) {
  std::size_t at = 0;
  for (int line = 0; line < 15 && at != std::string::npos; ++line) {
    at = console.find('\n', at);
    if (at != std::string::npos) ++at;
  }
  return at == std::string::npos ? std::string() : console.substr(at);
}

// A header and data to row 10998: the marker is appended as line 11000, and
// the run goes through with 10998 points.
TEST_F(Capacity, AHeaderAndDataToRow10998GetTheMarkerAsLine11000) {
  const std::string clinp = "Header line of the report\r\n" + Points(1, 10998);
  Write_File(dir.path() / "clinp.txt", clinp);
  Write_File(dir.path() / "Input_Options.txt", Options("0.0", "0.0", "1.", "1.", "0.0"));
  const Program_Result run = Run_Program(dir.path(), "A\n\n");

  EXPECT_EQ(run.exit_status, 0) << run.errors;
  const std::string after = Read_File(dir.path() / "clinp.txt");
  EXPECT_EQ(after, clinp + Marker_Line);
  EXPECT_EQ(Line_Count(after), 11000u);
  const std::string table = Point_Table(" **** 109970.000  11098.000",
                                        " ****" + Blanks(23) + "109970.000  11088.000");
  EXPECT_EQ(After_Banner(run.console).substr(0, table.size()), table);
  EXPECT_NE(run.console.find(" Program has ran to completion.\r\n"), std::string::npos);
}

// 11000 lines without the marker, with or without a header: the marker
// would be line 11001, so there is no data line; nothing is appended.
TEST_F(Capacity, ElevenThousandLinesWithoutTheMarkerTakeTheNoDataLineStop) {
  for (const std::string& clinp :
       {"Header line of the report\r\n" + Points(1, 10999), Points(1, 11000)}) {
    SCOPED_TRACE(clinp.substr(0, 10));
    Write_File(dir.path() / "clinp.txt", clinp);
    Write_File(dir.path() / "Input_Options.txt", Options("0.0", "0.0", "1.", "1.", "0.0"));
    const Program_Result run = Run_Program(dir.path(), "\n");

    EXPECT_EQ(run.exit_status, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(After_Banner(run.console).substr(0, Stop_Lines.size()), Stop_Lines);
    EXPECT_EQ(Read_File(dir.path() / "clinp.txt"), clinp);
    for (const auto& entry : fs::directory_iterator(dir.path()))
      EXPECT_NE(entry.path().extension(), ".kml") << entry.path();
  }
}

// Data to row 11000 in 11000 lines: counters 1 to 10998 and then 11000 (row
// 10999 stays missing) and the appended marker.  The decrement start at
// 15 ft lies between rows 2 and 3, but the full table has no room for a
// row: nothing is inserted and every NET row keeps the initial margin alone
// (a 1 % decrement would otherwise lower the last point by about 1100 ft).
TEST_F(Capacity, TheDecrementStartOnAFullTableInsertsNoRow) {
  const std::string clinp = Points(1, 10998) + Point_Line(11000);
  Write_File(dir.path() / "clinp.txt", clinp);
  Write_File(dir.path() / "Input_Options.txt", Options("1.0", "15.", "1.", "1.", "0.0"));
  const Program_Result run = Run_Program(dir.path(), "A\n\n");

  EXPECT_EQ(run.exit_status, 0) << run.errors;
  EXPECT_EQ(Line_Count(Read_File(dir.path() / "clinp.txt")), 11000u);
  const std::string table = Point_Table(" **** 109990.000  11100.000",
                                        " ****" + Blanks(23) + "109990.000  11090.000");
  EXPECT_EQ(After_Banner(run.console).substr(0, table.size()), table);
  EXPECT_NE(run.console.find(" Program has ran to completion.\r\n"), std::string::npos);
}

// The console after the run-name prompt, up to the closing lines.
std::string Between_Prompt_And_Closing(const std::string& console) {
  const std::string prompt_end = " ( example: \"F2-ON-15KT_TW\" ) \r\n";
  const std::string closing = " \r\n Program has ran to completion.\r\n";
  const std::size_t from = console.find(prompt_end);
  const std::size_t to = console.find(closing);
  if (from == std::string::npos || to == std::string::npos || to < from) return "(not found)";
  return console.substr(from + prompt_end.size(), to - from - prompt_end.size());
}

const std::string Corner_Left_Out =
    " OAA boundary corner row left out: the OAA table holds 11000 rows.\r\n";

// Data to row 10999 and the marker as line 11000; the decrement start at
// 5 ft inserts a row between rows 1 and 2, which fills the table: 11000
// GROSS and NET rows.  The OAA start at 25 ft then falls between two NET
// rows of the full table, where no row can go in: the OAA starts at row 1.
// Its boundary then has no room for a corner row: the half-width of the
// straight track passes 300 ft (at 4800 ft for AC 120-91) and 3000 ft (at
// 48000 ft; at 21600 ft for ICAO, which starts at 300 ft), and each corner
// is left out with a console line: two for AC 120-91, one for ICAO.  With
// the decrement start at 0 ft the NET path keeps its 10999 rows: the OAA
// start at 25 ft inserts row 11000, and the ICAO corner is left out; with
// the OAA start at 0 ft the corner takes row 11000, without a line.  Every
// run completes.
TEST_F(Capacity, OnAFullTableTheOaaStartAndTheCornerRowsInsertNoRow) {
  // The last point is the same with 11000 and 10999 rows; a count of five
  // digits shows as asterisks.
  const std::string table = Point_Table(" **** 109980.000  11099.000",
                                        " ****" + Blanks(23) + "109980.000  11089.000");
  const struct {
    const char* oaa;
    const char* start;
    const char* oaa_start;
    std::string lines;
    bool oaa_from_row_1;  // else from the inserted row 4, at 25 ft
  } cases[] = {{"1.", "5.", "25.", Corner_Left_Out + Corner_Left_Out, true},
               {"2.", "5.", "25.", Corner_Left_Out, true},
               {"2.", "0.0", "25.", Corner_Left_Out, false},
               {"2.", "0.0", "0.0", "", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.oaa) + " " + c.start + " " + c.oaa_start);
    Write_File(dir.path() / "clinp.txt", Points(1, 10999));
    Write_File(dir.path() / "Input_Options.txt",
               Options("0.0", c.start, "1.", c.oaa, c.oaa_start));
    const Program_Result run = Run_Program(dir.path(), "A\n\n");

    EXPECT_EQ(run.exit_status, 0) << run.errors;
    EXPECT_EQ(After_Banner(run.console).substr(0, table.size()), table);
    EXPECT_EQ(Between_Prompt_And_Closing(run.console), c.lines);

    // The listing's OAA boundary table: OAA_Count is 11000, never more, and
    // its row 1 is part of the OAA, its left edge 300 ft north of the track
    // (rows before the OAA stay zero).
    const std::string listing = Read_File(dir.path() / "DATAVALIDATION.txt");
    const std::string header = "   OAA  loc     L-lat     L-long    height      R-lat     R-long\r\n";
    const std::size_t first = listing.find(header);
    ASSERT_NE(first, std::string::npos);
    const std::size_t rows_from = first + header.size();
    const std::size_t rows_to = listing.find("\r\n\r\n", rows_from);
    ASSERT_NE(rows_to, std::string::npos);
    EXPECT_EQ(Line_Count(listing.substr(rows_from, rows_to + 2 - rows_from)), 11000u);
    const std::string row_1 = listing.substr(rows_from, 22);
    EXPECT_EQ(row_1, c.oaa_from_row_1 ? "          1  47.00082 " : "          1   0.00000 ");
  }
}

// The longest run name: a quoted reply of 100 characters with blanks in it
// keeps its first 80, and the file names are 91 and 90 characters long; the
// two documents carry them as their names, padded with blanks.
TEST_F(Capacity, TheLongestRunNameIsItsFirst80Characters) {
  Write_File(dir.path() / "clinp.txt", Points(1, 3));
  Write_File(dir.path() / "Input_Options.txt", Options("0.0", "0.0", "1.", "1.", "0.0"));
  std::string reply;
  for (int k = 0; k < 10; ++k) reply += "name " + std::to_string(k) + "abcd";  // 10 characters each
  ASSERT_EQ(reply.size(), 100u);
  const Program_Result run = Run_Program(dir.path(), "'" + reply + "'\n\n");

  EXPECT_EQ(run.exit_status, 0) << run.errors;
  const std::string name = reply.substr(0, 80);
  EXPECT_TRUE(fs::exists(dir.path() / ("TLplot_" + name + ".kml")));
  EXPECT_TRUE(fs::exists(dir.path() / ("TLfly_" + name + ".kml")));
  EXPECT_EQ(("TLplot_" + name + ".kml").size(), 91u);
  // Each document is named by its file name padded to 100 characters.
  const std::string plot = Read_File(dir.path() / ("TLplot_" + name + ".kml"));
  const std::string fly = Read_File(dir.path() / ("TLfly_" + name + ".kml"));
  EXPECT_NE(plot.find("<name>TLplot_" + name + ".kml" + Blanks(9) + "</name>"),
            std::string::npos);
  EXPECT_NE(fly.find("<name>TLfly_" + name + ".kml" + Blanks(10) + "</name>"),
            std::string::npos);
}

}  // namespace
