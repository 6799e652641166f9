// Helpers shared by the fuzz targets: the check that ends a fuzz run with a
// message, and a second, plainly written reading of number texts against
// which the program's own number input is compared.
#pragma once

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "records/number_text.hpp"

namespace fuzz {

// The standard error stream as it was at the start: the whole-run target
// points `stderr` elsewhere while the program runs, and a finding must still
// be seen.
inline FILE*& Report_Stream() {
  static FILE* stream = stderr;
  return stream;
}

// Quiet_Program_Errors: the error lines that the program writes on standard
// error (one per ended run, thousands a second) go nowhere; libFuzzer and the
// sanitizers write on the stream they found at the start, and FUZZ_CHECK on
// Report_Stream.
inline void Quiet_Program_Errors() {
  Report_Stream();
  if (FILE* sink = std::fopen("/dev/null", "w")) stderr = sink;
}

// Check: a property that must hold on every input; when it fails, the
// message goes to the report stream and the process aborts, so that
// libFuzzer keeps the input as a finding.
#define FUZZ_CHECK(condition, ...)                                            \
  do {                                                                        \
    if (!(condition)) {                                                       \
      std::fprintf(::fuzz::Report_Stream(), "FUZZ CHECK FAILED: %s\n  ", #condition); \
      std::fprintf(::fuzz::Report_Stream(), __VA_ARGS__);                     \
      std::fprintf(::fuzz::Report_Stream(), "\n");                            \
      std::fflush(::fuzz::Report_Stream());                                   \
      std::abort();                                                           \
    }                                                                         \
  } while (0)

inline bool Is_Digit(char c) { return c >= '0' && c <= '9'; }
inline char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

inline bool Equals_Word(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (std::size_t k = 0; k < text.size(); ++k)
    if (Upper(text[k]) != word[k]) return false;
  return true;
}

// Reference_Number: the number syntax read afresh, with the C library's
// correctly rounded strtof as its arithmetic.
//   text     the number text: no blanks, no comma (the callers remove them)
//   implied  decimals of a number written without a decimal point
// Syntax: an optional sign, then INF, INFINITY or NAN in any case, or digits
// with at most one decimal point and at least one digit, followed by an
// optional exponent: a letter E, D or Q in either case and an optionally
// signed integer, or a sign and an integer.  Returns Ok with the nearest
// float, Overflow when a finite value lies beyond the float range, and
// Not_A_Number for anything else.
inline Number_Status Reference_Number(std::string_view text, int implied, float& value) {
  std::size_t at = 0;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    negative = text[at] == '-';
    ++at;
  }
  const std::string_view rest = text.substr(at);
  if (Equals_Word(rest, "INF") || Equals_Word(rest, "INFINITY")) {
    value = negative ? -INFINITY : INFINITY;
    return Number_Status::Ok;
  }
  if (Equals_Word(rest, "NAN")) {
    value = NAN;
    return Number_Status::Ok;
  }

  std::string digits;
  std::int64_t fraction = 0;
  bool point = false;
  while (at < text.size() && (Is_Digit(text[at]) || (text[at] == '.' && !point))) {
    if (text[at] == '.') {
      point = true;
    } else {
      digits += text[at];
      if (point) ++fraction;
    }
    ++at;
  }
  if (digits.empty()) return Number_Status::Not_A_Number;

  std::int64_t exponent = 0;
  if (at < text.size()) {
    const char c = Upper(text[at]);
    if (c == 'E' || c == 'D' || c == 'Q') ++at;
    else if (c != '+' && c != '-') return Number_Status::Not_A_Number;
    bool exponent_negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
      exponent_negative = text[at] == '-';
      ++at;
    }
    const std::size_t first_digit = at;
    while (at < text.size() && Is_Digit(text[at])) {
      // Held far beyond any exponent that still changes the result.
      if (exponent < 1000000000000LL) exponent = exponent * 10 + (text[at] - '0');
      ++at;
    }
    if (at == first_digit || at != text.size()) return Number_Status::Not_A_Number;
    if (exponent_negative) exponent = -exponent;
  }
  if (!point) fraction = implied;

  std::string decimal = negative ? "-" : "";
  decimal += digits;
  decimal += 'E';
  decimal += std::to_string(exponent - fraction);
  errno = 0;
  const float result = std::strtof(decimal.c_str(), nullptr);
  if (std::isinf(result)) return Number_Status::Overflow;
  value = result;
  return Number_Status::Ok;
}

// Reference_Fixed_Field: the `fixed w.d` input field: a comma ends it,
// blanks anywhere are ignored, blanks alone read 0.
inline Number_Status Reference_Fixed_Field(std::string_view field, int decimals, float& value) {
  const std::size_t comma = field.find(',');
  if (comma != std::string_view::npos) field = field.substr(0, comma);
  std::string packed;
  for (char c : field)
    if (c != ' ') packed += c;
  if (packed.empty()) {
    value = 0.0f;
    return Number_Status::Ok;
  }
  return Reference_Number(packed, decimals, value);
}

// Reference_List_Number: a value-list token where a number is expected.  A
// text that is no number is a word (error 64) when it is quoted or begins
// with T, F, I, N or a point and T or F, and otherwise a character that
// cannot belong to a number (error 59).
inline Number_Status Reference_List_Number(std::string_view token, float& value) {
  if (token.empty()) return Number_Status::Not_A_Number;
  if (token[0] == '\'' || token[0] == '"') return Number_Status::Word_Or_Quote;
  const Number_Status status = Reference_Number(token, 0, value);
  if (status != Number_Status::Not_A_Number) return status;
  const char up = Upper(token[0]);
  if (up == 'T' || up == 'F' || up == 'I' || up == 'N') return Number_Status::Word_Or_Quote;
  if (token[0] == '.' && token.size() >= 2 && (Upper(token[1]) == 'T' || Upper(token[1]) == 'F'))
    return Number_Status::Word_Or_Quote;
  return Number_Status::Not_A_Number;
}

// Same_Value: equal bit for bit, any NaN matching any NaN.
inline bool Same_Value(float a, float b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  std::uint32_t x = 0, y = 0;
  std::memcpy(&x, &a, sizeof x);
  std::memcpy(&y, &b, sizeof y);
  return x == y;
}

inline const char* Status_Name(Number_Status s) {
  switch (s) {
    case Number_Status::Ok: return "Ok";
    case Number_Status::Not_A_Number: return "Not_A_Number";
    case Number_Status::Word_Or_Quote: return "Word_Or_Quote";
    case Number_Status::Overflow: return "Overflow";
  }
  return "?";
}

}  // namespace fuzz
