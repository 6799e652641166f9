// The scratch-pad number text, the coordinate line and the LineString
// placemark of the plot file.
#include "output/kml_placemark.hpp"

#include <cstddef>
#include <cstring>

#include "records/text_records.hpp"

void Open_Scratch_Pad() { Open_Text_File(Scratch_Pad_Unit, Scratch_Pad_Name, false); }

void Scratch_Pad_Number_Text(float value, int width, int decimals,
                             Fixed_Text<80>& number_text, std::int32_t& length) {
  // 1. A line of one blank: the scratch pad holds only that line.
  Go_Back_To_Start(Scratch_Pad_Unit);
  Output_Record(Scratch_Pad_Unit).text(" ").write();

  // 2. The field in its place: writing after going back to the start leaves
  // the file holding that one line.
  Go_Back_To_Start(Scratch_Pad_Unit);
  Output_Record(Scratch_Pad_Unit).fixed(value, width, decimals).write();

  // 3. Read back as `text 10`: the first 10 characters of the 80, the rest
  // (the 10th too for a field of 9) blank.
  constexpr std::size_t Read_Width = 10;
  Go_Back_To_Start(Scratch_Pad_Unit);
  Input_Record(Scratch_Pad_Unit, false).text(static_cast<int>(Read_Width), number_text);

  // 4. Leading blanks go: the characters move left, blanks fill from the
  // right; the length is counted without trailing blanks.  Only the part
  // up to the last non-blank moves (the rest is blanks either way).  The
  // read filled only the first 10 of the 80 characters and blanked the
  // rest, so the last non-blank is looked for among those 10.
  std::size_t last = Read_Width;
  while (last > 0 && number_text.chars[last - 1] == ' ') --last;
  std::size_t first = 0;
  while (first < last && number_text.chars[first] == ' ') ++first;
  if (first > 0) {
    std::size_t to = 0;
    for (std::size_t from = first; from < last; ++from)
      number_text.chars[to++] = number_text.chars[from];
    while (to < last) number_text.chars[to++] = ' ';
  }
  length = static_cast<std::int32_t>(last - first);
}

namespace {

// The three number texts and the joined line of the point in hand,
// overwritten point by point.
Fixed_Text<80> Longitude_Text;
Fixed_Text<80> Latitude_Text;
Fixed_Text<80> Altitude_Text;
Fixed_Text<80> Line_Text;

}  // namespace

void Coordinate_Line(int unit, float longitude, float latitude, float altitude_metres) {
  // 1. The three texts, altitude last (it stays in the scratch pad).
  std::int32_t longitude_length = 0;
  std::int32_t latitude_length = 0;
  std::int32_t altitude_length = 0;
  Scratch_Pad_Number_Text(longitude, Longitude_Width, Longitude_Decimals, Longitude_Text,
                          longitude_length);
  Scratch_Pad_Number_Text(latitude, Latitude_Width, Latitude_Decimals, Latitude_Text,
                          latitude_length);
  Scratch_Pad_Number_Text(altitude_metres, Altitude_Width, Altitude_Decimals, Altitude_Text,
                          altitude_length);

  // 2. Joined with commas, no blank anywhere; at most 10 + 1 + 10 + 1 + 10
  // characters, padded with blanks to 80.
  Line_Text.assign({});
  std::size_t at = 0;
  const auto put = [&](char c) {
    if (at < Line_Text.size()) Line_Text.chars[at++] = c;
  };
  const auto append = [&](const Fixed_Text<80>& text, std::int32_t text_length) {
    const std::size_t room = Line_Text.size() - at;
    const std::size_t n = static_cast<std::size_t>(text_length) < room
                              ? static_cast<std::size_t>(text_length) : room;
    std::memcpy(Line_Text.chars.data() + at, text.chars.data(), n);
    at += n;
  };
  append(Longitude_Text, longitude_length);
  put(',');
  append(Latitude_Text, latitude_length);
  put(',');
  append(Altitude_Text, altitude_length);

  // 3. 13 blanks and the 80 characters whole: 93 characters.
  Output_Record(unit).skip(13).text(Line_Text.whole()).write();
}

void Placemark_Head(int unit, std::string_view name, std::string_view line_colour,
                    std::string_view width, std::string_view polygon_colour,
                    std::string_view extrude) {
  Output_Record(unit).skip(2).text("<Placemark>").write();
  Output_Record(unit).skip(4).text("<name>").text(name).text("</name>").write();
  Output_Record(unit).skip(4).text("<Style>").write();
  Output_Record(unit).skip(6).text("<LineStyle>").write();
  Output_Record(unit).skip(8).text("<color>").text(line_colour).text("</color>").write();
  Output_Record(unit).skip(8).text("<width>").text(width).text("</width>").write();
  Output_Record(unit).skip(6).text("</LineStyle>").write();
  Output_Record(unit).skip(6).text("<PolyStyle>").write();
  Output_Record(unit).skip(8).text("<color>").text(polygon_colour).text("</color>").write();
  Output_Record(unit).skip(6).text("</PolyStyle>").write();
  Output_Record(unit).skip(4).text("</Style>").write();
  Output_Record(unit).skip(4).text("<visibility>1</visibility>").write();
  Output_Record(unit).skip(4).text("<open>0</open>").write();
  Output_Record(unit).skip(4).text("<LineString>").write();
  Output_Record(unit).skip(6).text("<extrude>").text(extrude).text("</extrude>").write();
  Output_Record(unit).skip(6).text("<altitudeMode>absolute</altitudeMode>").write();
  Output_Record(unit).skip(6).text("<coordinates>").write();
}

void Placemark_Tail(int unit) {
  Output_Record(unit).skip(6).text("</coordinates>").write();
  Output_Record(unit).skip(4).text("</LineString>").write();
  Output_Record(unit).skip(2).text("</Placemark>").write();
}
