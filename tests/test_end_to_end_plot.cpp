// End-to-end runs of the built program that check the plot file
// TLplot_{name}.kml: the whole document for the splay from the input (whose
// OAA boundary is the input's own splay columns, so every number can be
// worked out by hand), the escaped run name, and for every OAA type a
// document that is well-formed XML.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/kml_expected.hpp"
#include "tests/test_support.hpp"

namespace fs = std::filesystem;
using namespace kml_expected;

namespace {

// Five points eastwards along latitude 47, 1000 ft apart, climbing 100 ft a
// step except for a level step from point 3 to point 4; the splay 0.01
// degrees either side, with no left splay data at point 3.
const char* const Five_Points =
    " 1, 100, 0, 47.0, 10.0, 90, 0, 150, 160, 47.01, 10.0, 46.99, 10.0, 0\r\n"
    " 2, 200, 1000, 47.0, 10.1, 90, 5, 150, 160, 47.01, 10.1, 46.99, 10.1, 0\r\n"
    " 3, 300, 2000, 47.0, 10.2, 90, 10, 150, 160, 9E20, 9E20, 46.99, 10.2, 0\r\n"
    " 4, 300, 3000, 47.0, 10.3, 90, 15, 150, 160, 47.01, 10.3, 46.99, 10.3, 0\r\n"
    " 5, 400, 4000, 47.0, 10.4, 90, 20, 150, 160, 47.01, 10.4, 46.99, 10.4, 0\r\n";

// Sixty points 600 ft apart, northwards, then a turn of 90 degrees to the
// east over fifteen points with 20 degrees of bank, then eastwards; a steady
// climb that levels off at point 45.  Long enough for the AC 120-91 splay to
// pass 3000 ft.  No splay data.
std::string Turning_Path() {
  std::string text;
  double lat = 47.0, lon = -122.3, heading = 0.0;
  const double pi = std::acos(-1.0);
  for (int i = 1; i <= 60; ++i) {
    const bool turning = i > 10 && i <= 25;
    if (i > 1) {
      if (turning) heading += 6.0;
      const double step = 600.0 / 6076.0 / 60.0;  // degrees of latitude in 600 ft
      lat += step * std::cos(heading * pi / 180.0);
      lon += step * std::sin(heading * pi / 180.0) / std::cos(lat * pi / 180.0);
    }
    const int height = i <= 45 ? 100 + 50 * (i - 1) : 100 + 50 * 44;
    char line[200];
    std::snprintf(line, sizeof line,
                  " %d, %d, %d, %.7f, %.7f, %.1f, %d, 150, 160, 9E20, 9E20, 9E20, 9E20, %d\r\n", i,
                  height, 600 * (i - 1), lat, lon, heading, 4 * (i - 1), turning ? 20 : 0);
    text += line;
  }
  return text;
}

// xmllint accepts the file as well-formed XML.  The declaration's version
// "1.00" draws a warning, which does not change the exit status.
::testing::AssertionResult Well_Formed(const fs::path& file) {
  const fs::path messages = file.parent_path() / ".xmllint";
  const std::string command =
      "xmllint --noout '" + file.string() + "' 2>'" + messages.string() + "'";
  const int status = std::system(command.c_str());
  const std::string text = Read_File(messages);
  fs::remove(messages);
  if (status == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << file << " is not well-formed:\n" << text;
}

class End_To_End_Plot : public ::testing::Test {
 protected:
  Program_Result Run(std::string_view oaa, std::string_view reply) {
    Write_File(dir.path() / "Input_Options.txt", Short_Options("1.", oaa));
    Write_File(dir.path() / "clinp.txt", Five_Points);
    return Run_Program(dir.path(), std::string(reply) + "\n\n");
  }

  Temp_Dir dir;
};

TEST_F(End_To_End_Plot, TheSplayFromTheInputGivesTheWholeDocumentUnderAnEscapedName) {
  // An earlier, longer plot file of the same name is replaced whole.
  Write_File(dir.path() / "TLplot_F2&F5<ON>.kml", std::string(50000, 'x') + "\r\n");
  const Program_Result run = Run("4.", "F2&F5<ON>");
  ASSERT_EQ(run.exit_status, 0) << run.errors;

  // The file keeps the name as typed; its name lines escape the markup.
  const fs::path plot = dir.path() / "TLplot_F2&F5<ON>.kml";
  ASSERT_TRUE(fs::exists(plot));
  const std::string name_line = Name_Line("TLplot_F2&amp;F5&lt;ON&gt;.kml", 20);

  // GROSS heights 100 to 400 ft; NET 10 ft lower; boundary altitudes are the
  // NET heights (reference zero 0), the clearance 35 ft below them.
  const std::string expected =
      Document_Head("  10.00000", "  47.00000", " 90.00", name_line,
                    {"10.00000,47.00000,30.480", "10.10000,47.00000,60.960",
                     "10.20000,47.00000,91.440", "10.30000,47.00000,91.440",
                     "10.40000,47.00000,121.920"},
                    {"10.00000,47.00000,27.432", "10.10000,47.00000,57.912",
                     "10.20000,47.00000,88.392", "10.30000,47.00000,88.392",
                     "10.40000,47.00000,118.872"}) +
      // Point 3 has no left data: the left line leaves it out.
      OAA_Head(name_line,
               {"10.00000,47.01000,27.432", "10.10000,47.01000,57.912",
                "10.30000,47.01000,88.392", "10.40000,47.01000,118.872"},
               {"10.00000,46.99000,27.432", "10.10000,46.99000,57.912",
                "10.20000,46.99000,88.392", "10.30000,46.99000,88.392",
                "10.40000,46.99000,118.872"}) +
      // Step 3 starts at point 3 and is left out; step 2 ends there and
      // writes its no-data numbers as asterisks.
      Polygon_Section(
          Step("1", {"10.00000,47.01000,16.764", "10.10000,47.01000,47.244",
                     "10.10000,46.99000,47.244", "10.00000,46.99000,16.764",
                     "10.00000,47.01000,16.764"}) +
          Step("2", {"10.10000,47.01000,47.244", "**********,*********,77.724",
                     "10.20000,46.99000,77.724", "10.10000,46.99000,47.244",
                     "10.10000,47.01000,47.244"}) +
          Step("4", {"10.30000,47.01000,77.724", "10.40000,47.01000,108.204",
                     "10.40000,46.99000,108.204", "10.30000,46.99000,77.724",
                     "10.30000,47.01000,77.724"})) +
      // Level flight from point 3 ends in a climb at point 4; point 3 itself
      // has no left data and is passed over.
      Level_Section(Level_End_Line("10.30000,47.01000,77.724", "10.30000,46.99000,77.724")) +
      // No edge-line folder for the splay from the input.
      Document_End;
  EXPECT_EQ(Read_File(plot), expected);
  EXPECT_TRUE(Well_Formed(plot));

  // The scratch pad holds the altitude field of the last coordinate line.
  EXPECT_EQ(Read_File(dir.path() / "SCRATCH_PAD"), "   77.724\r\n");
}

TEST_F(End_To_End_Plot, EveryOaaTypeWritesAWellFormedDocumentWithItsEdgeLines) {
  const struct {
    const char* oaa;
    int edge_lines;  // placemarks of the OAA_segments folder
  } cases[] = {{"1.", 6}, {"2.", 4}, {"3.", 2}, {"4.", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.oaa);
    Write_File(dir.path() / "Input_Options.txt", Short_Options("1.", c.oaa));
    Write_File(dir.path() / "clinp.txt", Turning_Path());
    const Program_Result run = Run_Program(dir.path(), "turn\n\n");
    ASSERT_EQ(run.exit_status, 0) << run.errors;
    const fs::path plot = dir.path() / "TLplot_turn.kml";
    const std::string text = Read_File(plot);
    EXPECT_TRUE(Well_Formed(plot));

    int edge_lines = 0;
    for (std::size_t at = 0; (at = text.find("<name>AC120-91_SPLAY_", at)) != std::string::npos;
         ++at)
      ++edge_lines;
    EXPECT_EQ(edge_lines, c.edge_lines);
    // Types 1 to 3: 59 steps, and a line where the climb levels off; the
    // splay from the input has no data here, so neither.
    const bool with_data = c.edge_lines > 0;
    EXPECT_EQ(text.find("\t\t<name>step_59</name>\r\n") != std::string::npos, with_data);
    EXPECT_EQ(text.find("<name>Level End point point</name>") != std::string::npos, with_data);

    const bool segments = c.edge_lines > 0;
    EXPECT_EQ(text.find("\t<name>OAA_segments</name>\r\n") != std::string::npos, segments);
    const std::string end = segments ? "\t</Folder>\r\n</Document>\r\n</kml>\r\n"
                                     : "       ****  Level Flight endpoint  **** End\r\n"
                                       "</Document>\r\n</kml>\r\n";
    ASSERT_GE(text.size(), end.size());
    EXPECT_EQ(text.substr(text.size() - end.size()), end);
  }
}

}  // namespace
