// The plot file, written in-process from small hand-filled tables and
// compared whole with the text worked out from its rules: the document
// frame, the line placemarks, the clearance polygons, the level-flight end
// lines, the OAA edge-line folder per OAA type, and the scratch-pad number
// text with what it leaves in SCRATCH_PAD.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "output/kml_clearance.hpp"
#include "output/kml_name.hpp"
#include "output/kml_placemark.hpp"
#include "output/kml_plot.hpp"
#include "records/text_records.hpp"
#include "tests/allocation_count.hpp"
#include "tests/kml_expected.hpp"
#include "tests/test_support.hpp"

namespace {

using namespace kml_expected;

// The document's view and name for the tables below: the first GROSS point
// at -122.30912, 47.44898, heading 5; run name ABC, whose name lines are
// 115 characters: TLplot_ABC.kml and 86 blanks between the tags.
const std::string ABC_Name_Line = Name_Line("TLplot_ABC.kml", 14);

std::string Document_Head(const std::vector<std::string>& gross,
                          const std::vector<std::string>& net) {
  return kml_expected::Document_Head("-122.30912", "  47.44898", "  5.00", ABC_Name_Line,
                                     gross, net);
}
std::string OAA_Head(const std::vector<std::string>& left, const std::vector<std::string>& right) {
  return kml_expected::OAA_Head(ABC_Name_Line, left, right);
}

// ---------------------------------------------------------------------------
// The tables of the document tests.
// ---------------------------------------------------------------------------
constexpr float Clearance = 35.0f;

// NET rows 1 to 3 (RefZero 50 ft): the rules' examples -122.30912, 47.44898
// at 100 ft above sea level; 8.55, 47.5 at 0 ft; a longitude too wide.
void Fill_Net() {
  const float rows[3][3] = {{-122.30912f, 47.44898f, 50.0f},
                            {8.55f, 47.5f, -50.0f},
                            {-1234.5f, -12.25f, 950.0f}};
  for (int r = 1; r <= 3; ++r) {
    NET_Path.at(r, path_column::Longitude) = rows[r - 1][0];
    NET_Path.at(r, path_column::Latitude) = rows[r - 1][1];
    NET_Path.at(r, path_column::Height) = rows[r - 1][2];
  }
}
const std::vector<std::string> Net_Points = {"-122.30912,47.44898,30.480",
                                             "8.55000,47.50000,0.000",
                                             "**********,-12.25000,304.800"};

// OAA_Boundary rows 1 to 7: altitudes 100, 200, 300, 300, 300, 400, 400 ft
// (a climb, a level stretch, a climb), row 6 without left data, row 7
// without right data.
void Fill_Boundary() {
  const float rows[7][6] = {
      {10.0f, 47.0f, 0.0f, 47.5f, 10.5f, 100.0f},
      {11.0f, 47.0f, 1000.0f, 47.5f, 11.5f, 200.0f},
      {12.0f, 47.0f, 2000.0f, 47.5f, 12.5f, 300.0f},
      {13.0f, 47.0f, 3000.0f, 47.5f, 13.5f, 300.0f},
      {14.0f, 47.0f, 4000.0f, 47.5f, 14.5f, 300.0f},
      {No_Data_Value, No_Data_Value, 5000.0f, 47.5f, 15.5f, 400.0f},
      {16.0f, 47.0f, 6000.0f, No_Data_Value, No_Data_Value, 400.0f},
  };
  for (int r = 1; r <= 7; ++r)
    for (int c = 1; c <= 6; ++c) OAA_Boundary.at(r, c) = rows[r - 1][c - 1];
}

// The boundary lines: row 6 left out on the left, row 7 on the right;
// altitudes in metres without the clearance.
const std::vector<std::string> Left_Points = {
    "10.00000,47.00000,30.480", "11.00000,47.00000,60.960", "12.00000,47.00000,91.440",
    "13.00000,47.00000,91.440", "14.00000,47.00000,91.440", "16.00000,47.00000,121.920"};
const std::vector<std::string> Right_Points = {
    "10.50000,47.50000,30.480", "11.50000,47.50000,60.960", "12.50000,47.50000,91.440",
    "13.50000,47.50000,91.440", "14.50000,47.50000,91.440", "15.50000,47.50000,121.920"};

// Steps 1 to 5 (step 6 starts at the no-data row 6 and is left out); the
// clearance altitudes of 100, 200, 300 and 400 ft are 19.812, 50.292,
// 80.772 and 111.252 m.
std::string Boundary_Steps(int first_step = 1) {
  const auto ring = [](int p, std::string_view alt_p, std::string_view alt_q) {
    const std::string lp = std::to_string(10 + p - 1) + ".00000,47.00000,";
    const std::string lq = std::to_string(10 + p) + ".00000,47.00000,";
    const std::string rq = std::to_string(10 + p) + ".50000,47.50000,";
    const std::string rp = std::to_string(10 + p - 1) + ".50000,47.50000,";
    return std::vector<std::string>{lp + std::string(alt_p), lq + std::string(alt_q),
                                    rq + std::string(alt_q), rp + std::string(alt_p),
                                    lp + std::string(alt_p)};
  };
  std::vector<std::string> step5 = ring(5, "80.772", "111.252");
  step5[1] = "**********,*********,111.252";  // row 6's left point has no data
  const std::string steps[] = {Step("1", ring(1, "19.812", "50.292")),
                               Step("2", ring(2, "50.292", "80.772")),
                               Step("3", ring(3, "80.772", "80.772")),
                               Step("4", ring(4, "80.772", "80.772")), Step("5", step5)};
  std::string text;
  for (int k = first_step; k <= 5; ++k) text += steps[k - 1];
  return text;
}

// Level flight: a climb levels off at row 3, level flight ends in a climb at
// row 5; row 6 has no data.
const std::string Boundary_Level_Lines =
    Level_End_Line("12.00000,47.00000,80.772", "12.50000,47.50000,80.772") +
    Level_End_Line("14.00000,47.00000,80.772", "14.50000,47.50000,80.772");

// SPLAY_Segments rows 1 to 3: column c of row r holds c + r/4, column 1
// (altitude) 1000 r ft.
void Fill_Splay() {
  for (int r = 1; r <= 3; ++r) {
    SPLAY_Segments.at(r, 1) = 1000.0f * static_cast<float>(r);
    for (int c = 2; c <= 13; ++c)
      SPLAY_Segments.at(r, c) = static_cast<float>(c) + 0.25f * static_cast<float>(r);
  }
}

// The edge line of SPLAY columns (lon, lat) over rows first to last.
std::vector<std::string> Splay_Points(int lon, int lat, int first, int last) {
  const char* const quarter[] = {"00000", "25000", "50000", "75000"};
  const char* const metres[] = {"", "304.800", "609.600", "914.400"};
  std::vector<std::string> points;
  for (int r = first; r <= last; ++r)
    points.push_back(std::to_string(lon) + "." + quarter[r] + "," + std::to_string(lat) + "." +
                     quarter[r] + "," + metres[r]);
  return points;
}

class KML_Plot : public ::testing::Test {
 protected:
  void SetUp() override {
    text_records_testing::Use_Memory_Console("");
    Clear_Path_Tables();
  }
  void TearDown() override {
    Close_All_Files();
    Clear_Path_Tables();
  }

  struct Flags {
    bool ac120_91, faa300, icao, bcop;
  };
  struct Counts {
    std::int32_t grs, net, n300, n3000, i3000_prev, i3000, start, oaa;
  };

  // Runs the writer on unit 10 (TLplot_ABC.kml, left longer by an earlier
  // run) and returns the file.
  std::string Write(Flags f, Counts n) {
    Write_File(dir.path() / "TLplot_ABC.kml", std::string(100000, 'x') + "\r\n");
    Open_Text_File(10, "TLplot_ABC.kml", false);
    Fixed_Text<100> kml_file_name("TLfly_ABC.kml");
    const Fixed_Text<80> run_name("ABC");
    Write_KML_Plot(10, 47.44898f, -122.30912f, 50.0f, Clearance, GRS_Path, NET_Path,
                   SPLAY_Segments, n.grs, n.net, f.ac120_91, f.faa300, f.icao, f.bcop, n.n300,
                   n.n3000, n.i3000_prev, n.i3000, OAA_Boundary, n.start, n.oaa, 5.0f,
                   kml_file_name, run_name, 3);
    EXPECT_EQ(kml_file_name.whole(), Fixed_Text<100>("TLplot_ABC.kml").whole());
    EXPECT_EQ(Close_All_Files(), 0);
    return Read_File(dir.path() / "TLplot_ABC.kml");
  }

  Temp_Dir dir;
};

// ---------------------------------------------------------------------------
// The whole document per OAA type.
// ---------------------------------------------------------------------------
TEST_F(KML_Plot, TheWholeDocumentPerOaaType) {
  Fill_Net();
  Fill_Boundary();
  Fill_Splay();
  ASSERT_EQ(ABC_Name_Line.size(), 115u);
  const std::string head = Document_Head({}, Net_Points);  // GRS_Count 0: empty element
  const std::string oaa = OAA_Head(Left_Points, Right_Points) + Polygon_Section(Boundary_Steps()) +
                          Level_Section(Boundary_Level_Lines);

  const struct {
    const char* what;
    Flags flags;
    Counts counts;
    std::string expected;
    const char* scratch_pad;  // the last altitude field written
  } cases[] = {
      // AC 120-91: 300 ft lines rows 1-1, growing rows 1-2 (N300 < NET_Count),
      // 3000 ft lines rows 2-3.
      {"AC 120-91",
       {true, false, false, false},
       {0, 3, 1, 2, 2, 2, 1, 7},
       head + oaa +
           Segments_Folder(
               Edge("AC120-91_SPLAY_300ft_LEFT.kml", "804080ff", Splay_Points(9, 8, 1, 1)) +
               Edge("AC120-91_SPLAY_300ft_RIGHT.kml", "804080ff", Splay_Points(7, 6, 1, 1)) +
               Edge("AC120-91_SPLAY_Growing_LEFT.kml", "804080ff", Splay_Points(5, 4, 1, 2)) +
               Edge("AC120-91_SPLAY_Growing_RIGHT.kml", "804080ff", Splay_Points(3, 2, 1, 2)) +
               Edge("AC120-91_SPLAY_3000ft_LEFT.kml", "504080ff", Splay_Points(13, 12, 2, 3)) +
               Edge("AC120-91_SPLAY_3000ft_RIGHT.kml", "804080ff", Splay_Points(11, 10, 2, 3))) +
           Document_End,
       "  914.400\r\n"},
      // AC 120-91 wholly inside the 300 ft strip (N300 = NET_Count): only
      // the 300 ft lines.
      {"AC 120-91 inside 300 ft",
       {true, false, false, false},
       {0, 3, 3, 0, 0, 3, 1, 7},
       head + oaa +
           Segments_Folder(
               Edge("AC120-91_SPLAY_300ft_LEFT.kml", "804080ff", Splay_Points(9, 8, 1, 3)) +
               Edge("AC120-91_SPLAY_300ft_RIGHT.kml", "804080ff", Splay_Points(7, 6, 1, 3))) +
           Document_End,
       "  914.400\r\n"},
      // AC 120-91 from row 2: the boundary lines, the steps (from step_2)
      // and the search start there, and so do the 300 ft and growing lines.
      {"AC 120-91 from row 2",
       {true, false, false, false},
       {0, 3, 1, 0, 0, 3, 2, 7},
       head +
           OAA_Head({Left_Points.begin() + 1, Left_Points.end()},
                    {Right_Points.begin() + 1, Right_Points.end()}) +
           Polygon_Section(Boundary_Steps(2)) + Level_Section(Boundary_Level_Lines) +
           Segments_Folder(
               Edge("AC120-91_SPLAY_300ft_LEFT.kml", "804080ff", Splay_Points(9, 8, 2, 2)) +
               Edge("AC120-91_SPLAY_300ft_RIGHT.kml", "804080ff", Splay_Points(7, 6, 2, 2)) +
               Edge("AC120-91_SPLAY_Growing_LEFT.kml", "804080ff", Splay_Points(5, 4, 2, 3)) +
               Edge("AC120-91_SPLAY_Growing_RIGHT.kml", "804080ff", Splay_Points(3, 2, 2, 3))) +
           Document_End,
       "  914.400\r\n"},
      // ICAO: no 300 ft lines; the first row beyond 3000 ft is row 1
      // (I3000_Prev 0): the 3000 ft lines start at row 1.
      {"ICAO",
       {false, false, true, false},
       {0, 3, 0, 1, 0, 3, 1, 7},
       head + oaa +
           Segments_Folder(
               Edge("AC120-91_SPLAY_Growing_LEFT.kml", "804080ff", Splay_Points(5, 4, 1, 3)) +
               Edge("AC120-91_SPLAY_Growing_RIGHT.kml", "804080ff", Splay_Points(3, 2, 1, 3)) +
               Edge("AC120-91_SPLAY_3000ft_LEFT.kml", "504080ff", Splay_Points(13, 12, 1, 3)) +
               Edge("AC120-91_SPLAY_3000ft_RIGHT.kml", "804080ff", Splay_Points(11, 10, 1, 3))) +
           Document_End,
       "  914.400\r\n"},
      // FAA 300ft: the 300 ft lines over every row from the OAA start.
      {"FAA 300ft",
       {false, true, false, false},
       {0, 3, 3, 0, 0, 3, 1, 7},
       head + oaa +
           Segments_Folder(
               Edge("AC120-91_SPLAY_300ft_LEFT.kml", "804080ff", Splay_Points(9, 8, 1, 3)) +
               Edge("AC120-91_SPLAY_300ft_RIGHT.kml", "804080ff", Splay_Points(7, 6, 1, 3))) +
           Document_End,
       "  914.400\r\n"},
      // The splay from the input: no edge-line folder; the last number is
      // the altitude of the level-end line of row 5.
      {"splay from the input",
       {false, false, false, true},
       {0, 3, 3, 1, 2, 2, 1, 7},
       head + oaa + Document_End,
       "   80.772\r\n"},
      // No OAA type: the closing lines follow the Paths folder.
      {"no OAA type", {false, false, false, false}, {0, 3, 3, 1, 2, 2, 1, 7}, head + Document_End,
       "  304.800\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Write(c.flags, c.counts), c.expected);
    EXPECT_EQ(Read_File(dir.path() / "SCRATCH_PAD"), c.scratch_pad);
  }
}

// Ten times the rows cost hardly more allocations: only the growth of the
// file's own buffer, never one per row or per number.
TEST_F(KML_Plot, TheWriterAllocatesNothingPerRowOrPerNumber) {
  const auto allocations_for = [&](std::int32_t rows) {
    Clear_Path_Tables();
    for (std::int32_t r = 1; r <= rows; ++r) {
      const float x = static_cast<float>(r);
      GRS_Path.at(r, path_column::Height) = x;
      GRS_Path.at(r, path_column::TrkDist) = 100.0f * x;
      NET_Path.at(r, path_column::Height) = x;
      for (int c = 1; c <= 6; ++c) OAA_Boundary.at(r, c) = c == 6 ? x : 100.0f * x;
      for (int c = 1; c <= 13; ++c) SPLAY_Segments.at(r, c) = x;
    }
    text_records_testing::Use_Memory_Console("");
    Open_Text_File(10, "TLplot_ABC.kml", false);
    Fixed_Text<100> kml_file_name;
    const Fixed_Text<80> run_name("ABC");
    const std::size_t before = Allocation_Count();
    Write_KML_Plot(10, 47.0f, 10.0f, 0.0f, 35.0f, GRS_Path, NET_Path, SPLAY_Segments, rows,
                   rows, true, false, false, false, 2, rows - 5, 4, 5, OAA_Boundary, 1, rows,
                   90.0f, kml_file_name, run_name, 3);
    const std::size_t used = Allocation_Count() - before;
    Close_All_Files();
    return used;
  };
  const std::size_t small = allocations_for(200);
  const std::size_t large = allocations_for(2000);  // about 50000 numbers more
  EXPECT_LE(large, small + 64) << small << " allocations for 200 rows";
}

// ---------------------------------------------------------------------------
// The number text through the scratch pad.
// ---------------------------------------------------------------------------
TEST_F(KML_Plot, NumberTextsAreTheTrimmedFieldsAndTheScratchPadHoldsTheLastField) {
  // An earlier run's longer scratch pad is overwritten by the first conversion.
  Write_File(dir.path() / "SCRATCH_PAD", "earlier\r\nlines\r\n");
  Open_Scratch_Pad();
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    float value;
    int width, decimals;
    const char* text;
    const char* field;  // the scratch pad's one line
  } cases[] = {
      {-122.30912f, 10, 5, "-122.30912", "-122.30912"},
      {47.44898f, 9, 5, "47.44898", " 47.44898"},
      {8.55f, 10, 5, "8.55000", "   8.55000"},
      {47.5f, 9, 5, "47.50000", " 47.50000"},
      {0.0f, 9, 3, "0.000", "    0.000"},
      {12.5f, 9, 3, "12.500", "   12.500"},
      {-1234.5f, 10, 5, "**********", "**********"},
      {12345.678f, 10, 5, "**********", "**********"},
      {No_Data_Value, 9, 5, "*********", "*********"},
      {-0.004f, 9, 3, "-0.004", "   -0.004"},
      {std::nanf(""), 9, 3, "NaN", "      NaN"},
      {inf, 9, 3, "Infinity", " Infinity"},
      {-inf, 10, 5, "-Infinity", " -Infinity"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Fixed_Text<80> text("left from before");
    std::int32_t length = -1;
    Scratch_Pad_Number_Text(c.value, c.width, c.decimals, text, length);
    EXPECT_EQ(text.whole(), Fixed_Text<80>(c.text).whole());
    EXPECT_EQ(length, static_cast<std::int32_t>(std::string_view(c.text).size()));
    Close_All_Files();
    EXPECT_EQ(Read_File(dir.path() / "SCRATCH_PAD"), std::string(c.field) + "\r\n");
    text_records_testing::Use_Memory_Console("");
    Open_Scratch_Pad();
  }
}

TEST_F(KML_Plot, AScratchPadIsLeftAsItWasWhenNoNumberIsConverted) {
  Write_File(dir.path() / "SCRATCH_PAD", "earlier\r\n");
  // No GROSS or NET rows, an OAA without rows: every point list is empty.
  Write({false, false, false, true}, {0, 0, 0, 0, 0, 0, 1, 0});
  EXPECT_EQ(Read_File(dir.path() / "SCRATCH_PAD"), "earlier\r\n");
}

TEST_F(KML_Plot, ACoordinateLineIs93CharactersWithItsTwoCommas) {
  Open_Scratch_Pad();
  Open_Text_File(10, "line.txt", false);
  Coordinate_Line(10, -122.30912f, 47.44898f, 100.0f * Feet_To_Metres);
  Coordinate_Line(10, -1234.5f, 47.5f, 0.0f);
  Close_All_Files();
  const std::string first = "             -122.30912,47.44898,30.480" + std::string(54, ' ');
  const std::string second = "             **********,47.50000,0.000" + std::string(55, ' ');
  EXPECT_EQ(first.size(), 93u);
  EXPECT_EQ(second.size(), 93u);
  EXPECT_EQ(Read_File(dir.path() / "line.txt"), L(first) + L(second));
  EXPECT_EQ(Read_File(dir.path() / "SCRATCH_PAD"), "    0.000\r\n");
}

// ---------------------------------------------------------------------------
// The document name line.
// ---------------------------------------------------------------------------
TEST_F(KML_Plot, TheNameLineEscapesTheThreeMarkupCharactersOnly) {
  Open_Text_File(10, "name.txt", false);
  Fixed_Text<100> name;
  Set_KML_File_Name("TLplot_", Fixed_Text<80>("F2&F5<ON>\"'x"), 12, name);
  EXPECT_EQ(name.whole(), Fixed_Text<100>("TLplot_F2&F5<ON>\"'x.kml").whole());
  Write_KML_Name_Line(10, name);
  Set_KML_File_Name("TLplot_", Fixed_Text<80>("ABC"), 0, name);  // no run name
  Write_KML_Name_Line(10, name);
  Close_All_Files();
  EXPECT_EQ(Read_File(dir.path() / "name.txt"),
            L("  <name>TLplot_F2&amp;F5&lt;ON&gt;\"'x.kml" + std::string(77, ' ') + "</name>") +
                L("  <name>TLplot_.kml" + std::string(89, ' ') + "</name>"));
}

// ---------------------------------------------------------------------------
// Clearance polygons: the step numbers and their fields.
// ---------------------------------------------------------------------------
TEST_F(KML_Plot, StepNamesFollowTheirRowsWithTheirFieldWidths) {
  Open_Scratch_Pad();
  const std::vector<std::string> zero_ring(5, "0.00000,0.00000,0.000");
  const struct {
    std::int32_t start, count;
    std::string steps;
  } cases[] = {
      {9, 10, Step("9", zero_ring)},
      {98, 101, Step("98", zero_ring) + Step("99", zero_ring) + Step("  100", zero_ring)},
      {10099, 10100, Step("10099", zero_ring)},
      {5, 5, ""},  // OAA_Count equal to OAA_Start_Index: no step
      {5, 4, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    Open_Text_File(10, "steps.txt", false);
    Write_Clearance_Polygon_Section(10, OAA_Boundary, c.start, c.count, 0.0f);
    Close_All_Files();
    EXPECT_EQ(Read_File(dir.path() / "steps.txt"), Polygon_Section(c.steps));
    text_records_testing::Use_Memory_Console("");
    Open_Scratch_Pad();
  }
}

// ---------------------------------------------------------------------------
// Level flight: which rows get a line.
// ---------------------------------------------------------------------------
TEST_F(KML_Plot, TheLevelFlightSearchFindsWhereLevelFlightStartsOrEnds) {
  Open_Scratch_Pad();
  // Row r: left point (r, 40), right point (r.5, 41); clearance 0, so the
  // altitudes 100, 200, 300 ft are 30.480, 60.960, 91.440 m.
  const auto line_at = [](int r, std::string_view metres) {
    const std::string m(metres);
    return Level_End_Line(std::to_string(r) + ".00000,40.00000," + m,
                          std::to_string(r) + ".50000,41.00000," + m);
  };
  const struct {
    const char* what;
    std::vector<float> track, height;
    std::int32_t start;
    std::string lines;
  } cases[] = {
      {"climb levels off at 3, level ends in a climb at 5",
       {0, 1000, 2000, 3000, 4000, 5000}, {100, 200, 300, 300, 300, 400}, 1,
       line_at(3, "91.440") + line_at(5, "91.440")},
      {"descent levels off at 2", {0, 1000, 2000, 3000}, {300, 200, 200, 200}, 1,
       line_at(2, "60.960")},
      {"level ends in a descent at 2, which levels off at 3", {0, 1000, 2000, 3000},
       {200, 200, 100, 100}, 1, line_at(2, "60.960") + line_at(3, "30.480")},
      {"a climb straight into a descent, a steady climb", {0, 1000, 2000, 3000, 4000},
       {100, 200, 100, 200, 300}, 1, ""},
      {"three rows: no search", {0, 1000, 2000}, {100, 200, 200}, 1, ""},
      {"rows 1 and 4 serve only as neighbours", {0, 1000, 2000, 3000}, {100, 100, 100, 200}, 1,
       line_at(3, "30.480")},
      {"the search starts after the OAA start", {0, 1000, 2000, 3000, 4000},
       {100, 200, 200, 200, 200}, 3, ""},
      // Row 4 repeats row 3's distance: it gets no line and is passed over
      // as a row j, so row 3 compares with row 5.
      {"repeated track distance", {0, 1000, 2000, 2000, 3000}, {100, 200, 300, 999, 300}, 1,
       line_at(3, "91.440")},
      // Row 3 has no later row of greater distance: the search ends there,
      // and row 5, which would get a line, is never examined.
      {"no later row of greater distance ends the search", {0, 1000, 2000, 1500, 1600, 1700},
       {100, 100, 200, 200, 200, 300}, 1, line_at(2, "30.480")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Clear_Path_Tables();
    const int n = static_cast<int>(c.track.size());
    for (int r = 1; r <= n; ++r) {
      OAA_Boundary.at(r, 1) = static_cast<float>(r);
      OAA_Boundary.at(r, 2) = 40.0f;
      OAA_Boundary.at(r, 3) = c.track[static_cast<std::size_t>(r - 1)];
      OAA_Boundary.at(r, 4) = 41.0f;
      OAA_Boundary.at(r, 5) = static_cast<float>(r) + 0.5f;
      OAA_Boundary.at(r, 6) = c.height[static_cast<std::size_t>(r - 1)];
    }
    Open_Text_File(10, "level.txt", false);
    Write_Level_Flight_Section(10, OAA_Boundary, c.start, n, 0.0f);
    Close_All_Files();
    EXPECT_EQ(Read_File(dir.path() / "level.txt"), Level_Section(c.lines));
    text_records_testing::Use_Memory_Console("");
    Open_Scratch_Pad();
  }
}

}  // namespace
