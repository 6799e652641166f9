// The program's help text Readme.txt.
#include "inputs/readme.hpp"

#include <cstddef>
#include <string_view>

#include "inputs/texts.hpp"
#include "records/text_records.hpp"

namespace {

constexpr int Readme_Unit = 12;

// Lines of the banner above the version line.
constexpr int Banner_Lines_Before_Version = 7;

// The first line of the box that opens the option entry examples.
constexpr std::string_view Examples_Box_Title = " *  <Input_Options.txt> INPUT FILE  *";

// Lines before that title that belong to the examples: three empty lines
// and the top of the box.
constexpr int Examples_Lines_Before_Title = 4;

// Count_Lines: the number of LF-ended lines in `text` (a last line without
// an LF counts as a line too).
int Count_Lines(std::string_view text) {
  int count = 0;
  for (std::size_t start = 0; start < text.size(); ++count) texts::Next_Text_Line(text, start);
  return count;
}

// Write_Text_Lines: writes lines first to last (1-based) of `text` as one
// record of literal texts and line breaks.  An empty last line is written
// as an empty line.
void Write_Text_Lines(std::string_view text, int first, int last) {
  if (last < first) return;
  Output_Record record(Readme_Unit);
  std::size_t start = 0;
  for (int n = 1; n <= last; ++n) {
    const std::string_view line = texts::Next_Text_Line(text, start);
    if (n < first) continue;
    if (n > first) record.line_break();
    record.text(line);
  }
  record.write();
}

}  // namespace

// Write_Readme: writes the program's help text.
//
// Given: Program_Version, the version written whole (15 characters,
//        trailing blanks included) on line 8 of the banner.
//
// Opens Readme.txt as file number 12 (created when missing; an existing
// file holds only the help text afterwards), writes three records (the
// banner with the version line, the help text, the option entry examples)
// and closes the file, which frees file number 12 for Input_Options.txt.
void Write_Readme(const Fixed_Text<15>& Program_Version) {
  const std::string_view text = texts::Text_readme;
  const int lines = Count_Lines(text);

  // The examples begin with the three empty lines before their box.
  int examples_first = lines + 1;
  {
    std::size_t start = 0;
    for (int n = 1; n <= lines; ++n) {
      if (texts::Next_Text_Line(text, start) == Examples_Box_Title) {
        examples_first = n - Examples_Lines_Before_Title;
        break;
      }
    }
  }
  if (examples_first <= Banner_Lines_Before_Version) examples_first = lines + 1;

  Open_Text_File(Readme_Unit, "Readme.txt", false);

  // Banner: its seven lines of asterisks and title, then the version.
  {
    Output_Record banner(Readme_Unit);
    std::size_t start = 0;
    for (int n = 1; n <= Banner_Lines_Before_Version; ++n)
      banner.text(texts::Next_Text_Line(text, start)).line_break();
    banner.text("       Version ").text(Program_Version.whole()).write();
  }

  // Help text, then the examples.
  Write_Text_Lines(text, Banner_Lines_Before_Version + 1, examples_first - 1);
  Write_Text_Lines(text, examples_first, lines);

  Close_Text_File(Readme_Unit);
}
