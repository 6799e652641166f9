// Clearance polygons and level-flight end lines of the plot file.
#include "output/kml_clearance.hpp"

#include "output/kml_placemark.hpp"
#include "records/text_records.hpp"

namespace {

// OAA_Boundary columns.
using boundary_column::Altitude;
using boundary_column::Left_Lat;
using boundary_column::Left_Long;
using boundary_column::Right_Lat;
using boundary_column::Right_Long;
constexpr int Track_Distance = boundary_column::TrkDist;

// The first and last rows the two sections may touch: never before row 1
// nor past row 11000, whatever the counts say.
std::int32_t First_Row(std::int32_t OAA_Start_Index) {
  return OAA_Start_Index < 1 ? 1 : OAA_Start_Index;
}
std::int32_t Last_Row(std::int32_t OAA_Count) {
  return OAA_Count > Max_Rows ? Max_Rows : OAA_Count;
}

// Clearance altitude of row r in metres: the difference first, then the
// product.
float Clearance_Altitude(const Boundary_Table& Boundary, std::int32_t r,
                         float Obstacle_Clearance_from_NET) {
  return Point_Altitude(Altitude_Rule::Difference_In_Metres, Boundary.at(r, Altitude),
                        Obstacle_Clearance_from_NET);
}

void Left_Point(std::int32_t unit, const Boundary_Table& Boundary, std::int32_t r,
                float altitude_metres) {
  Coordinate_Line(unit, Boundary.at(r, Left_Long), Boundary.at(r, Left_Lat), altitude_metres);
}

void Right_Point(std::int32_t unit, const Boundary_Table& Boundary, std::int32_t r,
                 float altitude_metres) {
  Coordinate_Line(unit, Boundary.at(r, Right_Long), Boundary.at(r, Right_Lat),
                  altitude_metres);
}

// Width of the step number's integer field: 1 below 10, 2 below 100, else 5.
int Step_Number_Width(std::int32_t N) {
  if (N < 10) return 1;
  if (N < 100) return 2;
  return 5;
}

}  // namespace

void Write_Clearance_Polygon_Section(std::int32_t KML_Plot_Unit, const Boundary_Table& Boundary,
                                     std::int32_t OAA_Start_Index, std::int32_t OAA_Count,
                                     float Obstacle_Clearance_from_NET) {
  Output_Record(KML_Plot_Unit)
      .skip(7)
      .text("****  Polygon for Terrain Clearance  **** Start")
      .write();
  Output_Record(KML_Plot_Unit).text("\t<Folder>").write();
  Output_Record(KML_Plot_Unit).text("\t<name>OAA_Polygon</name>").write();

  const std::int32_t last = Last_Row(OAA_Count);
  for (std::int32_t k = First_Row(OAA_Start_Index) + 1; k <= last; ++k) {
    // A step that starts at a row without data is left out whole.
    if (Boundary.at(k - 1, Left_Lat) > No_Data_Threshold) continue;
    OAA_Polygon_Step(KML_Plot_Unit, Boundary, k - 1, k, Obstacle_Clearance_from_NET);
  }

  Output_Record(KML_Plot_Unit).text("\t</Folder>").write();
  Output_Record(KML_Plot_Unit)
      .skip(7)
      .text("****  Polygon for Terrain Clearance  **** End")
      .write();
}

void OAA_Polygon_Step(std::int32_t KML_Plot_Unit, const Boundary_Table& Boundary,
                      std::int32_t p, std::int32_t q, float Obstacle_Clearance_from_NET) {
  const std::int32_t unit = KML_Plot_Unit;
  Write_Empty_Line(unit);
  Output_Record(unit).text("\t<Placemark>").write();
  Output_Record(unit)
      .text("\t\t<name>step_")
      .integer(p, Step_Number_Width(p))
      .text("</name>")
      .write();
  Output_Record(unit).text("\t\t<description>terrain clearance</description>").write();
  Output_Record(unit).text("\t\t<styleUrl>#style_polygon</styleUrl>").write();
  Output_Record(unit).text("\t\t<Polygon>").write();
  Output_Record(unit).text("\t\t\t<tessellate>1</tessellate>").write();
  Output_Record(unit).text("\t\t\t<altitudeMode>absolute</altitudeMode>").write();
  Output_Record(unit).text("\t\t\t<outerBoundaryIs>").write();
  Output_Record(unit).text("\t\t\t   <LinearRing>").write();
  Output_Record(unit).text("\t\t\t      <coordinates>").write();

  // The ring: left p, left q, right q, right p, and left p again to close
  // it; each corner at its own row's clearance altitude, every number
  // converted afresh.
  Left_Point(unit, Boundary, p, Clearance_Altitude(Boundary, p, Obstacle_Clearance_from_NET));
  Left_Point(unit, Boundary, q, Clearance_Altitude(Boundary, q, Obstacle_Clearance_from_NET));
  Right_Point(unit, Boundary, q, Clearance_Altitude(Boundary, q, Obstacle_Clearance_from_NET));
  Right_Point(unit, Boundary, p, Clearance_Altitude(Boundary, p, Obstacle_Clearance_from_NET));
  Left_Point(unit, Boundary, p, Clearance_Altitude(Boundary, p, Obstacle_Clearance_from_NET));

  Output_Record(unit).text("\t\t\t      </coordinates>").write();
  Output_Record(unit).text("\t\t\t   </LinearRing>").write();
  Output_Record(unit).text("\t\t\t</outerBoundaryIs>").write();
  Output_Record(unit).text("\t\t</Polygon>").write();
  Output_Record(unit).text("\t</Placemark>").write();
}

void Write_Level_Flight_Section(std::int32_t KML_Plot_Unit, const Boundary_Table& Boundary,
                                std::int32_t OAA_Start_Index, std::int32_t OAA_Count,
                                float Obstacle_Clearance_from_NET) {
  Output_Record(KML_Plot_Unit).skip(7).text("****  Level Flight endpoint  **** Start").write();
  Output_Record(KML_Plot_Unit).text("\t<Folder>").write();
  Output_Record(KML_Plot_Unit).text("\t<name>LvL Flt Endpoints</name>").write();
  Level_Flight_Endpoint_Search(KML_Plot_Unit, Boundary, OAA_Start_Index, OAA_Count,
                               Obstacle_Clearance_from_NET);
  Output_Record(KML_Plot_Unit).text("\t</Folder>").write();
  Output_Record(KML_Plot_Unit).skip(7).text("****  Level Flight endpoint  **** End").write();
}

void Level_Flight_Endpoint_Search(std::int32_t KML_Plot_Unit, const Boundary_Table& Boundary,
                                  std::int32_t OAA_Start_Index, std::int32_t OAA_Count,
                                  float Obstacle_Clearance_from_NET) {
  // 1. Three rows or fewer: no line.
  const std::int32_t n = Last_Row(OAA_Count);
  if (OAA_Count <= 3) return;

  // 2. Rows s + 1 to n - 1; row s serves only as the row before, row n
  // only as a row j.
  for (std::int32_t i = First_Row(OAA_Start_Index) + 1; i <= n - 1; ++i) {
    // 2.1 The one no-data test: the left latitude of row i.
    if (Boundary.at(i, Left_Lat) > No_Data_Threshold) continue;
    // 2.2 A row that repeats the track distance before it gets no line.
    if (Boundary.at(i, Track_Distance) - Boundary.at(i - 1, Track_Distance) == 0.0f) continue;
    // 2.3 The first later row of greater track distance; none ends the search.
    std::int32_t j = i + 1;
    while (j <= n && !(Boundary.at(j, Track_Distance) - Boundary.at(i, Track_Distance) > 0.0f))
      ++j;
    if (j > n) return;
    // 2.4 Height change into and out of row i.
    const float a = Boundary.at(i, Altitude) - Boundary.at(i - 1, Altitude);
    const float b = Boundary.at(j, Altitude) - Boundary.at(i, Altitude);
    // 2.5 A climb or descent levels off, or level flight ends; the four
    // cases exclude one another.
    const bool climb_levels_off = a > 0.0f && b == 0.0f;
    const bool level_ends_in_climb = a == 0.0f && b > 0.0f;
    const bool descent_levels_off = a < 0.0f && b == 0.0f;
    const bool level_ends_in_descent = a == 0.0f && b < 0.0f;
    if (climb_levels_off || level_ends_in_climb || descent_levels_off || level_ends_in_descent)
      Write_KML_Level_End_Line(KML_Plot_Unit, Boundary, i, Obstacle_Clearance_from_NET);
  }
}

void Write_KML_Level_End_Line(std::int32_t KML_Plot_Unit, const Boundary_Table& Boundary,
                              std::int32_t i, float Obstacle_Clearance_from_NET) {
  // 1. The plot writer holds the scratch pad open already: this changes nothing.
  Open_Scratch_Pad();
  // 2. and 3. An empty line, then the line across the OAA at row i.
  Write_Empty_Line(KML_Plot_Unit);
  const float altitude = Clearance_Altitude(Boundary, i, Obstacle_Clearance_from_NET);
  Placemark_Head(KML_Plot_Unit, "Level End point point", "99ffaaff", "2", "0000ff00", "0");
  Left_Point(KML_Plot_Unit, Boundary, i, altitude);
  Right_Point(KML_Plot_Unit, Boundary, i, altitude);
  Placemark_Tail(KML_Plot_Unit);
}
