// Fuzz target: the fixed-column number input (`fixed w.d`) on arbitrary
// bytes.
//
// Input: the first byte chooses the decimals (0 to 9), the second the
// field's first column (1 to 72); the other bytes are lines, as a file or
// the console holds them.  For every line:
//   - Input_Record::fixed reads the field of width 15 from that column; its
//     value, or its end of the run with error 64, must agree with the field
//     read afresh from the raw line (columns beyond the line's end blank, a
//     CR before the LF not part of the line) by the reference reading;
//   - Parse_Fixed_Field on the raw line itself, cut to the widest field,
//     must agree with the reference reading as well.
// The number text of every value read is also read back: a value written
// with nine significant digits and a decimal point reads as itself.
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.hpp"
#include "records/number_text.hpp"
#include "records/text_records.hpp"

namespace {

constexpr int Field_Width = 15;

// Compare one field with the reference reading.
void Check_Field(std::string_view field, int decimals, Number_Status got, float value) {
  float expected = 0.0f;
  const Number_Status want = fuzz::Reference_Fixed_Field(field, decimals, expected);
  FUZZ_CHECK(got == want, "field [%.*s] d=%d: status %s, reference %s",
             static_cast<int>(field.size()), field.data(), decimals, fuzz::Status_Name(got),
             fuzz::Status_Name(want));
  if (got == Number_Status::Ok)
    FUZZ_CHECK(fuzz::Same_Value(value, expected), "field [%.*s] d=%d: %.9g, reference %.9g",
               static_cast<int>(field.size()), field.data(), decimals,
               static_cast<double>(value), static_cast<double>(expected));
}

// A finite value written as d.dddddddde[+-]xx reads back as itself.
void Check_Read_Back(float value) {
  if (!std::isfinite(value)) return;
  char text[32];
  const auto written =
      std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 8);
  const std::string_view number(text, static_cast<std::size_t>(written.ptr - text));
  float again = 1.0f;
  const Number_Status status = Parse_Fixed_Field(number, 6, again);
  FUZZ_CHECK(status == Number_Status::Ok && fuzz::Same_Value(again, value),
             "[%.*s] reads back as %.9g (%s)", static_cast<int>(number.size()), number.data(),
             static_cast<double>(again), fuzz::Status_Name(status));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet_Program_Errors();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int decimals = data[0] % 10;
  const int first_column = 1 + data[1] % 72;
  const std::string_view input(reinterpret_cast<const char*>(data) + 2, size - 2);

  // Parse_Fixed_Field on each raw line, up to the widest field.
  for (std::size_t at = 0; at <= input.size();) {
    std::size_t lf = input.find('\n', at);
    if (lf == std::string_view::npos) lf = input.size();
    std::string_view line = input.substr(at, lf - at);
    if (line.size() > static_cast<std::size_t>(Max_Field_Width))
      line = line.substr(0, static_cast<std::size_t>(Max_Field_Width));
    float value = 0.0f;
    const Number_Status status = Parse_Fixed_Field(line, decimals, value);
    FUZZ_CHECK(status != Number_Status::Word_Or_Quote, "a fixed field is never a word");
    Check_Field(line, decimals, status, value);
    if (status == Number_Status::Ok) Check_Read_Back(value);
    at = lf + 1;
  }

  // Input_Record::fixed through the console, line by line.
  text_records_testing::Use_Memory_Console(std::string(input));
  std::size_t line_start = 0;
  for (;;) {
    if (line_start >= input.size()) break;
    std::size_t lf = input.find('\n', line_start);
    if (lf == std::string_view::npos) lf = input.size();
    std::string_view raw = input.substr(line_start, lf - line_start);
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    line_start = lf + 1;

    // The field as the rules place it: columns beyond the line are blanks.
    std::string field;
    for (int k = 0; k < Field_Width; ++k) {
      const std::size_t column0 = static_cast<std::size_t>(first_column - 1 + k);
      field += column0 < raw.size() ? raw[column0] : ' ';
    }

    Input_Record record(Console, true);
    FUZZ_CHECK(!record.at_end(), "a line is left but the record met the end");
    float value = 0.0f;
    int end_status = -1;
    try {
      value = record.column(first_column).fixed(Field_Width, decimals);
    } catch (const Run_End& end) {
      end_status = end.exit_status;
    }
    float expected = 0.0f;
    const Number_Status want = fuzz::Reference_Fixed_Field(field, decimals, expected);
    if (want == Number_Status::Ok) {
      FUZZ_CHECK(end_status == -1, "field [%s] ended the run with %d", field.c_str(), end_status);
      FUZZ_CHECK(fuzz::Same_Value(value, expected), "field [%s]: %.9g, reference %.9g",
                 field.c_str(), static_cast<double>(value), static_cast<double>(expected));
    } else {
      FUZZ_CHECK(end_status == Error_Bad_Number, "field [%s]: status %d, want 64", field.c_str(),
                 end_status);
      // The run has ended: nothing more is read in it.
      break;
    }
  }
  Close_All_Files();
  return 0;
}
