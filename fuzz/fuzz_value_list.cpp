// Fuzz target: the free-format value list reader on arbitrary bytes.
//
// Input: byte 1 chooses the number of variables (1 to 14), bytes 2 and 3
// which of them are texts (one bit each, the others are numbers), byte 4 the
// length of the texts (1 to 80); the other bytes are the console input.
// Lists are read from the console one after another until the run ends, as
// it must: at the end of the input at the latest (error 24), or on a value
// that is no number where one is expected (59 or 64).  Checked on the way:
//   - no read takes more lists than the input has lines;
//   - a text never holds a line end, and is blank-padded to its length;
//   - every value-list token, read as a number, agrees with the reference
//     reading, and a value read writes and reads back as itself.
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.hpp"
#include "records/number_text.hpp"
#include "records/text_records.hpp"

namespace {

constexpr int Max_Variables = 14;
constexpr int Max_Text = 80;

bool Is_Separator(char c) {
  return c == ' ' || c == '\t' || c == ',' || c == '/' || c == '\r' || c == '\n';
}

// Every token of the input (and the value of every r*v), read as a number
// by the program and by the reference.
void Check_Tokens(std::string_view input) {
  std::size_t at = 0;
  while (at < input.size()) {
    if (Is_Separator(input[at])) {
      ++at;
      continue;
    }
    const std::size_t start = at;
    while (at < input.size() && !Is_Separator(input[at])) ++at;
    std::string_view token = input.substr(start, at - start);
    for (int pass = 0; pass < 2; ++pass) {
      float value = 0.0f, expected = 0.0f;
      const Number_Status got = Parse_List_Number(token, value);
      const Number_Status want = fuzz::Reference_List_Number(token, expected);
      FUZZ_CHECK(got == want, "token [%.*s]: status %s, reference %s",
                 static_cast<int>(token.size()), token.data(), fuzz::Status_Name(got),
                 fuzz::Status_Name(want));
      if (got == Number_Status::Ok)
        FUZZ_CHECK(fuzz::Same_Value(value, expected), "token [%.*s]: %.9g, reference %.9g",
                   static_cast<int>(token.size()), token.data(), static_cast<double>(value),
                   static_cast<double>(expected));
      // The value after a repeat count r*.
      std::size_t k = 0;
      while (k < token.size() && fuzz::Is_Digit(token[k])) ++k;
      if (k == 0 || k + 1 >= token.size() || token[k] != '*') break;
      token = token.substr(k + 1);
    }
  }
}

void Check_Read_Back(float value) {
  if (!std::isfinite(value)) return;
  char text[32];
  const auto written =
      std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 8);
  const std::string_view number(text, static_cast<std::size_t>(written.ptr - text));
  float again = 1.0f;
  const Number_Status status = Parse_List_Number(number, again);
  FUZZ_CHECK(status == Number_Status::Ok && fuzz::Same_Value(again, value),
             "[%.*s] reads back as %.9g", static_cast<int>(number.size()), number.data(),
             static_cast<double>(again));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet_Program_Errors();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  const int count = 1 + data[0] % Max_Variables;
  const unsigned text_mask = static_cast<unsigned>(data[1]) | (static_cast<unsigned>(data[2]) << 8);
  const int text_length = 1 + data[3] % Max_Text;
  const std::string_view input(reinterpret_cast<const char*>(data) + 4, size - 4);

  Check_Tokens(input);

  // The variables: numbers start at 7, texts as blanks.
  float numbers[Max_Variables];
  char texts[Max_Variables][Max_Text];
  std::vector<List_Variable> variables;
  for (int k = 0; k < count; ++k) {
    numbers[k] = 7.0f;
    for (char& c : texts[k]) c = ' ';
    if ((text_mask >> k) & 1u) variables.push_back({nullptr, texts[k], text_length});
    else variables.push_back(List_Variable::of(numbers[k]));
  }

  std::size_t lines = 1;
  for (char c : input)
    if (c == '\n') ++lines;

  text_records_testing::Use_Memory_Console(std::string(input));
  int end_status = -1;
  std::size_t reads = 0;
  try {
    for (;;) {
      Read_Free_Format_List(Console, variables);
      ++reads;
      FUZZ_CHECK(reads <= lines, "%zu lists read from %zu lines", reads, lines);
      for (int k = 0; k < count; ++k) {
        if ((text_mask >> k) & 1u) {
          for (int c = 0; c < text_length; ++c)
            FUZZ_CHECK(texts[k][c] != '\n', "a text holds a line end");
          for (int c = text_length; c < Max_Text; ++c)
            FUZZ_CHECK(texts[k][c] == ' ', "a text was written past its length");
        } else {
          Check_Read_Back(numbers[k]);
        }
      }
    }
  } catch (const Run_End& end) {
    end_status = end.exit_status;
  }
  FUZZ_CHECK(end_status == Error_End_Of_File || end_status == Error_List_Syntax ||
                 end_status == Error_Bad_Number,
             "the list reader ended the run with %d", end_status);
  Close_All_Files();
  return 0;
}
