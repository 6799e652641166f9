// The option template Sample_Input_Options.txt, the option reader of
// Input_Options.txt, and the help text Readme.txt.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "inputs/readme.hpp"
#include "inputs/run_options.hpp"
#include "records/fixed_text.hpp"
#include "records/text_records.hpp"
#include "tables/path_tables.hpp"
#include "tests/test_support.hpp"

namespace fs = std::filesystem;

namespace {

// The 37 template lines as the program writes them (long lines split in two
// string literals where the value field ends).
const std::array<std::string_view, 37> Template_Lines = {
    " 01 TALVORINplot input file <Input_Options.txt>",
    " 02      1         2         3         4         5         6"
        "         7",
    " 03 56789012345678901234567890123456789012345678901234567890"
        "1234567890",
    " 04",
    " 05     Reference Zero [BCOP REF0] ELEVATION, in feet = 100.0"
        "           Positive & Negative values.",
    " 06",
    " 07  Initial Gross-to-Net separation margin, in feet  =  0.0 "
        "           Positive values: Net below Gross."
        " Negative values: Net above Gross.",
    " 08      Gross-to-Net GRADIENT DECREMENT, in % value  =  0.80"
        "           Positive values: Net below Gross."
        " Negative values: Net above Gross.",
    " 09",
    " 10   TrkDist. in feet from <clinp.txt> inital point",
    " 11              location, to where the Gross-to-Net",
    " 12              %Grad.Decrem., starts being applied  =  0.0 "
        "           Positive values ONLY.",
    " 13",
    " 14   Allow Negative NET gradients?  (0.=NO  1.=Yes)  =  0.  "
        "           0. or 1. whole numbers ONLY.",
    " 15             Obstacle Clearance from NET, in feets = 35.0 "
        "           Positive values: polygon below Net."
        " Negative values: polygon above Net.",
    " 16",
    " 17  Obstacle Accauntability Area [ OAA ] selection   =  1.  "
        "           1. to 4. whole numbers ONLY.",
    " 18   1. = AC 120-91.    2. = ICAO.",
    " 19   3. = FAA 300ft.    4. = BCOP generated OAA.",
    " 20",
    " 21   TrkDist. in feet from <clinp.txt> inital point",
    " 22        location, to where OAA starts being build  =  0.0 "
        "           Positive & Negative values.",
    " 23 (only applies to AC 120-91, ICAO, or FAA 300ft OAA)",
    " 24",
    " 25 Apply Bank Angle to FLY file (0.=N0 1.=YES)       =  0.  "
        "           0. or 1. whole numbers ONLY.",
    " 26",
    " 27 Intended G.Earth Elevation Exaggeration (0.5 - 3) =  1.  "
        "           0.5 through 3.0 real numbers.",
    " 28",
    " 29 *********************************************************",
    " 30 *  ABOVE;.. values will only be read                    *",
    " 31 *  between Columns 56-70, from Rows 05 through 27       *",
    " 32 *                                                       *",
    " 33 * The rest is only reference information.               *",
    " 34 * ASSURE to place the decimal point to ALL entries.     *",
    " 35 *********************************************************",
    " 36      1         2         3         4         5         6"
        "         7",
    " 37 56789012345678901234567890123456789012345678901234567890"
        "1234567890",
};

// The ten option lines and the columns in which their sample values stand.
struct Option_Line_Layout {
  int line;
  int value_first;
  std::string_view value;
};
constexpr std::array<Option_Line_Layout, 10> Option_Layout = {{
    {5, 57, "100.0"}, {7, 58, "0.0"}, {8, 58, "0.80"}, {12, 58, "0.0"}, {14, 58, "0."},
    {15, 57, "35.0"}, {17, 58, "1."}, {22, 58, "0.0"}, {25, 58, "0."}, {27, 58, "1."}}};

// Column c (1-based) of a line, a blank beyond its end.
char Column_Of(std::string_view line, int c) {
  // Converts the 1-based column to an index, so column 1 is index 0; columns past the end of the
  // line read as a blank, so a line without trailing blanks compares the same as one padded out to
  // the column.
  const auto k = static_cast<std::size_t>(c - 1);
  return k < line.size() ? line[k] : ' ';
}

// Splits only on the CR LF pair, so a lone CR or LF stays inside its line, where the Readme test
// can find it. A final CR LF adds no empty entry: "a\r\n" gives {"a"}, but "a\r\n\r\n" gives {"a",
// ""}.
std::vector<std::string> Split_Crlf(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(bytes.substr(start));  // a line without its CR LF
      break;
    }
    lines.push_back(bytes.substr(start, end - start));
    // Skips both bytes of the CR LF; when this reaches the end of the bytes, the loop stops
    // without pushing an empty line.
    start = end + 2;
  }
  return lines;
}

// Every test works in its own directory with the console in memory, and
// ends the run's files however the test ended.
class Option_Files : public ::testing::Test {
 protected:
  // Resets the path tables and switches the console to memory before each test, so no test sees
  // state left by the one before.
  void SetUp() override {
    Clear_Path_Tables();
    text_records_testing::Use_Memory_Console("");
  }
  void TearDown() override { Close_All_Files(); }

  Temp_Dir dir_;
};

// Runs `step`; returns the exit status of the run it ended, or -1 when it
// returned.
template <typename Step>
int Status_Of(Step step) {
  // Only Run_End is caught; any other exception leaves the test as a failure, and a step that
  // returns gives -1, which the cases that must read without error expect.
  try {
    step();
  } catch (const Run_End& end) {
    return end.exit_status;
  }
  return -1;
}

// ---------------------------------------------------------------------------
// The option template.

TEST(Sample_Input_Option_Template, LinesAndColumnLayout) {
  // Checks each numbered template line against Template_Lines, where line n sits at index n - 1.
  for (int n = 1; n <= Sample_Input_Option_Lines; ++n) {
    const std::string_view line = Sample_Input_Option_Line(n);
    EXPECT_EQ(line, Template_Lines[static_cast<std::size_t>(n - 1)]) << "line " << n;
    // Each line begins with a blank and its two-digit number.
    const std::string number = (n < 10 ? " 0" : " ") + std::to_string(n);
    EXPECT_EQ(line.substr(0, 3), number);
    EXPECT_NE(line.back(), ' ') << "line " << n;
  }
  // Numbers just outside 1 to 37 give an empty line rather than a neighbour.
  EXPECT_TRUE(Sample_Input_Option_Line(0).empty());
  EXPECT_TRUE(Sample_Input_Option_Line(38).empty());

  // Rulers: the tens digit at columns 10 to 70, the last digit of each
  // column number from column 5 to 70.
  for (int ruler : {2, 36}) {
    const std::string_view line = Sample_Input_Option_Line(ruler);
    // Seventy characters carry the ruler exactly to column 70. Column 10 holds '1' and column 70
    // holds '7'; every column from 5 to 70 between them is blank.
    ASSERT_EQ(line.size(), 70u);
    for (int c = 5; c <= 70; ++c) {
      const char expected = c % 10 == 0 ? static_cast<char>('0' + c / 10) : ' ';
      EXPECT_EQ(Column_Of(line, c), expected) << "line " << ruler << " column " << c;
    }
  }
  for (int ruler : {3, 37}) {
    const std::string_view line = Sample_Input_Option_Line(ruler);
    ASSERT_EQ(line.size(), 70u);
    // The units ruler repeats the last digit of each column: column 5 is '5', column 12 is '2',
    // column 70 is '0'.
    for (int c = 5; c <= 70; ++c)
      EXPECT_EQ(Column_Of(line, c), static_cast<char>('0' + c % 10)) << "column " << c;
  }

  // Option lines: the label ends with "=" in column 55, the value stands
  // inside columns 56 to 70, columns 71 and 72 are blank, the hint starts
  // at column 73.
  for (const Option_Line_Layout& option : Option_Layout) {
    const std::string_view line = Sample_Input_Option_Line(option.line);
    SCOPED_TRACE("line " + std::to_string(option.line));
    EXPECT_EQ(Column_Of(line, 55), '=');
    const auto first = static_cast<std::size_t>(option.value_first - 1);
    EXPECT_EQ(line.substr(first, option.value.size()), option.value);
    for (int c = 56; c <= 72; ++c) {
      const bool in_value = c >= option.value_first &&
                            c < option.value_first + static_cast<int>(option.value.size());
      if (!in_value) {
        EXPECT_EQ(Column_Of(line, c), ' ') << "column " << c;
      }
    }
    // A non-blank column 73 shows the hint begins right after the two blank columns.
    EXPECT_NE(Column_Of(line, 73), ' ');
  }
}

TEST_F(Option_Files, TemplateWrittenWholeOverAnEditedFile) {
  // Fills the file first with more text than the template, including 5000 bytes with no line end,
  // so any old bytes left past the template's end would make the comparison below fail.
  Write_File("Sample_Input_Options.txt", "an edited template\r\nwith more lines\r\n"
                                         "than the run writes\r\n" + std::string(5000, 'x'));
  Write_Sample_Input_Options();
  std::string expected;
  // Every template line, the last one included, is followed by CR LF.
  for (std::string_view line : Template_Lines) (expected += line) += "\r\n";
  // Closed after writing: the file is complete on disk at once.
  EXPECT_EQ(Read_File("Sample_Input_Options.txt"), expected);
}

// ---------------------------------------------------------------------------
// The option reader.

// Input_Options.txt of `lines` lines, every line empty except those given.
std::string Options_File(std::initializer_list<std::pair<int, std::string>> filled,
                         int lines = 27) {
  // Starts with `lines` empty lines and puts each given text on its 1-based line. Every line, the
  // last too, ends in CR LF, so Options_File({}) is 27 CR LF pairs, 54 bytes.
  std::vector<std::string> text(static_cast<std::size_t>(lines));
  for (const auto& [line, content] : filled) text[static_cast<std::size_t>(line - 1)] = content;
  std::string bytes;
  for (const std::string& line : text) (bytes += line) += "\r\n";
  return bytes;
}

// A line holding `value` from column `first` on, blanks before it.
std::string Value_At(int first, std::string_view value) {
  // Value_At(56, "1.") is 55 blanks and then "1.", so the '1' stands in column 56.
  return std::string(static_cast<std::size_t>(first - 1), ' ') + std::string(value);
}

TEST_F(Option_Files, TemplateReadBackGivesItsSampleValues) {
  Write_Sample_Input_Options();
  // copy_file throws if the target exists; the test relies on starting with no Input_Options.txt.
  fs::copy_file("Sample_Input_Options.txt", "Input_Options.txt");
  const Run_Options options = Read_Input_Options();
  EXPECT_EQ(options.RefZero_Elevation, 100.0f);
  EXPECT_EQ(options.Initial_GrossToNet_Margin, 0.0f);
  EXPECT_EQ(options.GrossToNet_Gradient_Decrement, 0.8f);
  EXPECT_EQ(options.Decrement_Start_TrkDist, 0.0f);
  EXPECT_EQ(options.Allow_Negative_Value, 0.0f);
  EXPECT_FALSE(options.Allow_Negative_NET_Gradients);
  EXPECT_EQ(options.Obstacle_Clearance_from_NET, 35.0f);
  EXPECT_EQ(options.OAA_Selection, 1.0f);
  EXPECT_EQ(options.OAA_Start_TrkDist, 0.0f);
  EXPECT_EQ(options.Apply_Bank_Value, 0.0f);
  EXPECT_FALSE(options.Apply_Bank_Angle);
  EXPECT_EQ(options.GEarth_Elevation_Exaggeration, 1.0f);
}

TEST_F(Option_Files, EachOptionFromItsOwnLine) {
  // Distinct values on the ten lines, the other lines holding text that
  // would be no number if it were read.
  const std::string noise(80, '#');
  Write_File("Input_Options.txt",
             Options_File({{1, noise}, {2, noise}, {3, noise}, {4, noise},
                           {5, Value_At(56, "1.")}, {6, noise}, {7, Value_At(56, "2.")},
                           {8, Value_At(56, "3.")}, {9, noise}, {10, noise}, {11, noise},
                           {12, Value_At(56, "4.")}, {13, noise}, {14, Value_At(56, "5.")},
                           {15, Value_At(56, "6.")}, {16, noise}, {17, Value_At(56, "7.")},
                           {18, noise}, {19, noise}, {20, noise}, {21, noise},
                           {22, Value_At(56, "8.")}, {23, noise}, {24, noise},
                           {25, Value_At(56, "9.")}, {26, noise}, {27, Value_At(56, "10.")}}) +
                 noise + "\r\n");
  const Run_Options o = Read_Input_Options();
  const std::array<float, 10> read = {o.RefZero_Elevation, o.Initial_GrossToNet_Margin,
                                      o.GrossToNet_Gradient_Decrement, o.Decrement_Start_TrkDist,
                                      o.Allow_Negative_Value, o.Obstacle_Clearance_from_NET,
                                      o.OAA_Selection, o.OAA_Start_TrkDist, o.Apply_Bank_Value,
                                      o.GEarth_Elevation_Exaggeration};
  for (std::size_t k = 0; k < read.size(); ++k)
    EXPECT_EQ(read[k], static_cast<float>(k + 1)) << "option " << k + 1;
}

// One field of the file and what it reads as; the other lines are empty.
struct Field_Case {
  // Label shown by SCOPED_TRACE when the case fails.
  const char* what;
  int line;
  // Column 56 is the first column of the field; cases set this outside it to test where the field
  // starts and ends.
  int first;  // column where the text starts
  const char* text;
  float value;  // of the option on `line`
};

// Maps the five lines used by the field cases to their options. Any other line gives NaN, which
// never equals an expected value, so a case naming an unmapped line fails instead of passing.
float Option_On_Line(const Run_Options& o, int line) {
  switch (line) {
    case 5: return o.RefZero_Elevation;
    case 15: return o.Obstacle_Clearance_from_NET;
    case 17: return o.OAA_Selection;
    case 22: return o.OAA_Start_TrkDist;
    case 27: return o.GEarth_Elevation_Exaggeration;
    default: return std::nanf("");
  }
}

TEST_F(Option_Files, FieldsReadFromColumns56To70) {
  // Worked reads of the 15-column field. Digits with no decimal point count as millionths,
  // wherever they stand: "35" gives 0.000035. At column 68 only "123" fits before column 70,
  // giving 0.000123. "12345." at column 53 leaves "45." inside the field, giving 45. The hint case
  // has "2.5" in columns 58 to 60, blanks to 72, and text from 73.
  const Field_Case cases[] = {
      {"millionths without a decimal point", 15, 56, "35", 0.000035f},
      {"OAA type 1 without a point", 17, 60, "1", 0.000001f},
      {"a point makes it whole", 17, 60, "1.", 1.0f},
      {"cut at column 70", 27, 68, "1234.5", 0.000123f},
      {"left of column 56 is not read", 5, 40, "1234.5", 0.0f},
      {"only the part inside the field counts", 5, 53, "12345.", 45.0f},
      {"exponent", 22, 58, "-3.5E2", -350.0f},
      {"blanks inside are ignored", 5, 56, "1 000.", 1000.0f},
      {"a comma ends the field", 5, 56, "12,5", 0.000012f},
      {"hint from column 73 is not read", 5, 58, "2.5            Positive & Negative values.", 2.5f},
  };
  for (const Field_Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write_File("Input_Options.txt", Options_File({{c.line, Value_At(c.first, c.text)}}));
    const Run_Options options = Read_Input_Options();
    // Exact float equality: each expected value is written as the float literal the read should
    // produce.
    EXPECT_EQ(Option_On_Line(options, c.line), c.value);
    // Closes the files and resets the console as TearDown and SetUp would, so each case reads its
    // own rewritten file from a fresh start.
    Close_All_Files();
    text_records_testing::Use_Memory_Console("");
  }
}

TEST_F(Option_Files, YesNoOptionsByTheirExactTests) {
  struct Case {
    const char* text;
    bool allow;  // the text on line 14
    bool apply;  // the text on line 25
  };
  const Case cases[] = {
      {"", false, false},          {"0.", false, false},     {"1.", true, true},
      {"0.5", true, false},        {"2.", true, false},      {"1.0000001", true, false},
      {"1", true, false},          {"NaN", true, false},     {"-0.", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("value '") + c.text + "'");
    // The same text goes on both lines at column 58, inside the field.
    Write_File("Input_Options.txt",
               Options_File({{14, Value_At(58, c.text)}, {25, Value_At(58, c.text)}}));
    const Run_Options options = Read_Input_Options();
    EXPECT_EQ(options.Allow_Negative_NET_Gradients, c.allow);
    EXPECT_EQ(options.Apply_Bank_Angle, c.apply);
    Close_All_Files();
    text_records_testing::Use_Memory_Console("");
  }
}

// A blank field reads as zero; signbit checks that it is +0, not -0, and both flags follow from
// those zeros as false.
TEST_F(Option_Files, TwentySevenEmptyLinesGiveZeros) {
  Write_File("Input_Options.txt", Options_File({}));
  const Run_Options o = Read_Input_Options();
  for (float value : {o.RefZero_Elevation, o.Initial_GrossToNet_Margin,
                      o.GrossToNet_Gradient_Decrement, o.Decrement_Start_TrkDist,
                      o.Allow_Negative_Value, o.Obstacle_Clearance_from_NET, o.OAA_Selection,
                      o.OAA_Start_TrkDist, o.Apply_Bank_Value, o.GEarth_Elevation_Exaggeration}) {
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(std::signbit(value));
  }
  EXPECT_FALSE(o.Allow_Negative_NET_Gradients);
  EXPECT_FALSE(o.Apply_Bank_Angle);
}

// Cases that end the run with a status, plus one that must read. Letters, a second point, a tab,
// or 1.0E39 (beyond float range) in the field give Error_Bad_Number. Too few lines give
// Error_End_Of_File. A 27th line without CR LF is still read, so its case expects -1.
TEST_F(Option_Files, FileErrors) {
  struct Case {
    const char* what;
    std::string bytes;
    int status;
  };
  std::string hint_in_field = Options_File({{7, Value_At(56, "Positive values: Net below Gross.")}});
  const Case cases[] = {
      {"hint moved into the field", hint_in_field, Error_Bad_Number},
      {"two decimal points", Options_File({{8, Value_At(56, "1. 2.")}}), Error_Bad_Number},
      {"a tab after the digits", Options_File({{8, Value_At(56, "12\t")}}), Error_Bad_Number},
      {"overflow", Options_File({{27, Value_At(56, "1.0E39")}}), Error_Bad_Number},
      {"26 lines", Options_File({}, 26), Error_End_Of_File},
      {"27th line without its line end", Options_File({}, 26) + "   ", -1},
      {"an empty file", "", Error_End_Of_File},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write_File("Input_Options.txt", c.bytes);
    // The options are discarded; only how the call ended is checked.
    EXPECT_EQ(Status_Of([] { Read_Input_Options(); }), c.status);
    Close_All_Files();
    text_records_testing::Use_Memory_Console("");
  }
}

TEST_F(Option_Files, MissingFileIsCreatedEmptyAndEndsTheRun) {
  // With no Input_Options.txt, the read creates it with no bytes and then ends at end of file; the
  // checks that follow run after the files are closed.
  EXPECT_EQ(Status_Of([] { Read_Input_Options(); }), Error_End_Of_File);
  Close_All_Files();
  ASSERT_TRUE(fs::exists("Input_Options.txt"));
  EXPECT_EQ(fs::file_size("Input_Options.txt"), 0u);
}

// ---------------------------------------------------------------------------
// The help text.

// The lines that the help text quotes, in the order in which they stand.
const std::vector<std::string_view> Readme_Quoted_Lines = {
    "       Readme.txt file",
    "",
    "  *********************************************",
    "  *   *** Disclaimer ***                      *",
    "  *       ----------                          *",
    "  *  The liability responsibility             *",
    "  *  of the use and results of this program   *",
    "  *  and its consequences,                    *",
    "  *  lie solely on the user.                  *",
    "  *  No guarantee is offered on accuracy      *",
    "  *  or precision of results.                 *",
    "  *  Use at your own risk.                    *",
    "  *                                           *",
    "  *********************************************",
    "",
    "",
    " ******************",
    " *  OUTPUT FILES  *",
    " ******************",
    "TALVORINplot Program produces three output files.",
    "1/ TLplot_{name}.kml",
    "2/ TLfly_{name}.kml",
    "3/ DATAVALIDATION.txt",
    "1/ TLplot_{name}.kml",
    "--------------------",
    "Gross flight path in green." " Net flight path in yellow.",
    "Obstacle Accountability Area (OAA) in orange.",
    "A maximum obstacle height translucent plane in purple.",
    "2/ TLfly_{name}.kml",
    "-------------------",
    "3/ DATAVALIDATION.txt",
    "---------------------",
    "",
    "",
    "",
    " *****************",
    " *  INPUT FILES  *",
    " *****************",
    "TALVORINplot Program requires to reads two input files.",
    "1/ clinp.txt",
    "2/ Input_Options.txt",
    "1/ clinp.txt",
    "------------",
    "(Note: Boeing BCOP program is a proprietary software" " program of The Boeing Company)",
    "      FP point counter",
    "      Hg change from REF0",
    "      Grnd trk dist from REF0",
    "      Latitude (deg/min.xxx)",
    "      Longitude (deg/min.xxx)",
    "      True heading",
    "      Time from IPFP",
    "      Indicated Airspeed (IAS)",
    "      True Airspeed (TAS)",
    "      Lat-Left Splay(deg.xxx)",
    "      Long-Left Splay(deg.xxx)",
    "      Lat-Right Splay(deg.xxx)",
    "      Long-Right Splay(deg.xxx)",
    "      Bank Angle",
    "Following are a couple of data lines as example:",
    "",
    " 1, 19, 0,-17.4315837,-66.1640455, 132, 0, 138.8,"
    " 165.9,-17.43097,-66.16347,-17.4322,-66.16462, 0",
    " 2, 28, 279.8,-17.4320973,-66.1634476, 132, 1, 138.8,"
    " 165.9,-17.43141,-66.1628,-17.43278,-66.16409, 0",
    " 3, 36, 559.7,-17.432611,-66.1628496, 132, 2, 138.8,"
    " 165.9,-17.43186,-66.16214,-17.43336,-66.16356, 0",
    " 4, 45, 839.6,-17.4331247,-66.1622516, 132, 3, 138.8,"
    " 165.9,-17.4323,-66.16148,-17.43395,-66.16303, 0",
    " 5, 53, 1119.5,-17.4336385,-66.1616536, 132, 4, 138.8,"
    " 165.9,-17.43274,-66.1608,-17.43454,-66.1625, 0",
    " 6, 62, 1399.5,-17.4341523,-66.1610554, 132, 5, 138.8,"
    " 166,-17.43318,-66.16014,-17.43512,-66.16197, 0",
    " 7, 70, 1679.5,-17.4346663,-66.1604571, 132, 6, 138.8,"
    " 166,-17.43363,-66.15948,-17.43571,-66.16144, 0",
    "",
    "",
    "",
    "The other input file that the TALVORINplot program is" " meant to read, is <Input_Options.txt>.",
    "",
    "2/ Input_Options.txt",
    "--------------------",
    "Reference Zero [BCOP REF0] ELEVATION, in feet.",
    "Initial Gross-to-Net separation margin, in feet.",
    "Gross-to-Net GRADIENT DECREMENT, in % value.",
    "TrkDist. in feet from <clinp.txt> inital point",
    "           location, to where the Gross-to-Net",
    "           %Grad.Decrem., starts being applied",
    "Allow Negative NET gradients?  (0.=NO  1.=Yes)",
    "Fixed Obstacle Clearance from NET, in feet",
    "Obstacle Accountability Area [ OAA ] selection",
    "   1. = AC 120-91.    2. = ICAO.",
    "   3. = FAA 300ft.    4. = BCOP generated OAA.",
    "TrkDist. in feet from <clinp.txt> initial point",
    "    location, to where OAA starts being build",
    "(only applies to AC 120-91, ICAO, or FAA 300ft OAA)",
    "Apply Bank Angle to FLY file (0.=N0 1.=YES)",
    "",
    "",
    "",
    " ************************************",
    " *  <Input_Options.txt> INPUT FILE  *",
    " *          Entries examples        *",
    " ************************************",
    "Example 1.",
    "---------",
    "Example 2.",
    "---------",
};

TEST_F(Option_Files, ReadmeBannerQuotedLinesAndLayout) {
  // Prefills Readme.txt with 100000 bytes, far longer than the help text, so any byte left from
  // the old contents would break the line checks.
  Write_File("Readme.txt", "edited by the user\r\n" + std::string(100000, 'y'));
  // The version sits in a 15-character field; "1.01" is four characters, so the version line ends
  // in 11 blanks.
  Write_Readme(Fixed_Text<15>("1.01"));
  const std::string bytes = Read_File("Readme.txt");

  // Every line ends with CR LF, and the last line is empty.
  ASSERT_GE(bytes.size(), 4u);
  // Two CR LF pairs at the end make Split_Crlf's last line the empty one.
  EXPECT_EQ(bytes.substr(bytes.size() - 4), "\r\n\r\n");
  const std::vector<std::string> lines = Split_Crlf(bytes);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    // Because Split_Crlf splits only on pairs, a lone CR or LF in the text would show up here
    // inside a line.
    EXPECT_EQ(lines[k].find_first_of("\r\n"), std::string::npos) << "line " << k + 1;
    // Index 7 is the version line, whose trailing blanks are expected.
    if (k != 7 && !lines[k].empty()) {
      EXPECT_NE(lines[k].back(), ' ') << "line " << k + 1;
    }
  }

  // The banner; its version line ends in the version's 11 blanks.
  const std::vector<std::string> banner = {
      "      ********************************", "      ********************************",
      "      **                            **", "      **    TALVORINplot Program    **",
      "      **                            **", "      ********************************",
      "      ********************************", "       Version 1.01           "};
  // Stops the test before the banner comparison if the file is not longer than the banner.
  ASSERT_GT(lines.size(), banner.size());
  for (std::size_t k = 0; k < banner.size(); ++k) EXPECT_EQ(lines[k], banner[k]);

  // The help text starts right after the banner, with the disclaimer box
  // in its first lines.
  for (std::size_t k = 0; k < 16; ++k) EXPECT_EQ(lines[8 + k], Readme_Quoted_Lines[k]);

  // Every quoted line in its place: in order, each as a whole line.
  std::size_t at = 8;
  // Each search starts just past the previous match, so the quoted lines must appear in this
  // order. Repeated entries, such as the empty lines and the headings listed twice, must each
  // match their own line.
  for (std::string_view quoted : Readme_Quoted_Lines) {
    while (at < lines.size() && lines[at] != quoted) ++at;
    // The first quoted line not found stops the test and names that line.
    ASSERT_LT(at, lines.size()) << "missing or out of order: '" << quoted << "'";
    // Steps past the match so the same line cannot satisfy the next entry.
    ++at;
  }

  // The headings of the files' paragraphs, each underlined to its length.
  for (std::string_view heading : {"1/ TLplot_{name}.kml", "2/ TLfly_{name}.kml",
                                   "3/ DATAVALIDATION.txt", "1/ clinp.txt",
                                   "2/ Input_Options.txt"}) {
    bool underlined = false;
    // Any occurrence of the heading counts if the line after it is exactly as many dashes as the
    // heading has characters: "1/ clinp.txt" has 12 characters, so 12 dashes.
    for (std::size_t k = 0; k + 1 < lines.size(); ++k)
      underlined = underlined ||
                   (lines[k] == heading && lines[k + 1] == std::string(heading.size(), '-'));
    EXPECT_TRUE(underlined) << heading;
  }
}

}  // namespace
