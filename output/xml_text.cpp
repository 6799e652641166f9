// Character content of the KML documents.
#include "output/xml_text.hpp"

#include <cstddef>

Output_Record& XML_Escaped_Text(Output_Record& record, std::string_view text) {
  std::size_t piece_start = 0;
  for (std::size_t k = 0; k < text.size(); ++k) {
    std::string_view entity;
    switch (text[k]) {
      case '&': entity = "&amp;"; break;
      case '<': entity = "&lt;"; break;
      case '>': entity = "&gt;"; break;
      default: continue;
    }
    // The plain characters before this one, then its entity.
    record.text(text.substr(piece_start, k - piece_start)).text(entity);
    piece_start = k + 1;
  }
  return record.text(text.substr(piece_start));
}
