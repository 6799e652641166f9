// The literal texts of inputs/texts, compiled into the program.  Each is the
// file's bytes exactly; lines end with LF in the source tree, and the
// writers end every line they write with CR LF.
#pragma once

#include <cstddef>
#include <string_view>

namespace texts {
extern const std::string_view Text_console_banner;
extern const std::string_view Text_disclaimer_box;
extern const std::string_view Text_sample_input_options;
extern const std::string_view Text_readme;

// Next_Text_Line: the line of `text` that starts at offset `start`, without
// its LF; `start` moves on to the next line (to text.size() after the last).
inline std::string_view Next_Text_Line(std::string_view text, std::size_t& start) {
  std::size_t end = text.find('\n', start);
  if (end == std::string_view::npos) end = text.size();
  const std::string_view line = text.substr(start, end - start);
  start = end < text.size() ? end + 1 : end;
  return line;
}
}  // namespace texts
