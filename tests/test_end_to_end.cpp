// End-to-end runs of the built program in a temporary working directory,
// with small input files and piped standard input.  Expected texts are
// written out by hand from the program's rules.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/test_support.hpp"

namespace fs = std::filesystem;

namespace {

// Three points on a straight leg eastwards, 1000 ft apart, climbing 100 ft
// a step; without splay data.
const char* const Three_Points =
    "Header line of the report\r\n"
    " 1, 100, 0, 47.0, 10.0, 90, 0, 150, 160, 9E20, 9E20, 9E20, 9E20, 0\r\n"
    " 2, 200, 1000, 47.0, 10.1, 90, 5, 150, 160, 9E20, 9E20, 9E20, 9E20, 0\r\n"
    " 3, 300, 2000, 47.0, 10.2, 90, 10, 150, 160, 9E20, 9E20, 9E20, 9E20, 0\r\n";

const std::string& Banner = Expected_Banner;

// The first/last point table of the three-point path lowered by 10 ft:
// value fields in columns 7-16, 18-27, 29-38, 40-49, 51-60 and 62-71.
std::string Blanks(std::size_t n) { return std::string(n, ' '); }
const std::string Point_Table =
    Crlf_Lines({" count  GRStrkdst     GRSalt  NETtrkdst     NETalt   GRS_Thdg   NET_Thdg"}) +
    " " + "   1" + " " + "     0.000" + " " + "   100.000" + " " + "     0.000" + " " +
    "    90.000" + " " + "    90.000" + " " + "    90.000" + " <- First point\r\n" +
    " " + "   3" + " " + "  2000.000" + " " + "   300.000" + Blanks(23) + "    90.000" +
    Blanks(11) + " <- Last GROSS Path point\r\n" +
    " " + "   3" + Blanks(23) + "  2000.000" + " " + "   290.000" + Blanks(12) + "    90.000" +
    " <- Last  NET  Path point\r\n";

const std::string Prompt = Crlf_Lines({
    " ",
    " ",
    " ",
    " ENTER character inputs to identify KML file to be generated.",
    " ( example: \"F2-ON-15KT_TW\" ) ",
});

class End_To_End : public ::testing::Test {
 protected:
  void Write_Inputs(std::string_view allow = "1.", std::string_view oaa = "1.") {
    Write_File(dir.path() / "Input_Options.txt", Short_Options(allow, oaa));
    Write_File(dir.path() / "clinp.txt", Three_Points);
  }
  bool Exists(const char* name) const { return fs::exists(dir.path() / name); }

  Temp_Dir dir;
};

TEST_F(End_To_End, NormalRunWritesTheWholeDialogueAndOpensBothKmlFiles) {
  Write_Inputs();
  const Program_Result run = Run_Program(dir.path(), "F2-ON-15KT_TW\n\n");

  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.errors, "");
  const std::string closing = Crlf_Lines({
      " ",
      " Program has ran to completion.",
      " press ENTER to continue,and search for output kml file.",
      " ",
  });
  const std::string expected = Banner + Point_Table + Prompt + closing;
  ASSERT_GE(run.console.size(), expected.size());
  EXPECT_EQ(run.console.substr(0, expected.size()), expected);
  // Then exactly one more line: the request to press Enter.
  const std::string request = run.console.substr(expected.size());
  EXPECT_EQ(request.find("\r\n"), request.size() - 2) << request;
  EXPECT_EQ(request.substr(0, 1), " ");

  // Both KML files exist; the end marker was appended to clinp.txt.
  EXPECT_TRUE(Exists("TLplot_F2-ON-15KT_TW.kml"));
  EXPECT_TRUE(Exists("TLfly_F2-ON-15KT_TW.kml"));
  EXPECT_EQ(Read_File(dir.path() / "clinp.txt"), std::string(Three_Points) + " FILE-END \r\n");
  EXPECT_TRUE(Exists("Readme.txt"));
}

// The decrement-start search on the three-point path (track distances 0,
// 1000, 2000) with a 1 % decrement and a 10 ft initial margin, seen in the
// point table: an offset between two rows inserts a row, one beyond the
// rows tested leaves every row at the initial margin, a negative one
// inserts a new first point.
TEST_F(End_To_End, TheDecrementStartIsFoundOrInsertedOrFallsBackToTheLastRow) {
  const struct {
    const char* start;
    std::string first_point;  // GROSS distance, height, NET distance, height
    std::string last_lines;   // last GROSS and last NET line
  } cases[] = {
      // Row 2 found: only row 3 gets the growth, 10 + 10 ft.
      {"1000.", "     0.000    100.000      0.000     90.000",
       "    3   2000.000    300.000" + Blanks(23) + "    90.000" + Blanks(11) +
           " <- Last GROSS Path point\r\n    3" + Blanks(23) + "  2000.000    280.000" +
           Blanks(12) + "    90.000 <- Last  NET  Path point\r\n"},
      // A row inserted at 500 ft: four rows, growth from 500 ft on.
      {"500.", "     0.000    100.000      0.000     90.000",
       "    4   2000.000    300.000" + Blanks(23) + "    90.000" + Blanks(11) +
           " <- Last GROSS Path point\r\n    4" + Blanks(23) + "  2000.000    275.000" +
           Blanks(12) + "    90.000 <- Last  NET  Path point\r\n"},
      // Beyond row 2, the last row tested: no row, the margin alone.
      {"1500.", "     0.000    100.000      0.000     90.000",
       "    3   2000.000    300.000" + Blanks(23) + "    90.000" + Blanks(11) +
           " <- Last GROSS Path point\r\n    3" + Blanks(23) + "  2000.000    290.000" +
           Blanks(12) + "    90.000 <- Last  NET  Path point\r\n"},
      // Negative: a new row 1 at -500 ft, a copy of the former first point.
      {"-500.", "  -500.000    100.000   -500.000     90.000",
       "    4   2000.000    300.000" + Blanks(23) + "    90.000" + Blanks(11) +
           " <- Last GROSS Path point\r\n    4" + Blanks(23) + "  2000.000    265.000" +
           Blanks(12) + "    90.000 <- Last  NET  Path point\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    Write_File(dir.path() / "Input_Options.txt", Short_Options("1.", "1.", "1.0", c.start));
    Write_File(dir.path() / "clinp.txt", Three_Points);
    const Program_Result run = Run_Program(dir.path(), "name\n\n");
    EXPECT_EQ(run.exit_status, 0) << run.errors;
    const std::string table =
        Crlf_Lines({" count  GRStrkdst     GRSalt  NETtrkdst     NETalt   GRS_Thdg   NET_Thdg"}) +
        "    1 " + c.first_point + "     90.000     90.000 <- First point\r\n" + c.last_lines;
    EXPECT_EQ(run.console.substr(Banner.size(), table.size()), table);
  }
}

// The template is written on every run, over a file that the user edited.
// The bundled example's Input_Options.txt is the template with other values:
// every line is the template's, but for columns 56 to 70 of the ten option
// lines.
TEST_F(End_To_End, TheOptionTemplateIsWrittenOnEveryRunAndTheBundledExampleIsMadeFromIt) {
  Write_File(dir.path() / "Sample_Input_Options.txt", "edited by the user\r\n");
  Write_File(dir.path() / "Input_Options.txt", Short_Options("1.", "1."));
  const Program_Result run = Run_Program(dir.path(), "");
  // No clinp.txt: the run ends with error 29 after writing the template.
  EXPECT_EQ(run.exit_status, 29);
  const std::string sample = Read_File(dir.path() / "Sample_Input_Options.txt");
  const std::string example =
      Read_File(fs::path(TALVORIN_SOURCE_DIR) / "examples" / "Input_Options.txt");
  ASSERT_EQ(sample.rfind(" 01 TALVORINplot input file <Input_Options.txt>\r\n", 0), 0u);
  ASSERT_EQ(example.rfind(" 01 TALVORINplot input file <Input_Options.txt>\r\n", 0), 0u);
  std::size_t at_sample = 0, at_example = 0;
  for (int n = 1; n <= 37; ++n) {
    SCOPED_TRACE(n);
    const std::size_t end_sample = sample.find("\r\n", at_sample);
    const std::size_t end_example = example.find("\r\n", at_example);
    ASSERT_NE(end_sample, std::string::npos);
    ASSERT_NE(end_example, std::string::npos);
    std::string line_sample = sample.substr(at_sample, end_sample - at_sample);
    std::string line_example = example.substr(at_example, end_example - at_example);
    at_sample = end_sample + 2;
    at_example = end_example + 2;
    for (int option : {5, 7, 8, 12, 14, 15, 17, 22, 25, 27})
      if (n == option) {
        ASSERT_GE(line_sample.size(), 72u);
        ASSERT_GE(line_example.size(), 72u);
        EXPECT_EQ(line_example.substr(70, 2), "  ");  // the value stays inside its columns
        for (std::size_t k = 55; k < 70; ++k) line_sample[k] = line_example[k] = '#';
      }
    EXPECT_EQ(line_example, line_sample);
  }
  EXPECT_EQ(at_sample, sample.size());
  EXPECT_EQ(at_example, example.size());
}

// The README's example run: the bundled files in a folder of their own, a
// run name and Enter.
TEST_F(End_To_End, TheBundledExampleRunsToCompletion) {
  for (const char* name : {"clinp.txt", "Input_Options.txt"})
    fs::copy_file(fs::path(TALVORIN_SOURCE_DIR) / "examples" / name, dir.path() / name);
  const Program_Result run = Run_Program(dir.path(), "F2-ON-15KT_TW\n\n");
  EXPECT_EQ(run.exit_status, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  EXPECT_NE(run.console.find(" Program has ran to completion.\r\n"), std::string::npos);
  for (const char* name : {"TLplot_F2-ON-15KT_TW.kml", "TLfly_F2-ON-15KT_TW.kml", "Readme.txt",
                           "Sample_Input_Options.txt"})
    EXPECT_TRUE(fs::exists(dir.path() / name)) << name;
  // The export holds no end marker: the run appends it.
  const std::string clinp = Read_File(dir.path() / "clinp.txt");
  EXPECT_TRUE(clinp.ends_with("\r\n FILE-END \r\n"));

  // The AC 120-91 plot draws the 300 ft strip, the growing splay and the
  // 3000 ft strip on both sides; both documents are well-formed XML (the
  // declaration's version "1.00" draws a warning, not an error).
  const std::string plot = Read_File(dir.path() / "TLplot_F2-ON-15KT_TW.kml");
  for (const char* name : {"AC120-91_SPLAY_300ft_LEFT.kml", "AC120-91_SPLAY_300ft_RIGHT.kml",
                           "AC120-91_SPLAY_Growing_LEFT.kml", "AC120-91_SPLAY_Growing_RIGHT.kml",
                           "AC120-91_SPLAY_3000ft_LEFT.kml", "AC120-91_SPLAY_3000ft_RIGHT.kml"})
    EXPECT_NE(plot.find(name), std::string::npos) << name;
  for (const char* name : {"TLplot_F2-ON-15KT_TW.kml", "TLfly_F2-ON-15KT_TW.kml"}) {
    std::string command = "xmllint --noout '";
    command += (dir.path() / name).string();
    command += "' 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << name << " is not well-formed";
  }
}

TEST_F(End_To_End, AMissingClinpIsFileError29WithEveryFileKept) {
  Write_File(dir.path() / "Input_Options.txt", Short_Options("1.", "1."));
  const Program_Result run = Run_Program(dir.path(), "name\n");

  EXPECT_EQ(run.exit_status, 29);
  // One error line naming the number, the file number and the file.
  EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << run.errors;
  EXPECT_NE(run.errors.find("29"), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("20"), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("clinp.txt"), std::string::npos) << run.errors;
  // The banner was written, the prompt never came.
  EXPECT_EQ(run.console, Banner);
  EXPECT_TRUE(Exists("Readme.txt"));
  EXPECT_TRUE(Exists("Sample_Input_Options.txt"));
  EXPECT_FALSE(Exists("clinp.txt"));
}

TEST_F(End_To_End, AMissingOptionsFileIsCreatedEmptyAndEndsTheRunWith24) {
  Write_File(dir.path() / "clinp.txt", Three_Points);
  const Program_Result run = Run_Program(dir.path(), "name\n");
  EXPECT_EQ(run.exit_status, 24);
  EXPECT_TRUE(Exists("Input_Options.txt"));
  EXPECT_EQ(Read_File(dir.path() / "Input_Options.txt"), "");
  // clinp.txt was not read: no marker appended.
  EXPECT_EQ(Read_File(dir.path() / "clinp.txt"), Three_Points);
}

TEST_F(End_To_End, AnOaaTypeOutsideOneToFourStopsAtOnceAfterOpeningTheKmlFiles) {
  for (const char* oaa : {"0.", "2.5", "5.", "nan", "1"}) {
    SCOPED_TRACE(oaa);
    Write_Inputs("1.", oaa);
    Write_File(dir.path() / "TLplot_old.kml", "earlier plot\r\n");
    fs::remove(dir.path() / "TLfly_old.kml");
    const Program_Result run = Run_Program(dir.path(), "old\n");

    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.errors, "");
    // No closing lines and no request to press Enter.
    EXPECT_EQ(run.console,
              Banner + Point_Table + Prompt + Crlf_Lines({" ", " ERROR in selecting OAA Type."}));
    // The existing file keeps its content; the new one exists, empty.
    EXPECT_EQ(Read_File(dir.path() / "TLplot_old.kml"), "earlier plot\r\n");
    EXPECT_TRUE(Exists("TLfly_old.kml"));
    EXPECT_EQ(Read_File(dir.path() / "TLfly_old.kml"), "");
    EXPECT_FALSE(Exists("DATAVALIDATION.txt"));
  }
}

TEST_F(End_To_End, TheRunNameIsTheFirstValueOfTheReply) {
  const std::string eighty_five(85, 'A');
  const struct {
    std::string reply;
    std::string plot_file;
    std::string fly_file;
  } cases[] = {
      {"F2-ON-15KT_TW\n", "TLplot_F2-ON-15KT_TW.kml", "TLfly_F2-ON-15KT_TW.kml"},
      {"F2 ON\n", "TLplot_F2.kml", "TLfly_F2.kml"},
      {"'F2 ON'\n", "TLplot_F2 ON.kml", "TLfly_F2 ON.kml"},
      {"\"F2 ON\"\n", "TLplot_F2 ON.kml", "TLfly_F2 ON.kml"},
      {"/\n", "TLplot_.kml", "TLfly_.kml"},
      {"  ,later\n", "TLplot_.kml", "TLfly_.kml"},
      {"\n   \n\nafter-empty-lines\n", "TLplot_after-empty-lines.kml",
       "TLfly_after-empty-lines.kml"},
      {eighty_five + "\n", "TLplot_" + std::string(80, 'A') + ".kml",
       "TLfly_" + std::string(80, 'A') + ".kml"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    Temp_Dir run_dir;
    Write_File(run_dir.path() / "Input_Options.txt", Short_Options("1.", "1."));
    Write_File(run_dir.path() / "clinp.txt", Three_Points);
    const Program_Result run = Run_Program(run_dir.path(), c.reply + "\n");
    EXPECT_EQ(run.exit_status, 0) << run.errors;
    EXPECT_TRUE(fs::exists(run_dir.path() / c.plot_file));
    EXPECT_TRUE(fs::exists(run_dir.path() / c.fly_file));
  }
}

TEST_F(End_To_End, TheEndOfInputAtTheRunNamePromptIsError24AndOpensNoKmlFile) {
  Write_Inputs();
  const Program_Result run = Run_Program(dir.path(), "\n  \n");
  EXPECT_EQ(run.exit_status, 24);
  EXPECT_EQ(run.console, Banner + Point_Table + Prompt);
  for (const auto& entry : fs::directory_iterator(dir.path()))
    EXPECT_NE(entry.path().extension(), ".kml") << entry.path();
}

TEST_F(End_To_End, TheEndOfInputDuringTheFinalWaitEndsTheRunNormally) {
  Write_Inputs();
  const Program_Result run = Run_Program(dir.path(), "name");
  EXPECT_EQ(run.exit_status, 0) << run.errors;
  EXPECT_TRUE(Exists("TLplot_name.kml"));
}

TEST_F(End_To_End, AQuotedRunNameThatLeavesTheWorkingDirectoryIsRefused) {
  // "TLplot_sub/../<leaf>.kml" would name a file beside the working
  // directory, not in it.
  Write_Inputs();
  fs::create_directory(dir.path() / "TLplot_sub");
  const std::string leaf = dir.path().filename().string() + "-escaped";
  const Program_Result run = Run_Program(dir.path(), "'sub/../../" + leaf + "'\n\n");
  EXPECT_EQ(run.exit_status, 30);
  EXPECT_NE(run.errors.find("10"), std::string::npos) << run.errors;
  EXPECT_FALSE(fs::exists(dir.path().parent_path() / (leaf + ".kml")));
}

}  // namespace

namespace {

// A clinp.txt line on a straight leg eastwards without splay data.
std::string Point_Line(int counter, int height, int trkdist, int time, int tas) {
  return " " + std::to_string(counter) + ", " + std::to_string(height) + ", " +
         std::to_string(trkdist) + ", 47.0, 10.0, 90, " + std::to_string(time) + ", 150, " +
         std::to_string(tas) + ", 9E20, 9E20, 9E20, 9E20, 0\r\n";
}

// The first step descends 10 ft while the speed grows from 150 to 160 kt in
// 1 s, so the levelling moves every later row on by about 223 ft; the later
// rows repeat the track distance 100 ft up to a far row at 100000 ft.  Row 2
// then lies beyond the repeats, bracketed by the far row, and the rows
// before it repeat its GROSS track distance: no third row can be found.
std::string Repeated_Track_Distances(int repeated_rows, int far_rows) {
  std::string text = Point_Line(1, 100, 0, 0, 150);
  int counter = 2;
  for (int k = 0; k < repeated_rows; ++k, ++counter)
    text += Point_Line(counter, 90, 100, counter - 1, 160);
  for (int k = 0; k < far_rows; ++k, ++counter)
    text += Point_Line(counter, 90, 100000, counter - 1, 160);
  return text;
}

const std::string Reposition_Error_Tail = Crlf_Lines({
    " Subroutine: Set_NET_LatLong_to_correspond_with_GRS_TrkDist",
    " File: Adjust_NET",
    " Press ENTER to end the program.",
});

TEST_F(End_To_End, Error01StopsWhenTheLastRowBracketsAndThePriorPointsRepeat) {
  Write_File(dir.path() / "Input_Options.txt", Short_Options("0.", "1."));
  Write_File(dir.path() / "clinp.txt", Repeated_Track_Distances(7, 1));
  const Program_Result run = Run_Program(dir.path(), "\n");

  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(run.console, Banner + Crlf_Lines({
                                      " ",
                                      " Error 01 setting OutPNTloc variable ",
                                      " When: The prior point is a repeat of N point",
                                  }) + Reposition_Error_Tail);
  for (const auto& entry : fs::directory_iterator(dir.path()))
    EXPECT_NE(entry.path().extension(), ".kml") << entry.path();
}

TEST_F(End_To_End, Error02StopsWhenTheNextRowsRepeatToTheEndAndSoDoThePriorPoints) {
  Write_File(dir.path() / "Input_Options.txt", Short_Options("0.", "1."));
  Write_File(dir.path() / "clinp.txt", Repeated_Track_Distances(7, 2));
  const Program_Result run = Run_Program(dir.path(), "");  // the end of input counts as Enter

  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(run.console, Banner + Crlf_Lines({
                                      " ",
                                      " Error 02 setting OutPNTloc variable ",
                                      " When: The next point is a repeat of I point",
                                      " The repeat continued until Lastpoint.",
                                      " So then Prior Points are considered,",
                                      " And the error ourred:",
                                      " When: The prior point is a repeat of N point",
                                  }) + Reposition_Error_Tail);
}

// An AC 120-91 OAA over 10999 NET rows 100 ft apart: the half-width passes
// 300 ft and 3000 ft, so the boundary needs both corner rows, and the table
// has room for one.  The second is left out with a console line, which
// comes after the run-name prompt and before the closing lines.
TEST_F(End_To_End, AnOaaWithoutRoomForItsSecondCornerSaysSoOnTheConsole) {
  Write_File(dir.path() / "Input_Options.txt", Short_Options("1.", "1."));
  std::string clinp;
  for (int counter = 1; counter <= 10999; ++counter) {
    char line[100];
    std::snprintf(line, sizeof line,
                  " %d, 100, %d, 47.0, 10.0, 90, %d, 150, 150, 0, 0, 0, 0, 0\r\n", counter,
                  100 * (counter - 1), counter);
    clinp += line;
  }
  Write_File(dir.path() / "clinp.txt", clinp);
  const Program_Result run = Run_Program(dir.path(), "long\n\n");

  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.errors, "");
  const std::string expected =
      Prompt + Crlf_Lines({
                   " OAA boundary corner row left out: the OAA table holds 11000 rows.",
                   " ",
                   " Program has ran to completion.",
                   " press ENTER to continue,and search for output kml file.",
                   " ",
               });
  const std::size_t at = run.console.find(Prompt);
  ASSERT_NE(at, std::string::npos) << run.console;
  EXPECT_EQ(run.console.substr(at, expected.size()), expected);
}

}  // namespace
