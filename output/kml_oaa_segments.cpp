// The OAA edge-line folder of the plot file.
#include "output/kml_oaa_segments.hpp"

#include <string_view>

#include "output/kml_placemark.hpp"
#include "records/text_records.hpp"

namespace {

// One edge line: SPLAY_Segments rows first to last, the given longitude and
// latitude columns, the altitude column 1 in metres; width "3", polygon
// colour "0000ff00", extrude "1".  A first row before row 1 is taken as
// row 1 by the placemark.
void Edge_Line(std::int32_t unit, const Splay_Table& SPLAY, std::string_view name,
               std::string_view line_colour, int longitude_column, int latitude_column,
               std::int32_t first, std::int32_t last) {
  const Point_List<Splay_Table::Column_Count> points{
      SPLAY, first, last, longitude_column, latitude_column, 1, Altitude_Rule::In_Metres,
      0.0f,  0};
  KML_LineString_Placemark(unit, name, line_colour, "3", "0000ff00", "1", points);
}

}  // namespace

void Write_OAA_Segments_Folder(std::int32_t KML_Plot_Unit, const Splay_Table& SPLAY,
                               std::int32_t NET_Count, bool OAA_Type_AC120_91,
                               bool /*OAA_Type_FAA300: its lines are those "not ICAO"*/,
                               bool OAA_Type_ICAO, bool OAA_Type_BCOP,
                               std::int32_t N300, std::int32_t N3000, std::int32_t I3000_Prev,
                               std::int32_t I3000, std::int32_t OAA_Start_Index) {
  // 1. The splay from the input has no edge lines of its own.
  if (OAA_Type_BCOP) return;

  // 2. The folder.
  const std::int32_t unit = KML_Plot_Unit;
  Output_Record(unit).text("\t<Folder>").write();
  Output_Record(unit).text("\t<name>OAA_segments</name>").write();

  // 3. The 300 ft lines: AC 120-91 and FAA 300ft.
  if (!OAA_Type_ICAO) {
    const std::int32_t last_300 = OAA_Start_Index + N300 - 1;
    Edge_Line(unit, SPLAY, "AC120-91_SPLAY_300ft_LEFT.kml", "804080ff", 9, 8, OAA_Start_Index,
              last_300);
    Edge_Line(unit, SPLAY, "AC120-91_SPLAY_300ft_RIGHT.kml", "804080ff", 7, 6, OAA_Start_Index,
              last_300);
  }

  // 4. The growing splay and the 3000 ft lines: AC 120-91 and ICAO.
  if (OAA_Type_AC120_91 || OAA_Type_ICAO) {
    if (N300 < NET_Count) {
      Edge_Line(unit, SPLAY, "AC120-91_SPLAY_Growing_LEFT.kml", "804080ff", 5, 4,
                OAA_Start_Index, I3000);
      Edge_Line(unit, SPLAY, "AC120-91_SPLAY_Growing_RIGHT.kml", "804080ff", 3, 2,
                OAA_Start_Index, I3000);
    }
    if (N3000 > 0) {
      // The left line is more transparent (alpha 50) than its right twin.
      Edge_Line(unit, SPLAY, "AC120-91_SPLAY_3000ft_LEFT.kml", "504080ff", 13, 12, I3000_Prev,
                NET_Count);
      Edge_Line(unit, SPLAY, "AC120-91_SPLAY_3000ft_RIGHT.kml", "804080ff", 11, 10, I3000_Prev,
                NET_Count);
    }
  }

  // 5.
  Output_Record(unit).text("\t</Folder>").write();
}
