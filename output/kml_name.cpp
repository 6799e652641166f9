// The name of a KML document and its name line.
#include "output/kml_name.hpp"

#include <cstddef>

#include "records/text_records.hpp"

void Set_KML_File_Name(std::string_view prefix, const Fixed_Text<80>& Run_Name,
                       std::int32_t Run_Name_Length, Fixed_Text<100>& KML_File_Name) {
  // The run name's characters in use: 0 to 80.
  std::size_t name_length = 0;
  if (Run_Name_Length > 0)
    name_length = static_cast<std::size_t>(Run_Name_Length) < Run_Name.size()
                      ? static_cast<std::size_t>(Run_Name_Length)
                      : Run_Name.size();

  // prefix + name + ".kml" fits in 100 characters (at most 7 + 80 + 4);
  // anything beyond would be cut by the padding rule all the same.
  KML_File_Name.assign({});
  std::size_t at = 0;
  const auto append = [&](std::string_view piece) {
    for (const char c : piece)
      if (at < KML_File_Name.size()) KML_File_Name.chars[at++] = c;
  };
  append(prefix);
  append(Run_Name.whole().substr(0, name_length));
  append(".kml");
}

void Write_KML_Name_Line(int unit, const Fixed_Text<100>& KML_File_Name) {
  // Each of the 100 characters becomes at most 5 ("&amp;").
  char escaped[5 * Fixed_Text<100>::size()];
  std::size_t length = 0;
  const auto put = [&](std::string_view piece) {
    for (const char c : piece) escaped[length++] = c;
  };
  for (const char c : KML_File_Name.chars) {
    switch (c) {
      case '&': put("&amp;"); break;
      case '<': put("&lt;"); break;
      case '>': put("&gt;"); break;
      default: escaped[length++] = c; break;
    }
  }
  Output_Record(unit)
      .skip(2)
      .text("<name>")
      .text(std::string_view(escaped, length))
      .text("</name>")
      .write();
}
