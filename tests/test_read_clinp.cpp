// The GROSS path reader: clinp.txt into GRS_Path.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "inputs/read_clinp.hpp"
#include "records/text_records.hpp"
#include "tables/path_tables.hpp"
#include "tests/test_support.hpp"

namespace fs = std::filesystem;
using namespace std::string_view_literals;

namespace {

// The seven example lines of the read-me (a report without header).
const std::string Example_Lines = Crlf_Lines({
    " 1, 19, 0,-17.4315837,-66.1640455, 132, 0, 138.8, 165.9,-17.43097,-66.16347,-17.4322,-66.16462, 0",
    " 2, 28, 279.8,-17.4320973,-66.1634476, 132, 1, 138.8, 165.9,-17.43141,-66.1628,-17.43278,-66.16409, 0",
    " 3, 36, 559.7,-17.432611,-66.1628496, 132, 2, 138.8, 165.9,-17.43186,-66.16214,-17.43336,-66.16356, 0",
    " 4, 45, 839.6,-17.4331247,-66.1622516, 132, 3, 138.8, 165.9,-17.4323,-66.16148,-17.43395,-66.16303, 0",
    " 5, 53, 1119.5,-17.4336385,-66.1616536, 132, 4, 138.8, 165.9,-17.43274,-66.1608,-17.43454,-66.1625, 0",
    " 6, 62, 1399.5,-17.4341523,-66.1610554, 132, 5, 138.8, 166,-17.43318,-66.16014,-17.43512,-66.16197, 0",
    " 7, 70, 1679.5,-17.4346663,-66.1604571, 132, 6, 138.8, 166,-17.43363,-66.15948,-17.43571,-66.16144, 0",
});

const std::string Appended_Marker = " FILE-END \r\n";

const std::string Stop_Lines = Crlf_Lines({
    " First line NOT Found",
    " Suggestion: check in the clinp.txt input file",
    "     that the data is separated by commas ','.",
});

// A data line: counter, height, track distance, then latitude 47,
// longitude 10, the heading, the time, 150 kt, 160 kt, no splay data and
// the bank angle.
std::string Point(std::string_view counter, double height, double trkdist, double heading,
                  double time, double bank) {
  char line[200];
  std::snprintf(line, sizeof line, "%s, %g, %g, 47.0, 10.0, %g, %g, 150, 160, 9E20, 9E20, 9E20, 9E20, %g",
                std::string(counter).c_str(), height, trkdist, heading, time, bank);
  return line;
}

class Clinp_Reader : public ::testing::Test {
 protected:
  void SetUp() override {
    Clear_Path_Tables();
    // Enough Enter presses for a stop.
    text_records_testing::Use_Memory_Console("\n\n");
  }
  void TearDown() override { Close_All_Files(); }

  // Reads `bytes` as clinp.txt: the count, or the exit status of the run
  // that the reader ended in `status`.
  std::int32_t Read(const std::string& bytes, int* status = nullptr) {
    Write_File("clinp.txt", bytes);
    return Read_Existing(status);
  }
  std::int32_t Read_Existing(int* status = nullptr) {
    std::int32_t count = -1;
    int ended = -1;
    try {
      count = Read_clinp();
    } catch (const Run_End& end) {
      ended = end.exit_status;
    }
    if (status != nullptr) {
      *status = ended;
    } else {
      EXPECT_EQ(ended, -1) << "the run ended";
    }
    // The end of the run: the file is written out as the run leaves it.
    console_ = text_records_testing::Take_Console_Output();
    Close_All_Files();
    return count;
  }
  // Starts over as a new run would (tables, files, console).
  void Start_Over() {
    Close_All_Files();
    Clear_Path_Tables();
    text_records_testing::Use_Memory_Console("\n\n");
  }

  Temp_Dir dir_;
  std::string console_;  // what the read wrote on the console
};

float Cell(int row, int col) { return GRS_Path.at(row, col); }

// ---------------------------------------------------------------------------
// The marker line and the range of the data.

TEST_F(Clinp_Reader, HeaderAndExampleLinesWithoutMarker) {
  const std::string file = "BCOP report\r\nREF0 100\r\n" + Example_Lines;
  EXPECT_EQ(Read(file), 7);
  // The marker goes after the last line, and the data end before it.
  EXPECT_EQ(Read_File("clinp.txt"), file + Appended_Marker);

  EXPECT_EQ(Cell(2, 1), 28.0f);
  EXPECT_EQ(Cell(2, 2), 279.8f);
  EXPECT_EQ(Cell(2, 3), -17.4320973f);
  EXPECT_EQ(Cell(2, 4), -66.1634476f);
  EXPECT_EQ(Cell(2, 5), 132.0f);
  EXPECT_EQ(Cell(2, 6), 1.0f);
  EXPECT_EQ(Cell(2, 7), 138.8f);
  EXPECT_EQ(Cell(2, 8), 165.9f);
  EXPECT_EQ(Cell(2, 9), -17.43141f);
  EXPECT_EQ(Cell(2, 10), -66.1628f);
  EXPECT_EQ(Cell(2, 11), -17.43278f);
  EXPECT_EQ(Cell(2, 12), -66.16409f);
  EXPECT_EQ(Cell(7, 2), 1679.5f);
  EXPECT_EQ(Cell(7, 8), 166.0f);
  for (int row = 1; row <= 7; ++row) {
    EXPECT_EQ(Cell(row, 13), 0.0f);
    EXPECT_FALSE(std::signbit(Cell(row, 13)));
    EXPECT_EQ(Cell(row, 14), 0.0f);  // never written
  }
  // The pre-fill on the rows that no line names.
  for (int row : {8, 5000, Max_Rows}) {
    EXPECT_EQ(Cell(row, 1), No_Data_Value);
    EXPECT_EQ(Cell(row, 2), No_Data_Value);
    EXPECT_EQ(Cell(row, 3), 0.0f);
  }

  // A second run finds the marker and appends nothing.
  Start_Over();
  EXPECT_EQ(Read_Existing(), 7);
  EXPECT_EQ(Read_File("clinp.txt"), file + Appended_Marker);
}

TEST_F(Clinp_Reader, LastLineWithoutLineEndGetsTheMarkerOnItsOwnLine) {
  std::string file = Example_Lines;
  file.resize(file.size() - 2);  // drop the last CR LF
  EXPECT_EQ(Read(file), 7);
  EXPECT_EQ(Read_File("clinp.txt"), file + "\r\n" + Appended_Marker);
  EXPECT_EQ(Cell(7, 13), 0.0f);
}

TEST_F(Clinp_Reader, MarkerPresentEndsTheDataAndLaterLinesAreNotRead) {
  const std::string file = Crlf_Lines({Point(" 1", 10, 0, 90, 0, 0), Point(" 2", 20, 100, 90, 1, 0),
                                       " FILE-END ", " 3, not a number at all", "garbage\x01"});
  EXPECT_EQ(Read(file), 2);
  EXPECT_EQ(Read_File("clinp.txt"), file);
  EXPECT_EQ(Cell(3, 1), No_Data_Value);
}

TEST_F(Clinp_Reader, WhichLinesAreMarkerLines) {
  // After a data line and an empty line (which ends the data), a line that
  // is a marker line leaves the file as it is; any other gets the marker
  // appended after it.
  struct Case {
    std::string_view line;
    bool marker;
  };
  const Case cases[] = {
      {" FILE-END ", true},  {" FILE-END", true},        {"XFILE-END ", true},
      {"/FILE-END  more", true}, {"FILE-END ", false}, {" FILE-ENDX", false},
      {"  FILE-END ", false},  {" file-end ", false},     {" FILE-END\t", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.line));
    const std::string file = Crlf_Lines({Point(" 1", 10, 0, 90, 0, 0), "", c.line});
    EXPECT_EQ(Read(file), 1);
    EXPECT_EQ(Read_File("clinp.txt"), c.marker ? file : file + Appended_Marker);
    Start_Over();
  }
}

TEST_F(Clinp_Reader, FirstDataLineRecognition) {
  // A header line, then the candidate as the only other line.  A candidate
  // that is no first data line leaves the file without a data line.
  struct Case {
    std::string counter;  // the candidate's first characters
    bool data;
    std::int32_t count;
  };
  const Case cases[] = {
      {" 1", true, 1},  {" 0.6", true, 1}, {"1", true, 1},     {"1.4", true, 1},
      {"0", true, 0},   {"0.7", true, 1},  {" 12", true, 12},  {"2", false, 0},
      {"  1", false, 0}, {"\t1", false, 0}, {"+1", false, 0},   {"01", false, 0},
      {"10", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("'" + c.counter + "'");
    int status = 0;
    const std::int32_t count =
        Read(Crlf_Lines({"HEADER, 1, 2", Point(c.counter, 10, 0, 90, 0, 0)}), &status);
    if (c.data) {
      EXPECT_EQ(status, -1);
      EXPECT_EQ(count, c.count);
      if (c.count > 0) {
        EXPECT_EQ(Cell(c.count, 1), 10.0f);
      }
    } else {
      EXPECT_EQ(status, 0);
      EXPECT_EQ(console_.substr(0, Stop_Lines.size()), Stop_Lines);
      EXPECT_EQ(Cell(1, 1), No_Data_Value);
    }
    Start_Over();
  }
}

TEST_F(Clinp_Reader, BlankLineEndsTheData) {
  for (std::string_view blank : {"", "          ", "x", "X         ", "1"}) {
    SCOPED_TRACE(std::string(blank));
    const std::string file = Crlf_Lines({Point(" 1", 10, 0, 90, 0, 0), Point(" 2", 20, 100, 90, 1, 0),
                                         blank, Point(" 3", 30, 200, 90, 2, 0)});
    EXPECT_EQ(Read(file), 2);
    EXPECT_EQ(Cell(3, 1), No_Data_Value);
    EXPECT_EQ(Read_File("clinp.txt"), file + Appended_Marker);
    Start_Over();
  }
}

TEST_F(Clinp_Reader, CountersWithGapsAndRepeats) {
  EXPECT_EQ(Read(Crlf_Lines({Point(" 1", 10, 0, 90, 0, 0), Point(" 2", 20, 100, 90, 1, 0),
                             Point(" 5", 50, 400, 90, 4, 0)})),
            5);
  EXPECT_EQ(Cell(5, 1), 50.0f);
  for (int row : {3, 4}) {
    EXPECT_EQ(Cell(row, 1), No_Data_Value);
    EXPECT_EQ(Cell(row, 2), No_Data_Value);
    for (int col = 3; col <= 14; ++col) EXPECT_EQ(Cell(row, col), 0.0f);
  }

  // The count is the last line's counter, not the largest.
  Start_Over();
  EXPECT_EQ(Read(Crlf_Lines({Point(" 1", 10, 0, 90, 0, 0), Point(" 2", 20, 100, 90, 1, 0),
                             Point(" 3", 30, 200, 90, 2, 0), Point(" 2", 99, 300, 90, 3, 0)})),
            2);
  EXPECT_EQ(Cell(2, 1), 99.0f);
  EXPECT_EQ(Cell(2, 2), 300.0f);
  EXPECT_EQ(Cell(3, 1), 30.0f);

  // Counters are rounded to the nearest row, halves away from zero; a
  // counter that rounds to 0 fills no row.
  Start_Over();
  EXPECT_EQ(Read(Crlf_Lines({Point(" 0.4", 5, 0, 90, 0, 0), Point("-0.4", 6, 0, 90, 0, 0),
                             Point("1.5", 10, 0, 90, 0, 0), Point("2.5", 20, 100, 90, 1, 0),
                             Point("10999.5", 30, 200, 90, 2, 0)})),
            11000);
  EXPECT_EQ(Cell(1, 1), No_Data_Value);
  EXPECT_EQ(Cell(2, 1), 10.0f);
  EXPECT_EQ(Cell(3, 1), 20.0f);
  EXPECT_EQ(Cell(11000, 1), 30.0f);

  Start_Over();
  EXPECT_EQ(Read(Crlf_Lines({Point(" 1", 10, 0, 90, 0, 0), Point("0", 20, 100, 90, 1, 0)})), 0);
}

// ---------------------------------------------------------------------------
// The bank rule.

struct Bank_Point {
  const char* counter;
  double heading, trkdist, time, bank;
};
struct Bank_Case {
  const char* what;
  std::vector<Bank_Point> points;
  float bank;  // the signed bank angle of the last point's row
};

TEST_F(Clinp_Reader, BankRule) {
  const Bank_Case cases[] = {
      {"first row", {{" 1", 80, 0, 0, 15}}, 0.0f},
      {"heading increases", {{" 1", 80, 0, 0, 15}, {"2", 90, 100, 1, 15}}, 15.0f},
      {"heading decreases", {{" 1", 90, 0, 0, 15}, {"2", 80, 100, 1, 15}}, -15.0f},
      {"crossing north increasing", {{" 1", 350, 0, 0, 15}, {"2", 10, 100, 1, 15}}, 15.0f},
      {"crossing north decreasing", {{" 1", 10, 0, 0, 15}, {"2", 350, 100, 1, 15}}, -15.0f},
      {"sign in the file ignored", {{" 1", 80, 0, 0, -15}, {"2", 90, 100, 1, -15}}, 15.0f},
      {"same heading and time as a wings-level row",
       {{" 1", 90, 0, 0, 15}, {"2", 90, 100, 0, 15}}, 0.0f},
      {"same heading, later time: banked",
       {{" 1", 90, 0, 0, 15}, {"2", 90, 100, 1, 15}}, 15.0f},
      {"no track progress keeps the previous row's bank",
       {{" 1", 90, 0, 0, 15}, {"2", 80, 100, 1, 15}, {"3", 85, 100, 2, 15}}, -15.0f},
      {"no track progress, crossing north decreasing turns that bank",
       {{" 1", 90, 0, 0, 15}, {"2", 10, 100, 1, 15}, {"3", 350, 100, 2, 15}}, 15.0f},
      {"20 and 340 themselves are no crossing",
       {{" 1", 340, 0, 0, 15}, {"2", 20, 100, 1, 15}}, -15.0f},
      {"a NaN heading counts as not decreasing",
       {{" 1", 90, 0, 0, 15}, {"2", std::numeric_limits<double>::quiet_NaN(), 100, 1, 15}},
       15.0f},
      // Row P is the row before, whatever filled it: here the pre-fill
      // (heading 0, time 0, bank 0).
      {"row P pre-filled", {{" 1", 90, 0, 0, 15}, {"3", 0, 100, 0, 15}}, 0.0f},
      {"previous heading is the previous line's, not row P's",
       {{" 1", 90, 0, 0, 15}, {"5", 80, 100, 1, 15}, {"2", 85, 200, 2, 15}}, 15.0f},
  };
  for (const Bank_Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string file;
    for (const Bank_Point& p : c.points)
      file += Point(p.counter, 10, p.trkdist, p.heading, p.time, p.bank) + "\r\n";
    const std::int32_t count = Read(file);
    ASSERT_GE(count, 1);
    const float bank = Cell(count, 13);
    EXPECT_EQ(bank, c.bank);
    EXPECT_FALSE(std::signbit(bank) && bank == 0.0f) << "minus zero";
    Start_Over();
  }
}

TEST_F(Clinp_Reader, ZeroBankAfterTurnSignIsPlusZero) {
  // 0 minus the value: a zero bank on a decreasing heading is plus zero.
  EXPECT_EQ(Read(Crlf_Lines({Point(" 1", 10, 0, 90, 0, 0), Point("2", 20, 100, 10, 1, 0),
                             Point("3", 30, 200, 350, 2, 0)})),
            3);
  EXPECT_FALSE(std::signbit(Cell(2, 13)));
  EXPECT_FALSE(std::signbit(Cell(3, 13)));
}

// ---------------------------------------------------------------------------
// Values left out, extra values, short lines.

TEST_F(Clinp_Reader, ValuesLeftOutKeepThePreviousLines) {
  const std::string file = Crlf_Lines({
      Point(" 1", 10, 0, 90, 0, 0),
      Point("2", 20, 100, 80, 1, 15),
      // Null height and time; the 16 values' last two are ignored.
      "3,, 200, 47.5, 10.5, 70,, 151, 161, 1, 2, 3, 4, 15, 777, 888",
      // A slash after 13 values: the bank value is the previous line's
      // signed result (-15), so the decreasing heading gives -15.
      "4, 40, 300, 47.6, 10.6, 60, 4, 152, 162, 1, 2, 3, 4 /",
      // A slash at once: everything as the line before, the row aside.
      "5 /",
  });
  EXPECT_EQ(Read(file), 5);
  EXPECT_EQ(Cell(2, 13), -15.0f);
  EXPECT_EQ(Cell(3, 1), 20.0f);   // height kept from line 2
  EXPECT_EQ(Cell(3, 2), 200.0f);
  EXPECT_EQ(Cell(3, 6), 1.0f);    // time kept from line 2
  EXPECT_EQ(Cell(3, 13), -15.0f);
  EXPECT_EQ(Cell(4, 1), 40.0f);   // line 4 does not start inside line 3's extras
  EXPECT_EQ(Cell(4, 12), 4.0f);
  EXPECT_EQ(Cell(4, 13), -15.0f);
  for (int col = 1; col <= 12; ++col) EXPECT_EQ(Cell(5, col), Cell(4, col)) << "column " << col;
  // No track progress since row 4: row 5 keeps row 4's bank angle.
  EXPECT_EQ(Cell(5, 13), -15.0f);
}

TEST_F(Clinp_Reader, FirstLineLeavingValuesOutKeepsThePreFill) {
  EXPECT_EQ(Read(Crlf_Lines({"1,,, 47.0 /"})), 1);
  EXPECT_EQ(Cell(1, 1), No_Data_Value);
  EXPECT_EQ(Cell(1, 2), No_Data_Value);
  EXPECT_EQ(Cell(1, 3), 47.0f);
  for (int col = 4; col <= 13; ++col) EXPECT_EQ(Cell(1, col), 0.0f);
}

TEST_F(Clinp_Reader, ShortLinesRunOnOverTheFollowingLines) {
  // Seven values a line: each list takes two lines, so the reads run past
  // the data and the third list meets the marker line.
  const std::string file = Crlf_Lines({"1, 10, 0, 47, 10, 90, 0", "150, 160, 0, 0, 0, 0, 0",
                                       "2, 20, 100, 47, 10, 90, 1", "150, 160, 0, 0, 0, 0, 0"});
  int status = 0;
  Read(file, &status);
  EXPECT_EQ(status, Error_Bad_Number);
  EXPECT_EQ(Read_File("clinp.txt"), file + Appended_Marker);

  // Reading on over the marker line behind a slash reaches the end of the file.
  Start_Over();
  Read(Crlf_Lines({"1, 10, 0", "2, 20, 100", "3, 30, 200", "/FILE-END "}), &status);
  EXPECT_EQ(status, Error_End_Of_File);
}

// ---------------------------------------------------------------------------
// Capacity: the marker among the first 11000 lines.

std::string Numbered_Points(int lines) {
  std::string file;
  file.reserve(static_cast<std::size_t>(lines) * 80);
  for (int k = 1; k <= lines; ++k)
    (file += Point(std::string(1, ' ').append(std::to_string(k)), k, 10.0 * k, 90, k, 0)) +=
        "\r\n";
  return file;
}

TEST_F(Clinp_Reader, TenThousandNineHundredNinetyNineLinesGetTheMarkerAsLine11000) {
  const std::string file = Numbered_Points(10999);
  EXPECT_EQ(Read(file), 10999);
  EXPECT_EQ(Read_File("clinp.txt"), file + Appended_Marker);
  EXPECT_EQ(Cell(10999, 1), 10999.0f);
  EXPECT_EQ(Cell(10999, 2), 109990.0f);
  EXPECT_EQ(Cell(11000, 1), No_Data_Value);
}

TEST_F(Clinp_Reader, ElevenThousandLinesWithoutMarkerStop) {
  const std::string file = Numbered_Points(11000);
  int status = -1;
  Read(file, &status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(console_.substr(0, Stop_Lines.size()), Stop_Lines);
  EXPECT_EQ(Read_File("clinp.txt"), file);  // nothing appended
  EXPECT_EQ(Cell(1, 1), No_Data_Value);
  EXPECT_EQ(Cell(1, 3), 0.0f);
}

TEST_F(Clinp_Reader, EmptyFileGetsTheMarkerThenStops) {
  int status = -1;
  Read("", &status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(console_.substr(0, Stop_Lines.size()), Stop_Lines);
  // After the three lines, a one-line request to press Enter.
  const std::string request = console_.substr(Stop_Lines.size());
  EXPECT_GT(request.size(), 2u);
  EXPECT_EQ(request.find("\r\n"), request.size() - 2);
  EXPECT_EQ(Read_File("clinp.txt"), Appended_Marker);
}

// ---------------------------------------------------------------------------
// File errors.

TEST_F(Clinp_Reader, MissingFileIsErrorAfterThePreFill) {
  int status = -1;
  Read_Existing(&status);
  EXPECT_EQ(status, Error_File_Missing);
  EXPECT_EQ(Cell(1, 1), No_Data_Value);
  EXPECT_EQ(Cell(Max_Rows, 2), No_Data_Value);
  EXPECT_FALSE(fs::exists("clinp.txt"));
}

TEST_F(Clinp_Reader, ValueErrors) {
  struct Case {
    const char* what;
    std::string second_line;
    int status;
  };
  const Case cases[] = {
      {"a word", "2, 20, 100, 47, 10, TRUE, 1, 150, 160, 0, 0, 0, 0, 0", Error_Bad_Number},
      {"a quoted text", "2, 20, 100, 47, 10, '90', 1, 150, 160, 0, 0, 0, 0, 0", Error_Bad_Number},
      {"overflow", "2, 20, 1E39, 47, 10, 90, 1, 150, 160, 0, 0, 0, 0, 0", Error_Bad_Number},
      {"a stray character", "2, 20, 1x2, 47, 10, 90, 1, 150, 160, 0, 0, 0, 0, 0",
       Error_List_Syntax},
      {"counter below 0", "-1, 20, 100, 47, 10, 90, 1, 150, 160, 0, 0, 0, 0, 0",
       Error_Point_Counter},
      {"counter rounding to -1", "-0.5, 20, 100, 47, 10, 90, 1, 150, 160, 0, 0, 0, 0, 0",
       Error_Point_Counter},
      {"counter above 11000", "11000.5, 20, 100, 47, 10, 90, 1, 150, 160, 0, 0, 0, 0, 0",
       Error_Point_Counter},
      {"counter infinite", "INF, 20, 100, 47, 10, 90, 1, 150, 160, 0, 0, 0, 0, 0",
       Error_Point_Counter},
      {"counter not a number", "NAN, 20, 100, 47, 10, 90, 1, 150, 160, 0, 0, 0, 0, 0",
       Error_Point_Counter},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int status = -1;
    Read(Crlf_Lines({Point(" 1", 10, 0, 90, 0, 0), c.second_line}), &status);
    EXPECT_EQ(status, c.status);
    // The first line was stored; the run ended before any later row.
    EXPECT_EQ(Cell(1, 1), 10.0f);
    Start_Over();
  }
}

TEST_F(Clinp_Reader, WriteProtectedFileWithItsMarkerIsRead) {
  const std::string file = Example_Lines + Appended_Marker;
  Write_File("clinp.txt", file);
  fs::permissions("clinp.txt", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(Read_Existing(), 7);
  EXPECT_EQ(Cell(7, 2), 1679.5f);
  EXPECT_EQ(Read_File("clinp.txt"), file);
}

// ---------------------------------------------------------------------------
// Any bytes: a listed error or a defined result, never a crash or a read
// outside the table.

TEST_F(Clinp_Reader, OddFilesEndInAListedErrorOrAResult) {
  std::vector<std::string> files = {
      // Only commas and slashes after a first data line.
      "1,\r\n" + std::string(200, ',') + "\r\n,,,,\r\n,/,/,/\r\n",
      Crlf_Lines({"1,", ",,", ",,", ",,", ",,", ",,", ",,", ",,", ",,"}),
      "1,/\r\n" + std::string(5000, '/') + "\r\n",
      // A very long line of values.
      " 1" + [] {
        std::string s;
        for (int k = 0; k < 20000; ++k) s += ", 1";
        return s;
      }() + "\r\n",
      // NUL bytes and binary data.
      std::string("1,\0\0\0\r\n\xff\xfe\x01\x02"sv),
      std::string("\0\0\0\0"sv),
      " 1" + std::string(1 << 20, '9') + "\r\n",
  };
  std::mt19937 random(2024);
  for (int k = 0; k < 30; ++k) {
    std::string bytes = k % 2 == 0 ? " 1, " : "0.";
    const int size = static_cast<int>(random() % 3000);
    for (int b = 0; b < size; ++b) bytes += static_cast<char>(random() % 256);
    files.push_back(bytes);
  }
  for (std::size_t k = 0; k < files.size(); ++k) {
    SCOPED_TRACE("file " + std::to_string(k));
    int status = -1;
    const std::int32_t count = Read(files[k], &status);
    if (status == -1) {
      EXPECT_GE(count, 0);
      EXPECT_LE(count, Max_Rows);
    } else {
      EXPECT_TRUE(status == 0 || status == Error_End_Of_File || status == Error_List_Syntax ||
                  status == Error_Bad_Number || status == Error_Point_Counter)
          << "status " << status;
    }
    Start_Over();
  }
}

}  // namespace
