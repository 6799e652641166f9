// The KML tour file: whole files from runs of the built program on small
// paths, and the writer called in-process for values that no input of a
// normal run gives.  Expected texts are worked out by hand from the rules
// of the tour; every tour file written must be well-formed XML.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "output/kml_fly.hpp"
#include "records/text_records.hpp"
#include "tables/path_tables.hpp"
#include "tests/allocation_count.hpp"
#include "tests/test_support.hpp"

namespace fs = std::filesystem;

namespace {

bool Is_Well_Formed_XML(const fs::path& file) {
  const std::string command = "xmllint --noout '" + file.string() + "'";
  return std::system(command.c_str()) == 0;
}

std::vector<std::string> Lines_Of(const std::string& bytes) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t end = bytes.find("\r\n", at);
    if (end == std::string::npos) {
      lines.push_back(bytes.substr(at) + "<no CR LF>");
      break;
    }
    lines.push_back(bytes.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

const char* const Head_Lines_1_To_3[] = {
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
    "<kml xmlns=\"http://www.opengis.net/kml/2.2\" xmlns:gx=\"http://www.google.com/kml/ext/2.2\""
    " xmlns:kml=\"http://www.opengis.net/kml/2.2\" xmlns:atom=\"http://www.w3.org/2005/Atom\">",
    "<gx:Tour>",
};

// The lines from the tour's visibility to the start camera's position: the
// away camera over (-122.5, 47.5) heading 90, at `away_altitude`.
std::string Away_Camera(std::string_view away_altitude) {
  return Crlf_Lines({
      "  <visibility>0</visibility>",
      "  <gx:Playlist>",
      "",
      "   INITIAL POSITION FROM AWAY",
      "",
      "    <gx:FlyTo>",
      "      <gx:flyToMode>bounce</gx:flyToMode>",
      "      <Camera>",
      "        <longitude>-122.50000</longitude>",
      "        <latitude>  47.50000</latitude>",
  }) + "        <altitude>" + std::string(away_altitude) + "</altitude>\r\n" +
         Crlf_Lines({
             "        <altitudeMode>absolute</altitudeMode>",
             "        <roll>0</roll>",
             "        <tilt>0</tilt>",
             "        <heading> 90.00</heading>",
             "      </Camera>",
             "    </gx:FlyTo>",
             "    <gx:Wait><gx:duration>2</gx:duration>",
             "</gx:Wait>",
         });
}

// The start camera at (-122.5, 47.5) heading 90; its position lines are
// indented by 6 blanks.
std::string Start_Camera(std::string_view altitude, std::string_view roll) {
  return Crlf_Lines({
             "",
             "   GROSS path initial position",
             "",
             "    <gx:FlyTo>",
             "      <gx:duration>10</gx:duration>",
             "      <gx:flyToMode>bounce</gx:flyToMode>",
             "      <Camera>",
             "      <longitude>-122.50000</longitude>",
             "      <latitude>  47.50000</latitude>",
         }) +
         "      <altitude>" + std::string(altitude) + "</altitude>\r\n" +
         "        <altitudeMode>absolute</altitudeMode>\r\n" +
         "        <roll>" + std::string(roll) + "</roll>\r\n" +
         Crlf_Lines({
             "        <tilt>90</tilt>",
             "        <heading> 90.00</heading>",
             "      </Camera>",
             "    </gx:FlyTo>",
             "    <gx:Wait><gx:duration>1</gx:duration>",
             "</gx:Wait>",
         });
}

// The 14 lines of one smooth flight at latitude 47.5; the fields are given
// as they stand between their tags.
std::string Row_Flight(std::string_view duration_line, std::string_view longitude,
                       std::string_view altitude, std::string_view roll,
                       std::string_view heading) {
  return "\r\n    <gx:FlyTo>\r\n" + std::string(duration_line) + "\r\n" +
         "      <gx:flyToMode>smooth</gx:flyToMode>\r\n      <Camera>\r\n" +
         "        <longitude>" + std::string(longitude) + "</longitude>\r\n" +
         "        <latitude>  47.50000</latitude>\r\n" +
         "        <altitude>" + std::string(altitude) + "</altitude>\r\n" +
         "        <altitudeMode>absolute</altitudeMode>\r\n" +
         "        <roll>" + std::string(roll) + "</roll>\r\n" +
         "        <tilt>90</tilt>\r\n" +
         "        <heading>" + std::string(heading) + "</heading>\r\n" +
         "      </Camera>\r\n    </gx:FlyTo>\r\n";
}

const std::string Tail = Crlf_Lines({
    "    <gx:Wait><gx:duration>1</gx:duration>",
    "</gx:Wait>",
    "</gx:Playlist>",
    "</gx:Tour>",
    "</kml>",
});

std::string Name_Line(std::string_view name, std::size_t blanks) {
  return "  <name>" + std::string(name) + std::string(blanks, ' ') + "</name>\r\n";
}

// Four points 1000 ft apart, climbing 100 ft a step, with time steps of
// 2.5, 0 and -1.5 s.  The reader signs the bank angles by the heading
// change: 24.9 in a right turn, 7.5 in a left one (-7.5), 4.9 to the right;
// the first point flies wings level.
const char* const Four_Points =
    " 1, 200, 0, 47.5, -122.5, 90, 0, 150, 160, 9E20, 9E20, 9E20, 9E20, 0\r\n"
    " 2, 300, 1000, 47.5, -122.4, 95.5, 2.5, 150, 160, 9E20, 9E20, 9E20, 9E20, 24.9\r\n"
    " 3, 400, 2000, 47.5, -122.3, 80.25, 2.5, 150, 160, 9E20, 9E20, 9E20, 9E20, 7.5\r\n"
    " 4, 500, 3000, 47.5, -122.2, 359.99, 1.0, 150, 160, 9E20, 9E20, 9E20, 9E20, 4.9\r\n";

class Tour_End_To_End : public ::testing::Test {
 protected:
  Temp_Dir dir;
};

// Reference zero 0 and exaggeration 1.5: the away camera at 5000 ft is
// 2286 m; the start camera (200 ft) multiplies by 0.3048 first and gives
// 91.44000, while the row form, multiplying the two factors first, gives
// 137.16000, 182.87999 and 228.59999 for 300, 400 and 500 ft.
TEST_F(Tour_End_To_End, WithoutBankTheCamerasStayLevelAndTheDurationsAreTheTimeSteps) {
  Write_File(dir.path() / "Input_Options.txt",
             Example_Options_With({{5, "0.0"}, {14, "1."}, {25, "0."}, {27, "1.5"}}));
  Write_File(dir.path() / "clinp.txt", Four_Points);
  const Program_Result run = Run_Program(dir.path(), "F2-ON-15KT_TW\n\n");
  ASSERT_EQ(run.exit_status, 0) << run.errors;

  const fs::path tour = dir.path() / "TLfly_F2-ON-15KT_TW.kml";
  const std::string name_line = Name_Line("TLfly_F2-ON-15KT_TW.kml", 77);
  EXPECT_EQ(name_line.size(), 115u + 2u);
  const std::string expected =
      Crlf_Lines({Head_Lines_1_To_3[0], Head_Lines_1_To_3[1], Head_Lines_1_To_3[2]}) +
      name_line + Away_Camera("2286.00000") + Start_Camera("  91.44000", "  0.00") +
      Row_Flight("      <gx:duration>   2.50000</gx:duration>", "-122.40000", " 137.16000",
                 "  0.00", " 95.50") +
      Row_Flight("      <gx:duration>   0.00000</gx:duration>", "-122.30000", " 182.87999",
                 "  0.00", " 80.25") +
      Row_Flight("      <gx:duration>  -1.50000</gx:duration>", "-122.20000", " 228.59999",
                 "  0.00", "359.99") +
      Tail;
  EXPECT_EQ(Read_File(tour), expected);
  EXPECT_EQ(Lines_Of(expected).size(), 46u + 3u * 14u);
  EXPECT_TRUE(Is_Well_Formed_XML(tour));
}

// With bank: the start camera rolls by the first point's bank angle, zero
// here; the row cameras by the bank stepped to whole multiples of 5 toward
// zero (24.9 gives -20.00, -7.5 gives 5.00, 4.9 gives 0.00); the
// durations are whole seconds rounded up (2.5 gives 3, -1.5 gives
// -1 + 1 = 0), and a repeated time gives the fixed half second.
TEST_F(Tour_End_To_End, WithBankTheCamerasRollByWholeStepsAndTheDurationsAreWholeSeconds) {
  Write_File(dir.path() / "Input_Options.txt",
             Example_Options_With({{5, "0.0"}, {14, "1."}, {25, "1."}, {27, "1.5"}}));
  Write_File(dir.path() / "clinp.txt", Four_Points);
  const Program_Result run = Run_Program(dir.path(), "F2-ON-15KT_TW\n\n");
  ASSERT_EQ(run.exit_status, 0) << run.errors;

  const fs::path tour = dir.path() / "TLfly_F2-ON-15KT_TW.kml";
  const std::string expected =
      Crlf_Lines({Head_Lines_1_To_3[0], Head_Lines_1_To_3[1], Head_Lines_1_To_3[2]}) +
      Name_Line("TLfly_F2-ON-15KT_TW.kml", 77) + Away_Camera("2286.00000") +
      Start_Camera("  91.44000", "  0.00") +
      Row_Flight("      <gx:duration>           3</gx:duration>", "-122.40000", " 137.16000",
                 "-20.00", " 95.50") +
      Row_Flight("      <gx:duration> 0.5</gx:duration>", "-122.30000", " 182.87999", "  5.00",
                 " 80.25") +
      Row_Flight("      <gx:duration>           0</gx:duration>", "-122.20000", " 228.59999",
                 "  0.00", "359.99") +
      Tail;
  EXPECT_EQ(Read_File(tour), expected);
  EXPECT_TRUE(Is_Well_Formed_XML(tour));
}

// One GROSS point: the head, the two cameras and the tail, 46 lines.  With
// reference zero 100 the away camera is at 1554.47998 m in single
// precision.  The name's "&", "<" and ">" are written as entities, so the
// document stays well-formed; the blanks after the name are those of the
// 100-character name (16 characters of it are used).
TEST_F(Tour_End_To_End, OnePointGivesTheTwoCamerasAloneAndTheNameIsEscaped) {
  Write_File(dir.path() / "Input_Options.txt",
             Example_Options_With({{5, "100.0"}, {14, "1."}, {25, "1."}, {27, "1."}}));
  Write_File(dir.path() / "clinp.txt",
             " 1, 200, 0, 47.5, -122.5, 90, 0, 150, 160, 9E20, 9E20, 9E20, 9E20, 0\r\n");
  const Program_Result run = Run_Program(dir.path(), "a&b<c>\n\n");
  ASSERT_EQ(run.exit_status, 0) << run.errors;

  const fs::path tour = dir.path() / "TLfly_a&b<c>.kml";
  const std::string expected =
      Crlf_Lines({Head_Lines_1_To_3[0], Head_Lines_1_To_3[1], Head_Lines_1_To_3[2]}) +
      Name_Line("TLfly_a&amp;b&lt;c&gt;.kml", 84) + Away_Camera("1554.47998") +
      Start_Camera("  91.44000", "  0.00") + Tail;
  EXPECT_EQ(Read_File(tour), expected);
  EXPECT_EQ(Lines_Of(expected).size(), 46u);
  EXPECT_TRUE(Is_Well_Formed_XML(tour));
}

// ---------------------------------------------------------------------------
// The writer in-process, on a path filled by hand.
// ---------------------------------------------------------------------------
class Tour_Writer : public ::testing::Test {
 protected:
  void SetUp() override {
    text_records_testing::Use_Memory_Console("");
    Clear_Path_Tables();
  }
  void TearDown() override { Close_All_Files(); }

  // Writes the tour of GRS_Path rows 1 to `count` with bank applied and
  // returns its lines; the file is checked for well-formed XML.
  std::vector<std::string> Tour_Lines(std::int32_t count) {
    Open_Text_File(11, "TLfly_x.kml", false);
    Fixed_Text<100> KML_File_Name("TLplot_x.kml");
    Write_KML_Fly(11, 47.5f, -122.5f, 0.0f, GRS_Path, count, 90.0f, 1.0f, true, KML_File_Name,
                  Fixed_Text<80>("x"), 1);
    EXPECT_EQ(KML_File_Name.whole(), Fixed_Text<100>("TLfly_x.kml").whole());
    EXPECT_EQ(Close_All_Files(), 0);
    EXPECT_TRUE(Is_Well_Formed_XML(dir.path() / "TLfly_x.kml"));
    return Lines_Of(Read_File(dir.path() / "TLfly_x.kml"));
  }

  Temp_Dir dir;
};

// With bank, a time step or bank angle without a whole-second or 32-bit
// step shows what the value is, as the fields of the tour show any such
// value: "NaN", the infinity words (Inf in a roll's 6 columns) or
// asterisks.  The limits of the 32-bit forms are exact.  The start camera
// rolls by the first bank angle itself, not stepped (3.7 gives -3.70).
TEST_F(Tour_Writer, BankedValuesBeyondThirtyTwoBitIntegersShowWhatTheyAre) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    float step, bank;
    const char* duration_field;  // between "<gx:duration>" and its end tag
    const char* roll_field;
  } cases[] = {
      {nan, nan, "         NaN", "   NaN"},
      {inf, inf, "    Infinity", "  -Inf"},
      {-inf, -inf, "   -Infinity", "   Inf"},
      {3.0e9f, 2.0e10f, "************", "******"},
      {-3.0e9f, -2.0e10f, "************", "******"},
      // The widest values that still fit: -2^31 s, 2^31 - 128 s (the float
      // below 2^31), a bank step of 5 * 429496704.
      {-2147483648.0f, 2147483520.0f, " -2147483648", "******"},
      {2147483520.0f, -4.5f, "  2147483520", "  0.00"},
      {0.25f, 9.99f, "           1", " -5.00"},
      {-0.0f, -25.0f, nullptr, " 25.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.step << " s, bank " << c.bank);
    GRS_Path.at(1, path_column::Time) = 0.0f;
    GRS_Path.at(1, path_column::Bank_Angle) = 3.7f;
    GRS_Path.at(2, path_column::Time) = c.step;
    GRS_Path.at(2, path_column::Bank_Angle) = c.bank;
    const std::vector<std::string> lines = Tour_Lines(2);
    ASSERT_EQ(lines.size(), 60u);
    const std::string duration = c.duration_field == nullptr
                                     ? "      <gx:duration> 0.5</gx:duration>"
                                     : std::string("      <gx:duration>") + c.duration_field +
                                           "</gx:duration>";
    EXPECT_EQ(lines[34], "        <roll> -3.70</roll>");
    EXPECT_EQ(lines[43], duration);
    EXPECT_EQ(lines[50], std::string("        <roll>") + c.roll_field + "</roll>");
    SetUp();
  }
}

// The tour opens the scratch file as the plot writer does and converts no
// number through it: an existing one keeps its line, a missing one is
// created empty.
TEST_F(Tour_Writer, TheScratchFileIsOpenedAndLeftAsItWas) {
  Write_File(dir.path() / "SCRATCH_PAD", "   91.440\r\n");
  Tour_Lines(3);
  EXPECT_EQ(Read_File(dir.path() / "SCRATCH_PAD"), "   91.440\r\n");

  SetUp();
  fs::remove(dir.path() / "SCRATCH_PAD");
  Tour_Lines(1);
  EXPECT_TRUE(fs::exists(dir.path() / "SCRATCH_PAD"));
  EXPECT_EQ(Read_File(dir.path() / "SCRATCH_PAD"), "");
}

// Ten times the rows cost hardly more allocations: only the growth of the
// file's own buffer, never one per row or per number.
TEST_F(Tour_Writer, TheWriterAllocatesNothingPerRow) {
  const auto allocations_for = [&](std::int32_t rows) {
    SetUp();
    for (std::int32_t r = 1; r <= rows; ++r) {
      GRS_Path.at(r, path_column::Height) = static_cast<float>(r);
      GRS_Path.at(r, path_column::Time) = 0.5f * static_cast<float>(r);
      GRS_Path.at(r, path_column::Bank_Angle) = 12.0f;
    }
    Open_Text_File(11, "TLfly_x.kml", false);
    Fixed_Text<100> KML_File_Name;
    const std::size_t before = Allocation_Count();
    Write_KML_Fly(11, 47.5f, -122.5f, 0.0f, GRS_Path, rows, 90.0f, 1.0f, true, KML_File_Name,
                  Fixed_Text<80>("x"), 1);
    const std::size_t used = Allocation_Count() - before;
    Close_All_Files();
    return used;
  };
  const std::size_t small = allocations_for(200);
  const std::size_t large = allocations_for(2000);  // 25200 lines more
  EXPECT_LE(large, small + 64) << small << " allocations for 200 rows";
}

}  // namespace
