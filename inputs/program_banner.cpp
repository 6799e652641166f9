// The program's banner, from the texts built into the program.
#include "inputs/program_banner.hpp"

#include <cstddef>
#include <string_view>

#include "inputs/texts.hpp"
#include "records/text_records.hpp"

void Write_Program_Banner(int unit, const Fixed_Text<15>& Program_Version) {
  Write_Free_Format_Line(unit, {});

  // The banner text ends where the version begins.
  const std::string_view banner = texts::Text_console_banner;
  for (std::size_t at = 0; at < banner.size();)
    Write_Free_Format_Line(unit, {texts::Next_Text_Line(banner, at), Program_Version.whole()});

  const std::string_view box = texts::Text_disclaimer_box;
  for (std::size_t at = 0; at < box.size();)
    Write_Free_Format_Line(unit, {texts::Next_Text_Line(box, at)});

  Write_Free_Format_Line(unit, {});
}
