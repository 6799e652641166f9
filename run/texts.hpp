// The literal texts of run/texts, compiled into the program.  Each is the
// file's bytes exactly; lines end with LF in the source tree, and the
// writers end every line they write with CR LF.
#pragma once

#include <string_view>

namespace texts {
extern const std::string_view Text_console_banner;
extern const std::string_view Text_disclaimer_box;
extern const std::string_view Text_sample_input_options;
extern const std::string_view Text_readme;
}  // namespace texts
