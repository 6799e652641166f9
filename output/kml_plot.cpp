// The KML plot file TLplot_{name}.kml, from its first line to its last.
#include "output/kml_plot.hpp"

#include "output/kml_clearance.hpp"
#include "output/kml_name.hpp"
#include "output/kml_oaa_segments.hpp"
#include "output/kml_placemark.hpp"
#include "records/text_records.hpp"

namespace {

// Lines 46 to 53 (and 56 to 63) of a polygon style: no outline, the
// polygon's colour with its opacity remark.
void Write_Polygon_Style_Body(std::int32_t unit, std::string_view polygon_colour_line) {
  Output_Record(unit).text("\t\t<LineStyle>").write();
  Output_Record(unit).skip(33).text("BBGGRR").write();
  Output_Record(unit).text("\t\t\t<color>00000000</color>").write();
  Output_Record(unit).text("\t\t</LineStyle>").write();
  Output_Record(unit).text("\t\t<PolyStyle>").write();
  Output_Record(unit).text("\t\t\t").text(polygon_colour_line).write();
  Output_Record(unit).text("\t\t</PolyStyle>").write();
  Output_Record(unit).text("\t</Style>").write();
}

// Lines 24 to 63: the folder "OAA" with the two boundary lines, the
// document name again, and the style map and styles of the clearance
// polygons.
void Write_OAA_Part_Head(std::int32_t unit, const Boundary_Table& Boundary,
                         std::int32_t OAA_Start_Index, std::int32_t OAA_Count,
                         const Fixed_Text<100>& KML_File_Name) {
  Output_Record(unit).skip(2).text("<Folder>").write();
  Output_Record(unit).skip(2).text("<name>OAA</name>").write();
  // The boundary lines leave out the rows whose own side has no data.
  const Point_List<Boundary_Table::Column_Count> left{
      Boundary, OAA_Start_Index, OAA_Count, 1, 2, 6, Altitude_Rule::In_Metres, 0.0f, 2};
  KML_LineString_Placemark(unit, "AC120-91_OAA_LEFT.kml", "ff4080ff", "4", "0000ff00", "1",
                           left);
  const Point_List<Boundary_Table::Column_Count> right{
      Boundary, OAA_Start_Index, OAA_Count, 5, 4, 6, Altitude_Rule::In_Metres, 0.0f, 4};
  KML_LineString_Placemark(unit, "AC120-91_OAA_RIGHT.kml", "ff4080ff", "4", "0000ff00", "1",
                           right);
  Output_Record(unit).text("\t</Folder>").write();
  Write_Empty_Line(unit);

  Write_KML_Name_Line(unit, KML_File_Name);
  Output_Record(unit).skip(2).text("<visibility>1</visibility>").write();
  Write_Empty_Line(unit);

  Output_Record(unit).skip(7).text("==============================================").write();
  Output_Record(unit).text("\t<StyleMap id=\"style_polygon\">").write();
  Output_Record(unit).text("\t\t<Pair>").write();
  Output_Record(unit).text("\t\t        <key>normal</key>").write();
  Output_Record(unit).text("\t\t\t<styleUrl>#sn_polygon</styleUrl>").write();
  Output_Record(unit).text("\t\t</Pair>").write();
  Output_Record(unit).text("\t\t<Pair>").write();
  Output_Record(unit).text("\t\t\t<key>highlight</key>").write();
  Output_Record(unit).text("\t\t\t<styleUrl>#sh_polygon</styleUrl>").write();
  Output_Record(unit).text("\t\t</Pair>").write();
  Output_Record(unit).text("\t</StyleMap>").write();

  Output_Record(unit).skip(7).text("--------------------------------").write();
  Output_Record(unit).text("\t<Style id=\"sn_polygon\">").write();
  Write_Polygon_Style_Body(unit, "<color>64ffaaff</color>   ! 73=45% Opacity");
  Output_Record(unit).skip(7).text("--------------------------------").write();
  Output_Record(unit).text("\t<Style id=\"sh_polygon\">").write();
  Write_Polygon_Style_Body(unit, "<color>73ffaaff</color>   ! 73=45% Opacity");
}

}  // namespace

void Write_KML_Plot(std::int32_t KML_Plot_Unit, float GRS_First_Lat, float GRS_First_Long,
                    float RefZero_Elevation, float Obstacle_Clearance_from_NET,
                    const Path_Table& GRS, const Path_Table& NET, const Splay_Table& SPLAY,
                    std::int32_t GRS_Count, std::int32_t NET_Count, bool OAA_Type_AC120_91,
                    bool OAA_Type_FAA300, bool OAA_Type_ICAO, bool OAA_Type_BCOP,
                    std::int32_t N300, std::int32_t N3000, std::int32_t I3000_Prev,
                    std::int32_t I3000, const Boundary_Table& Boundary,
                    std::int32_t OAA_Start_Index, std::int32_t OAA_Count,
                    float GRS_First_Heading, Fixed_Text<100>& KML_File_Name,
                    const Fixed_Text<80>& Run_Name, std::int32_t Run_Name_Length) {
  const std::int32_t unit = KML_Plot_Unit;

  // The scratch pad first, before any line of the document.
  Open_Scratch_Pad();

  // Lines 1 to 4: declaration, root element, document.
  Output_Record(unit).text("<?xml version= \"1.00\" encoding=\"UTF-8\"?>").write();
  Output_Record(unit).text("<kml xmlns=\"http://earth.google.com/kml/2.0\">").write();
  Output_Record(unit).text("<Document>").write();
  Write_Empty_Line(unit);

  // Lines 5 to 12: the view on the first GROSS point; its numbers go
  // straight into their lines, right-justified with their blanks.
  Output_Record(unit).skip(2).text("<LookAt>").write();
  Output_Record(unit)
      .skip(4)
      .text("<longitude>")
      .fixed(GRS_First_Long, 10, 5)
      .text("</longitude>")
      .write();
  Output_Record(unit)
      .skip(4)
      .text("<latitude>")
      .fixed(GRS_First_Lat, 10, 5)
      .text("</latitude>")
      .write();
  Output_Record(unit).skip(4).text("<range>7000.</range>").write();
  Output_Record(unit).skip(4).text("<tilt>65</tilt>").write();
  Output_Record(unit)
      .skip(4)
      .text("<heading>")
      .fixed(GRS_First_Heading, 6, 2)
      .text("</heading>")
      .write();
  Output_Record(unit).skip(2).text("</LookAt>").write();
  Write_Empty_Line(unit);

  // Lines 13 to 15: the document's name, its 100 characters whole.
  Set_KML_File_Name("TLplot_", Run_Name, Run_Name_Length, KML_File_Name);
  Write_KML_Name_Line(unit, KML_File_Name);
  Output_Record(unit).skip(2).text("<visibility>1</visibility>").write();
  Write_Empty_Line(unit);

  // Lines 16 to 23: the folder "Paths", GROSS green and NET yellow; heights
  // above reference zero, so the reference zero is added before the metres.
  Output_Record(unit).skip(2).text("<Folder>").write();
  Output_Record(unit).skip(2).text("<name>Paths</name>").write();
  Write_Empty_Line(unit);
  const Point_List<Path_Table::Column_Count> gross{
      GRS, 1, GRS_Count, 4, 3, 1, Altitude_Rule::Sum_In_Metres, RefZero_Elevation, 0};
  KML_LineString_Placemark(unit, "TALVORIN_GRS.kml", "ff00ff00", "3", "0000ff00", "1", gross);
  Write_Empty_Line(unit);
  const Point_List<Path_Table::Column_Count> net{
      NET, 1, NET_Count, 4, 3, 1, Altitude_Rule::Sum_In_Metres, RefZero_Elevation, 0};
  KML_LineString_Placemark(unit, "TALVORINplot_NET.kml", "ff00ffff", "3", "0000ffff", "1", net);
  Write_Empty_Line(unit);
  Output_Record(unit).text("\t</Folder>").write();

  // The OAA part, for a run with an OAA type.
  if (OAA_Type_AC120_91 || OAA_Type_FAA300 || OAA_Type_ICAO || OAA_Type_BCOP) {
    Write_OAA_Part_Head(unit, Boundary, OAA_Start_Index, OAA_Count, KML_File_Name);
    Write_Clearance_Polygon_Section(unit, Boundary, OAA_Start_Index, OAA_Count,
                                    Obstacle_Clearance_from_NET);
    Write_Level_Flight_Section(unit, Boundary, OAA_Start_Index, OAA_Count,
                               Obstacle_Clearance_from_NET);
    Write_OAA_Segments_Folder(unit, SPLAY, NET_Count, OAA_Type_AC120_91, OAA_Type_FAA300,
                              OAA_Type_ICAO, OAA_Type_BCOP, N300, N3000, I3000_Prev, I3000,
                              OAA_Start_Index);
  }

  // Lines 64 and 65; nothing follows.
  Output_Record(unit).text("</Document>").write();
  Output_Record(unit).text("</kml>").write();
}
