// Fuzz target: the output fields `fixed w.d` and `integer w`, against a
// second, plainly written formatting on the C library's exact printf.
//
// Input: 4 bytes of a float (or of an integer), a width byte (1 to 64) and a
// decimals byte (0 to the width), repeated as long as the input lasts.
// The reference: printf's %.*f of the exact value (its rounding is to the
// nearest, an exact tie to even); no minus sign on a result that rounds to
// zero; the 0 before the point dropped when the field does not fit with it;
// "NaN", "Infinity" from width 8 or "Inf", "-Infinity" from width 9 or
// "-Inf"; w asterisks for a text longer than the field; right-justified.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "fuzz/fuzz_support.hpp"
#include "records/number_text.hpp"

namespace {

std::string Justified(std::string text, int width) {
  const std::size_t w = static_cast<std::size_t>(width);
  if (text.size() > w) return std::string(w, '*');
  return std::string(w - text.size(), ' ') + text;
}

std::string Reference_Fixed(float value, int width, int decimals) {
  if (std::isnan(value)) return Justified("NaN", width);
  if (std::isinf(value)) {
    if (value > 0.0f) return Justified(width >= 8 ? "Infinity" : "Inf", width);
    return Justified(width >= 9 ? "-Infinity" : "-Inf", width);
  }
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(value));
  std::string text = buffer;
  // A result that rounds to zero carries no minus sign.
  if (text[0] == '-' && text.find_first_of("123456789") == std::string::npos) text.erase(0, 1);
  // printf leaves out the point when there are no decimals.
  if (decimals == 0) text += '.';
  // A zero integer part gives way when the field does not fit with it.
  const std::size_t zero = text[0] == '-' ? 1 : 0;
  if (static_cast<int>(text.size()) > width && text.compare(zero, 2, "0.") == 0)
    text.erase(zero, 1);
  return Justified(text, width);
}

std::string Reference_Integer(std::int32_t value, int width) {
  return Justified(std::to_string(value), width);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (std::size_t at = 0; at + 6 <= size; at += 6) {
    float value = 0.0f;
    std::int32_t integer = 0;
    std::memcpy(&value, data + at, sizeof value);
    std::memcpy(&integer, data + at, sizeof integer);
    const int width = 1 + data[at + 4] % Max_Field_Width;
    const int decimals = data[at + 5] % (width + 1);

    char field[Max_Field_Width];
    Format_Fixed(value, width, decimals, field);
    const std::string got(field, static_cast<std::size_t>(width));
    const std::string want = Reference_Fixed(value, width, decimals);
    FUZZ_CHECK(got == want, "fixed %d.%d of %.9g: [%s], reference [%s]", width, decimals,
               static_cast<double>(value), got.c_str(), want.c_str());

    Format_Integer(integer, width, field);
    const std::string got_integer(field, static_cast<std::size_t>(width));
    const std::string want_integer = Reference_Integer(integer, width);
    FUZZ_CHECK(got_integer == want_integer, "integer %d of %d: [%s], reference [%s]", width,
               integer, got_integer.c_str(), want_integer.c_str());
  }
  return 0;
}
