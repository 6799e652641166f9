// The ten run options of Input_Options.txt and the option template
// Sample_Input_Options.txt.
#include "inputs/run_options.hpp"

#include <cstddef>
#include <string_view>

#include "inputs/texts.hpp"
#include "records/text_records.hpp"

namespace {

constexpr int Sample_Options_Unit = 14;
constexpr int Input_Options_Unit = 12;

// The options are read from columns 56 to 70 of their lines.
constexpr int Option_Column = 56;
constexpr int Option_Width = 15;
constexpr int Option_Decimals = 6;

}  // namespace

// Sample_Input_Option_Line: line `line` (1 to 37) of the option template,
// without its line end.
//
// Given: line, the template line number.
// Returns: the line's text, a view into the text built into the program;
//          an empty view for a number outside 1 to 37.
std::string_view Sample_Input_Option_Line(int line) {
  if (line < 1 || line > Sample_Input_Option_Lines) return {};

  // Walk the template's LF-ended lines up to the one asked for.
  const std::string_view all = texts::Text_sample_input_options;
  std::size_t start = 0;
  for (int n = 1; n < line; ++n) texts::Next_Text_Line(all, start);
  return texts::Next_Text_Line(all, start);
}

// Write_Sample_Input_Options: writes the option template.
//
// Opens Sample_Input_Options.txt as file number 14 (created when missing;
// an existing file holds only the template afterwards), writes its 37 lines
// as one record of literal texts and line breaks, and closes the file.
//
// Notes: the template is itself a valid Input_Options.txt: each option line
// has its label up to the "=" in column 55, the sample value inside columns
// 56 to 70 and the hint from column 73.
void Write_Sample_Input_Options() {
  Open_Text_File(Sample_Options_Unit, "Sample_Input_Options.txt", false);

  Output_Record record(Sample_Options_Unit);
  for (int line = 1; line <= Sample_Input_Option_Lines; ++line) {
    if (line > 1) record.line_break();
    record.text(Sample_Input_Option_Line(line));
  }
  record.write();

  Close_Text_File(Sample_Options_Unit);
}

// Read_Input_Options: reads the ten run options.
//
// Opens Input_Options.txt as file number 12 (created empty when missing, and
// left open to the end of the run) and reads one record of lines 01 to 27:
// a `fixed 15.6` field from column 56 of lines 05, 07, 08, 12, 14, 15, 17,
// 22, 25 and 27.
//
// Returns: the ten values, and the two yes/no options as booleans:
//          Allow_Negative_NET_Gradients when the line 14 value is not 0.0
//          (a NaN allows), Apply_Bank_Angle only when the line 25 value is
//          exactly 1.0.
//
// Notes: a field of blanks reads 0 and a value written without a decimal
//        point counts in millionths.  No range is tested here.  A file of
//        fewer than 27 lines ends the run with error 24 (a missing file is
//        created empty, and so is one), a field that is no number or
//        overflows with error 64.
Run_Options Read_Input_Options() {
  Open_Text_File(Input_Options_Unit, "Input_Options.txt", false);

  Run_Options options;

  // The record starts on line 01; each option's line breaks take the
  // reading from the previous option line to its own.
  Input_Record record(Input_Options_Unit, false);
  auto field_after = [&record](int line_breaks) {
    for (int k = 0; k < line_breaks; ++k) record.line_break();
    return record.column(Option_Column).fixed(Option_Width, Option_Decimals);
  };
  options.RefZero_Elevation = field_after(4);              // line 05
  options.Initial_GrossToNet_Margin = field_after(2);      // line 07
  options.GrossToNet_Gradient_Decrement = field_after(1);  // line 08
  options.Decrement_Start_TrkDist = field_after(4);        // line 12
  options.Allow_Negative_Value = field_after(2);           // line 14
  options.Obstacle_Clearance_from_NET = field_after(1);    // line 15
  options.OAA_Selection = field_after(2);                  // line 17
  options.OAA_Start_TrkDist = field_after(5);              // line 22
  options.Apply_Bank_Value = field_after(3);               // line 25
  options.GEarth_Elevation_Exaggeration = field_after(2);  // line 27

  // Exact tests: 0.5 or a NaN allows negative NET gradients; only 1.0
  // itself applies the bank angle.
  options.Allow_Negative_NET_Gradients = !(options.Allow_Negative_Value == 0.0f);
  options.Apply_Bank_Angle = (options.Apply_Bank_Value == 1.0f);
  return options;
}
