// Main_Program run twice in one process, as the whole-run fuzz target runs
// it: nothing of the first run may carry over into the second.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "records/text_records.hpp"
#include "run/main_program.hpp"
#include "tables/path_tables.hpp"
#include "tests/test_support.hpp"

namespace fs = std::filesystem;

namespace {

// The option template's values in columns 56-70 of lines 05 to 27: OAA type
// 1, negative NET gradients allowed.
std::string Options() {
  std::string text;
  for (int line = 1; line <= 27; ++line) {
    char row[80];
    const char* value = line == 14 || line == 17 || line == 27 ? "1." : "0.0";
    const bool option = line == 5 || line == 7 || line == 8 || line == 12 || line == 14 ||
                        line == 15 || line == 17 || line == 22 || line == 25 || line == 27;
    std::snprintf(row, sizeof row, " %02d%52s%s\r\n", line, "", option ? value : "");
    text += row;
  }
  return text;
}

const char* const Two_Points =
    " 1, 100, 0, 47.0, 10.0, 90, 0, 150, 160, 9E20, 9E20, 9E20, 9E20, 0\r\n"
    " 2, 200, 1000, 47.0, 10.1, 90, 5, 150, 160, 9E20, 9E20, 9E20, 9E20, 0\r\n";

int Run_Once(const std::string& console) {
  Clear_Path_Tables();
  text_records_testing::Use_Memory_Console(console);
  const int status = Main_Program();
  text_records_testing::Take_Console_Output();
  return status;
}

// A reply of only a slash leaves the run name as it stands at the start of
// the run: 80 blanks, also after a run that read a name.
TEST(Main_Program, ASecondRunStartsFromABlankRunName) {
  Temp_Dir dir;
  Write_File(dir.path() / "Input_Options.txt", Options());
  Write_File(dir.path() / "clinp.txt", Two_Points);

  ASSERT_EQ(Run_Once("first\n\n"), 0);
  EXPECT_TRUE(fs::exists(dir.path() / "TLplot_first.kml"));
  fs::remove(dir.path() / "TLplot_first.kml");
  fs::remove(dir.path() / "TLfly_first.kml");

  ASSERT_EQ(Run_Once("/\n\n"), 0);
  EXPECT_TRUE(fs::exists(dir.path() / "TLplot_.kml"));
  EXPECT_TRUE(fs::exists(dir.path() / "TLfly_.kml"));
  EXPECT_FALSE(fs::exists(dir.path() / "TLplot_first.kml"));
}

}  // namespace
