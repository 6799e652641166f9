// Expected text of the plot file, built line by line from its rules, for
// the tests that compare whole plot files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kml_expected {

// Every expected line ends with CR LF, as every line the writers write does; an empty view gives
// the bare blank line "\r\n".
inline std::string L(std::string_view line) { return std::string(line) + "\r\n"; }

// A coordinate line: 13 blanks, the joined texts, blanks up to 93 characters.
inline std::string Coord(std::string_view joined) {
  std::string line(13, ' ');
  line += joined;
  // resize pads a shorter line with blanks and cuts a longer one at 93 characters, so joined text
  // past 80 characters does not appear; "10.0,47.0,101" (13 characters) gets 67 blanks after it.
  line.resize(93, ' ');
  return L(line);
}

inline std::string Coords(const std::vector<std::string>& joined) {
  // One padded line per joined text, in order; an empty vector gives an empty string, so the
  // coordinates element then has no lines between its tags.
  std::string text;
  for (const std::string& j : joined) text += Coord(j);
  return text;
}

// The 20-line LineString placemark around its coordinate lines.
inline std::string Placemark(std::string_view name, std::string_view colour, std::string_view width,
                      std::string_view poly, std::string_view extrude,
                      const std::vector<std::string>& joined) {
  // The views become strings so that they join with the + operator to the literal texts.
  const std::string s(name), c(colour), w(width), p(poly), e(extrude);
  // 17 lines come before the coordinate lines and 3 after, so a placemark of two points takes 22
  // lines; KML colours read aabbggrr, so an alpha of 00 in the poly colour leaves the extruded
  // fill transparent.
  return L("  <Placemark>") + L("    <name>" + s + "</name>") + L("    <Style>") +
         L("      <LineStyle>") + L("        <color>" + c + "</color>") +
         L("        <width>" + w + "</width>") + L("      </LineStyle>") +
         L("      <PolyStyle>") + L("        <color>" + p + "</color>") +
         L("      </PolyStyle>") + L("    </Style>") + L("    <visibility>1</visibility>") +
         L("    <open>0</open>") + L("    <LineString>") +
         L("      <extrude>" + e + "</extrude>") +
         L("      <altitudeMode>absolute</altitudeMode>") + L("      <coordinates>") +
         Coords(joined) + L("      </coordinates>") + L("    </LineString>") +
         L("  </Placemark>");
}

// The name line: two blanks, "<name>", the (escaped) name and the blanks
// that pad the unescaped name to 100 characters, "</name>".
inline std::string Name_Line(std::string_view escaped_name, std::size_t name_length) {
  // The blanks count the unescaped length, so escaping never shifts the closing tag's padding: a
  // 91-character file name gets 9 blanks, a 90-character one 10.
  return "  <name>" + std::string(escaped_name) + std::string(100 - name_length, ' ') + "</name>";
}

// Lines 1 to 23: the view's three fields as written, the name line, the
// GROSS and NET points.
inline std::string Document_Head(std::string_view longitude, std::string_view latitude,
                                 std::string_view heading, const std::string& name_line,
                                 const std::vector<std::string>& gross,
                                 const std::vector<std::string>& net) {
  const std::string lon(longitude), lat(latitude), hdg(heading);
  // The three view texts go into the LookAt block unchanged; the text is compared byte for byte,
  // so odd spacing such as the blank after "version=" and the tab before the closing folder tag
  // must stay as written.
  return L("<?xml version= \"1.00\" encoding=\"UTF-8\"?>") +
         L("<kml xmlns=\"http://earth.google.com/kml/2.0\">") + L("<Document>") + L("") +
         L("  <LookAt>") + L("    <longitude>" + lon + "</longitude>") +
         L("    <latitude>" + lat + "</latitude>") + L("    <range>7000.</range>") +
         L("    <tilt>65</tilt>") + L("    <heading>" + hdg + "</heading>") + L("  </LookAt>") +
         L("") + L(name_line) + L("  <visibility>1</visibility>") + L("") +
         L("  <Folder>") + L("  <name>Paths</name>") + L("") +
         Placemark("TALVORIN_GRS.kml", "ff00ff00", "3", "0000ff00", "1", gross) + L("") +
         Placemark("TALVORINplot_NET.kml", "ff00ffff", "3", "0000ffff", "1", net) + L("") +
         L("\t</Folder>");
}

// Lines 24 to 63, with the name line again.
inline std::string OAA_Head(const std::string& name_line, const std::vector<std::string>& left,
                            const std::vector<std::string>& right) {
  // The normal and highlight styles differ only in their fill colour; the BBGGRR and "! 73=45%
  // Opacity" texts are part of the expected output, not comments.
  const auto style_body = [](std::string_view colour) {
    return L("\t\t<LineStyle>") + L(std::string(33, ' ') + "BBGGRR") +
           L("\t\t\t<color>00000000</color>") + L("\t\t</LineStyle>") + L("\t\t<PolyStyle>") +
           L("\t\t\t<color>" + std::string(colour) + "</color>   ! 73=45% Opacity") +
           L("\t\t</PolyStyle>") + L("\t</Style>");
  };
  // The StyleMap maps normal to #sn_polygon and highlight to #sh_polygon; Step's styleUrl names
  // this map, and the "normal" key line has blanks after its tabs where the "highlight" line has a
  // third tab.
  return L("  <Folder>") + L("  <name>OAA</name>") +
         Placemark("AC120-91_OAA_LEFT.kml", "ff4080ff", "4", "0000ff00", "1", left) +
         Placemark("AC120-91_OAA_RIGHT.kml", "ff4080ff", "4", "0000ff00", "1", right) +
         L("\t</Folder>") + L("") + L(name_line) + L("  <visibility>1</visibility>") + L("") +
         L("       " + std::string(46, '=')) + L("\t<StyleMap id=\"style_polygon\">") +
         L("\t\t<Pair>") + L("\t\t        <key>normal</key>") +
         L("\t\t\t<styleUrl>#sn_polygon</styleUrl>") + L("\t\t</Pair>") + L("\t\t<Pair>") +
         L("\t\t\t<key>highlight</key>") + L("\t\t\t<styleUrl>#sh_polygon</styleUrl>") +
         L("\t\t</Pair>") + L("\t</StyleMap>") + L("       " + std::string(32, '-')) +
         L("\t<Style id=\"sn_polygon\">") + style_body("64ffaaff") +
         L("       " + std::string(32, '-')) + L("\t<Style id=\"sh_polygon\">") +
         style_body("73ffaaff");
}

// One clearance polygon step: its name field and its five ring points.
inline std::string Step(std::string_view number_field, const std::vector<std::string>& ring) {
  // The number field is written as given, padding included; each ring point becomes one padded
  // coordinate line.
  return L("") + L("\t<Placemark>") + L("\t\t<name>step_" + std::string(number_field) + "</name>") +
         L("\t\t<description>terrain clearance</description>") +
         L("\t\t<styleUrl>#style_polygon</styleUrl>") + L("\t\t<Polygon>") +
         L("\t\t\t<tessellate>1</tessellate>") + L("\t\t\t<altitudeMode>absolute</altitudeMode>") +
         L("\t\t\t<outerBoundaryIs>") + L("\t\t\t   <LinearRing>") +
         L("\t\t\t      <coordinates>") + Coords(ring) + L("\t\t\t      </coordinates>") +
         L("\t\t\t   </LinearRing>") + L("\t\t\t</outerBoundaryIs>") + L("\t\t</Polygon>") +
         L("\t</Placemark>");
}

inline std::string Polygon_Section(const std::string& steps) {
  // steps is the joined Step texts; an empty string leaves a folder holding only its name line.
  return L("       ****  Polygon for Terrain Clearance  **** Start") + L("\t<Folder>") +
         L("\t<name>OAA_Polygon</name>") + steps + L("\t</Folder>") +
         L("       ****  Polygon for Terrain Clearance  **** End");
}

inline std::string Level_End_Line(std::string_view left, std::string_view right) {
  // A two-point line from the left to the right end, with extrude 0 so that no wall is drawn down
  // from it, after a blank line.
  return L("") + Placemark("Level End point point", "99ffaaff", "2", "0000ff00", "0",
                           {std::string(left), std::string(right)});
}

inline std::string Level_Section(const std::string& lines) {
  // lines is the joined Level_End_Line texts, each already opening with its blank line.
  return L("       ****  Level Flight endpoint  **** Start") + L("\t<Folder>") +
         L("\t<name>LvL Flt Endpoints</name>") + lines + L("\t</Folder>") +
         L("       ****  Level Flight endpoint  **** End");
}

inline std::string Edge(std::string_view name, std::string_view colour,
                 const std::vector<std::string>& joined) {
  // Only the name and line colour vary; width, fill and extrude are the same for every edge.
  return Placemark(name, colour, "3", "0000ff00", "1", joined);
}

inline std::string Segments_Folder(const std::string& placemarks) {
  // Placemark adds no blank lines, so the edge placemarks follow each other directly.
  return L("\t<Folder>") + L("\t<name>OAA_segments</name>") + placemarks + L("\t</Folder>");
}

// The closing two lines of every expected document.
inline const std::string Document_End = L("</Document>") + L("</kml>");

}  // namespace kml_expected
