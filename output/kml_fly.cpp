// The KML tour file TLfly_{name}.kml: a KML 2.2 document whose root holds
// one gx:Tour.  The tour looks down on the start of the path from 5000 ft
// above the reference zero, flies a camera to the first GROSS point and then
// from point to point along the GROSS path, each camera looking level along
// the point's true heading, rolled with its bank angle when asked.
#include "output/kml_fly.hpp"

#include <cmath>
#include <string_view>

#include "output/kml_name.hpp"
#include "records/text_records.hpp"

namespace {

// The scratch file of the plot writer's number texts.  The tour converts no
// number through it but opens it as the plot writer does.
constexpr int Scratch_Pad_Unit = 16;

// Feet to metres, the single-precision constant nearest to 0.3048.
constexpr float Metres_Per_Foot = 0.3048f;

// Bank_Roll_Step: the bank angle stepped toward zero to a whole multiple of
// 5 degrees.
//
// Given: bank, a GROSS row's signed bank angle (degrees).
// Returns: bank / 5 truncated toward zero to a 32-bit integer, times 5, as
//          a single-precision value: never larger in magnitude than the bank
//          angle (24.9 gives 20, 25.0 gives 25, -7.5 gives -5, 4.9 gives 0).
// Notes: a NaN, an infinity, or a bank angle whose step does not fit a
//        32-bit integer (beyond about 2.1E9 degrees) has no integer step.
//        The step is then kept in single precision, truncf(bank / 5) * 5,
//        which is what the integer form gives wherever it exists: the roll
//        field then shows "NaN", "Inf" or asterisks, as it does for the
//        start camera's roll of such a bank angle.
float Bank_Roll_Step(float bank) {
  const float fifths = bank / 5.0f;
  // 429496704 is the largest single-precision value whose five-fold still
  // fits a 32-bit integer; a NaN fails the test.
  if (std::fabs(fifths) <= 429496704.0f)
    return static_cast<float>(static_cast<std::int32_t>(fifths) * 5);
  return std::trunc(fifths) * 5.0f;
}

// Write_Duration_Line: the duration line of a row camera's flight.
//
// Given: unit, the tour file; step, the row's time minus the previous row's
//        (s); Apply_Bank_Angle.
// Writes: without bank, the step as fixed 10.5.  With bank, the step
//         rounded up to whole seconds (truncated toward zero, plus one when
//         a fraction was cut: 2.1 gives 3, -1.5 gives 0) as a 12-column
//         integer, or the fixed text of 0.5 s for a step of exactly zero.
// Notes: with bank, a step that is NaN or infinite, or whose whole seconds
//        do not fit a 32-bit integer, has no whole-second value: its field
//        holds "NaN", "Infinity" or "-Infinity" (right-justified in the same
//        12 columns, as the step field without bank shows such a value), or
//        12 asterisks for a finite step too large for the integer field.
void Write_Duration_Line(int unit, float step, bool Apply_Bank_Angle) {
  if (!Apply_Bank_Angle) {
    Output_Record(unit).text("      <gx:duration>").fixed(step, 10, 5)
        .text("</gx:duration>").write();
    return;
  }
  // A repeated time (either sign of zero): half a second.
  if (step == 0.0f) {
    Output_Record(unit).text("      <gx:duration> 0.5</gx:duration>").write();
    return;
  }
  Output_Record record(unit);
  record.text("      <gx:duration>");
  if (!std::isfinite(step)) {
    record.fixed(step, 12, 0);  // the formatter's words for NaN and the infinities
  } else if (step >= -2147483648.0f && step < 2147483648.0f) {
    // Within 32-bit integers (2^31 is exact in single precision).  A step
    // with a fraction is below 2^23, so the added second cannot overflow.
    std::int32_t seconds = static_cast<std::int32_t>(step);
    if (step - static_cast<float>(seconds) != 0.0f) seconds += 1;
    record.integer(seconds);
  } else {
    record.text("************");
  }
  record.text("</gx:duration>").write();
}

// Write_Level_Camera_Tail: the lines after the position of a camera that
// looks level along the path (the start and row cameras): altitude mode,
// roll and heading (degrees, fixed 6.2), tilt 90, and the end tags of the
// camera and of its flight.
void Write_Level_Camera_Tail(int unit, float roll, float heading) {
  Output_Record(unit).text("        <altitudeMode>absolute</altitudeMode>").write();
  Output_Record(unit).text("        <roll>").fixed(roll, 6, 2).text("</roll>").write();
  Output_Record(unit).text("        <tilt>90</tilt>").write();
  Output_Record(unit).text("        <heading>").fixed(heading, 6, 2).text("</heading>").write();
  Output_Record(unit).text("      </Camera>").write();
  Output_Record(unit).text("    </gx:FlyTo>").write();
}

// Write_Position: a camera's longitude, latitude and altitude lines, each
// indented by `indent` (8 blanks, or 6 for the start camera).
void Write_Position(int unit, std::string_view indent, float longitude, float latitude,
                    float altitude) {
  Output_Record(unit).text(indent).text("<longitude>").fixed(longitude, 10, 5)
      .text("</longitude>").write();
  Output_Record(unit).text(indent).text("<latitude>").fixed(latitude, 10, 5)
      .text("</latitude>").write();
  Output_Record(unit).text(indent).text("<altitude>").fixed(altitude, 10, 5)
      .text("</altitude>").write();
}

}  // namespace

// Write_KML_Fly: writes the whole tour file.
//
// Given: KML_Fly_Unit, the open tour file (file number 11); the first GROSS
//        point's latitude and longitude (degrees); RefZero_Elevation (ft,
//        added to every camera height); GRS_Path rows 1 to GRS_Count
//        (height ft, latitude, longitude, heading degrees, time s, bank
//        angle degrees); GRS_First_Heading (degrees);
//        GEarth_Elevation_Exaggeration (factor on every camera altitude);
//        Apply_Bank_Angle; the run name and its length.
// Sets: KML_File_Name, to the tour's name, written whole as the tour name.
// Writes: 46 lines for one GROSS row, 14 more for each further row; every
//         line through Output_Record, every number straight into its line.
// Notes: camera altitudes are in metres, computed in single precision in
//        the order written below; the start camera's form and the row form
//        differ in their last digits (91.44000 against 91.43999 for 200 ft
//        with exaggeration 1.5).
void Write_KML_Fly(std::int32_t KML_Fly_Unit, float GRS_First_Lat, float GRS_First_Long,
                   float RefZero_Elevation, const Path_Table& GRS, std::int32_t GRS_Count,
                   float GRS_First_Heading, float GEarth_Elevation_Exaggeration,
                   bool Apply_Bank_Angle, Fixed_Text<100>& KML_File_Name,
                   const Fixed_Text<80>& Run_Name, std::int32_t Run_Name_Length) {
  using namespace path_column;
  const int unit = KML_Fly_Unit;

  // The plot writer has opened the scratch file already; opening it again
  // leaves it open and unchanged.
  Open_Text_File(Scratch_Pad_Unit, "SCRATCH_PAD", false);

  // Head.
  Output_Record(unit).text("<?xml version=\"1.0\" encoding=\"UTF-8\"?>").write();
  Output_Record(unit)
      .text("<kml xmlns=\"http://www.opengis.net/kml/2.2\"")
      .text(" xmlns:gx=\"http://www.google.com/kml/ext/2.2\"")
      .text(" xmlns:kml=\"http://www.opengis.net/kml/2.2\"")
      .text(" xmlns:atom=\"http://www.w3.org/2005/Atom\">")
      .write();
  Output_Record(unit).text("<gx:Tour>").write();
  Set_KML_File_Name("TLfly_", Run_Name, Run_Name_Length, KML_File_Name);
  Write_KML_Name_Line(unit, KML_File_Name);
  Output_Record(unit).text("  <visibility>0</visibility>").write();
  Output_Record(unit).text("  <gx:Playlist>").write();

  // Away camera: 5000 ft above the reference zero over the first point,
  // looking straight down.  The line between the blank lines is character
  // content of the playlist, not a comment.
  const float away_altitude =
      ((5000.0f + RefZero_Elevation) * Metres_Per_Foot) * GEarth_Elevation_Exaggeration;
  Write_Empty_Line(unit);
  Output_Record(unit).text("   INITIAL POSITION FROM AWAY").write();
  Write_Empty_Line(unit);
  Output_Record(unit).text("    <gx:FlyTo>").write();
  Output_Record(unit).text("      <gx:flyToMode>bounce</gx:flyToMode>").write();
  Output_Record(unit).text("      <Camera>").write();
  Write_Position(unit, "        ", GRS_First_Long, GRS_First_Lat, away_altitude);
  Output_Record(unit).text("        <altitudeMode>absolute</altitudeMode>").write();
  Output_Record(unit).text("        <roll>0</roll>").write();
  Output_Record(unit).text("        <tilt>0</tilt>").write();
  Output_Record(unit).text("        <heading>").fixed(GRS_First_Heading, 6, 2)
      .text("</heading>").write();
  Output_Record(unit).text("      </Camera>").write();
  Output_Record(unit).text("    </gx:FlyTo>").write();
  Output_Record(unit).text("    <gx:Wait><gx:duration>2</gx:duration>").write();
  Output_Record(unit).text("</gx:Wait>").write();

  // Start camera at GROSS row 1, rolled with the bank angle itself (not
  // stepped).  Its position lines are indented by 6 blanks, not 8.
  const float start_altitude = ((RefZero_Elevation + GRS.at(1, Height)) * Metres_Per_Foot) *
                               GEarth_Elevation_Exaggeration;
  const float start_roll = Apply_Bank_Angle ? 0.0f - GRS.at(1, Bank_Angle) : 0.0f;
  Write_Empty_Line(unit);
  Output_Record(unit).text("   GROSS path initial position").write();
  Write_Empty_Line(unit);
  Output_Record(unit).text("    <gx:FlyTo>").write();
  Output_Record(unit).text("      <gx:duration>10</gx:duration>").write();
  Output_Record(unit).text("      <gx:flyToMode>bounce</gx:flyToMode>").write();
  Output_Record(unit).text("      <Camera>").write();
  Write_Position(unit, "      ", GRS.at(1, Longitude), GRS.at(1, Latitude), start_altitude);
  Write_Level_Camera_Tail(unit, start_roll, GRS.at(1, Heading));
  Output_Record(unit).text("    <gx:Wait><gx:duration>1</gx:duration>").write();
  Output_Record(unit).text("</gx:Wait>").write();

  // One smooth flight to each further GROSS row.  The row form multiplies
  // the two factors first.
  const float altitude_factor = GEarth_Elevation_Exaggeration * Metres_Per_Foot;
  const std::int32_t last_row = GRS_Count < Max_Rows ? GRS_Count : Max_Rows;
  for (std::int32_t j = 2; j <= last_row; ++j) {
    const float altitude = altitude_factor * (RefZero_Elevation + GRS.at(j, Height));
    const float roll = Apply_Bank_Angle ? -Bank_Roll_Step(GRS.at(j, Bank_Angle)) : 0.0f;
    Write_Empty_Line(unit);
    Output_Record(unit).text("    <gx:FlyTo>").write();
    Write_Duration_Line(unit, GRS.at(j, Time) - GRS.at(j - 1, Time), Apply_Bank_Angle);
    Output_Record(unit).text("      <gx:flyToMode>smooth</gx:flyToMode>").write();
    Output_Record(unit).text("      <Camera>").write();
    Write_Position(unit, "        ", GRS.at(j, Longitude), GRS.at(j, Latitude), altitude);
    Write_Level_Camera_Tail(unit, roll, GRS.at(j, Heading));
  }

  // Tail.
  Output_Record(unit).text("    <gx:Wait><gx:duration>1</gx:duration>").write();
  Output_Record(unit).text("</gx:Wait>").write();
  Output_Record(unit).text("</gx:Playlist>").write();
  Output_Record(unit).text("</gx:Tour>").write();
  Output_Record(unit).text("</kml>").write();
}
