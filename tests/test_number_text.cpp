// Number text: the fixed-point and integer output fields, the fixed-field
// input and the number tokens of free-format value lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <string_view>

#include "records/number_text.hpp"

namespace {

constexpr float Inf = std::numeric_limits<float>::infinity();

std::string Fixed(float value, int width, int decimals) {
  std::string out(static_cast<std::size_t>(width), '?');
  Format_Fixed(value, width, decimals, out.data());
  return out;
}

std::string Integer(std::int32_t value, int width) {
  std::string out(static_cast<std::size_t>(width), '?');
  Format_Integer(value, width, out.data());
  return out;
}

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

struct Fixed_Case {
  float value;
  int width, decimals;
  std::string expected;
};

TEST(Format_Fixed, ExamplesOfTheFieldRules) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Fixed_Case cases[] = {
      {1234.5f, 7, 0, "  1234."},    // exact tie to the even digit
      {2.5f, 4, 0, "  2."},
      {3.5f, 4, 0, "  4."},
      {0.25f, 4, 1, " 0.2"},
      {0.75f, 4, 1, " 0.8"},
      {0.15f, 4, 1, " 0.2"},         // stored a little above 0.15
      {0.35f, 4, 1, " 0.3"},         // stored a little below 0.35
      {0.8f, 5, 4, ".8000"},         // no room for the 0 before the point
      {-0.5f, 4, 2, "-.50"},
      {-0.5f, 7, 2, "  -0.50"},
      {0.5f, 4, 2, "0.50"},
      {-0.004f, 6, 2, "  0.00"},     // rounds to zero: no minus sign
      {1.0f, 2, 0, "1."},
      {0.0f, 2, 0, "0."},
      {10.0f, 2, 0, "**"},
      {47.44898f, 10, 5, "  47.44898"},
      {9.0E20f, 10, 5, "**********"},
      {12345.678f, 10, 5, "**********"},
      {nan, 7, 2, "    NaN"},
      {nan, 2, 0, "**"},
      {Inf, 7, 2, "    Inf"},
      {Inf, 10, 5, "  Infinity"},
      {-Inf, 7, 2, "   -Inf"},
      {-Inf, 8, 2, "    -Inf"},
      {-Inf, 10, 5, " -Infinity"},
      {Inf, 8, 0, "Infinity"},
      {-Inf, 9, 0, "-Infinity"},
      {-Inf, 3, 0, "***"},
      // The digits of the exact stored value.
      {0.1f, 12, 10, "0.1000000015"},
      {-0.0f, 5, 2, " 0.00"},
      {-0.0f, 3, 2, ".00"},
      {-1.25f, 6, 1, "  -1.2"},
      {-1.35f, 6, 1, "  -1.4"},
      {0.05f, 3, 1, "0.1"},          // stored as 0.0500000007: rounds up
      {0.05f, 2, 1, ".1"},
      {0.3f, 1, 0, "."},             // the integer part 0 gives way to the point
      {0.0f, 1, 0, "."},
      {-0.3f, 2, 0, "0."},
      {999.96f, 6, 1, "1000.0"},     // the carry adds an integer digit
      {999.96f, 5, 1, "*****"},
      {-12.5f, 10, 5, " -12.50000"},
  };
  for (const Fixed_Case& c : cases)
    EXPECT_EQ(Fixed(c.value, c.width, c.decimals), c.expected)
        << "value " << c.value << " fixed " << c.width << "." << c.decimals;
}

// The largest and smallest magnitudes: every digit exact.
TEST(Format_Fixed, ExtremeMagnitudesAreExact) {
  // 2^127 * (2 - 2^-23), the largest float.
  EXPECT_EQ(Fixed(std::numeric_limits<float>::max(), 41, 0),
            " 340282346638528859811704183484516925440.");
  EXPECT_EQ(Fixed(std::numeric_limits<float>::max(), 39, 0), std::string(39, '*'));
  // 2^-149, the smallest subnormal, with 60 decimals: 1.401298464324817070923729583289916131280e-45
  EXPECT_EQ(Fixed(std::numeric_limits<float>::denorm_min(), 62, 60),
            "0.000000000000000000000000000000000000000000001401298464324817");
  // 2^-149 with 45 decimals is 1.4e-45: the 45th decimal is 1.
  EXPECT_EQ(Fixed(-std::numeric_limits<float>::denorm_min(), 48, 45),
            "-0.000000000000000000000000000000000000000000001");
  // With 44 decimals it rounds to zero and loses its sign.
  EXPECT_EQ(Fixed(-std::numeric_limits<float>::denorm_min(), 47, 44),
            " 0.00000000000000000000000000000000000000000000");
}

// Every field against the C library's own exact decimal rounding of the
// same binary value (printf rounds the exact value, ties to even), with the
// field rules applied on top: no 0 before the point when it does not fit,
// no minus sign on a value that rounds to zero, asterisks when too wide.
std::string Reference_Fixed(float value, int width, int decimals) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(value));
  std::string text = buffer;
  if (decimals == 0) text += '.';
  bool minus = text[0] == '-';
  std::string body = minus ? text.substr(1) : text;
  bool all_zero = true;
  for (char c : body)
    if (c != '0' && c != '.') all_zero = false;
  if (all_zero) minus = false;
  // Without the 0 before the point when the field cannot hold it.
  if (static_cast<int>(body.size()) + (minus ? 1 : 0) > width && body.rfind("0.", 0) == 0)
    body.erase(0, 1);
  const int length = static_cast<int>(body.size()) + (minus ? 1 : 0);
  if (length > width) return std::string(static_cast<std::size_t>(width), '*');
  std::string field = Blanks(width - length);
  if (minus) field.push_back('-');
  field.append(body);
  return field;
}

TEST(Format_Fixed, AgreesWithExactDecimalRoundingOnManyValues) {
  std::mt19937 random(12345);
  std::uniform_int_distribution<std::uint32_t> any_bits;
  std::uniform_int_distribution<int> any_width(1, 40), any_decimals(0, 12);
  int compared = 0;
  for (int k = 0; k < 200000; ++k) {
    // Random bit patterns cover all magnitudes; values near the fields'
    // range (and exact ties such as n + 0.5) are made on purpose as well.
    float value;
    switch (k % 4) {
      case 0: value = std::bit_cast<float>(any_bits(random)); break;
      case 1: value = static_cast<float>(static_cast<int>(any_bits(random) % 2000001u) - 1000000) / 1024.0f; break;
      case 2: value = static_cast<float>(static_cast<int>(any_bits(random) % 20001u) - 10000) * 0.5f; break;
      default: value = static_cast<float>(any_bits(random) % 100000u) / 1000.0f - 50.0f; break;
    }
    if (!std::isfinite(value)) continue;
    const int width = any_width(random);
    const int decimals = std::min(any_decimals(random), width);
    ASSERT_EQ(Fixed(value, width, decimals), Reference_Fixed(value, width, decimals))
        << "value " << value << " fixed " << width << "." << decimals;
    ++compared;
  }
  EXPECT_GT(compared, 150000);
}

// The same comparison on some millions of values, against std::to_chars
// (the exact decimal value of the double that holds the float, rounded to
// d decimals with ties to even), with the field rules applied on top.  Most
// fields are those that the records write; the rest reach every width and
// number of decimals, so that both the 128-bit conversion and the wide one
// behind it are covered, with the edges of each.
void To_Chars_Fixed(float value, int width, int decimals, char* out) {
  char buffer[400];
  const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer,
                                               static_cast<double>(value),
                                               std::chars_format::fixed, decimals);
  char* text = buffer;
  char* end = r.ptr;
  if (decimals == 0) *end++ = '.';
  bool minus = *text == '-';
  if (minus) ++text;
  bool all_zero = true;
  for (const char* c = text; c != end; ++c)
    if (*c != '0' && *c != '.') all_zero = false;
  if (all_zero) minus = false;
  // Without the 0 before the point when the field cannot hold it.
  if (static_cast<int>(end - text) + (minus ? 1 : 0) > width && text[0] == '0' && text[1] == '.')
    ++text;
  const int length = static_cast<int>(end - text) + (minus ? 1 : 0);
  if (length > width) {
    for (int k = 0; k < width; ++k) out[k] = '*';
    return;
  }
  int at = 0;
  while (at < width - length) out[at++] = ' ';
  if (minus) out[at++] = '-';
  for (const char* c = text; c != end; ++c) out[at++] = *c;
}

TEST(Format_Fixed, AgreesWithToCharsOnMillionsOfValues) {
  struct Field {
    int width, decimals;
  };
  const Field record_fields[] = {{10, 5}, {10, 3}, {6, 2}, {7, 2}, {2, 0}, {6, 1}, {15, 6},
                                 {5, 1},  {4, 1},  {9, 5}, {9, 3}, {5, 4}, {4, 2}, {8, 5},
                                 {7, 0},  {4, 0},  {8, 2}, {7, 1}, {8, 4}, {12, 7}};
  std::mt19937 random(2026);
  std::uniform_int_distribution<std::uint32_t> any_bits;
  std::uniform_int_distribution<int> any_width(1, 48), any_decimals(0, 40);
  char got[Max_Field_Width], expected[Max_Field_Width];
  long compared = 0;
  for (long k = 0; k < 3000000; ++k) {
    float value;
    switch (k % 6) {
      case 0: value = std::bit_cast<float>(any_bits(random)); break;
      // Coordinates, heights and distances of a path.
      case 1: value = static_cast<float>(static_cast<int>(any_bits(random) % 400001u) - 200000) / 1000.0f; break;
      case 2: value = std::bit_cast<float>(any_bits(random) % 0x4E000000u | (any_bits(random) & 0x80000000u)); break;
      // Exact ties and their neighbours at the decimals of the field.
      case 3: value = static_cast<float>(static_cast<int>(any_bits(random) % 2000001u) - 1000000) / 256.0f; break;
      case 4: value = std::nextafter(static_cast<float>(static_cast<int>(any_bits(random) % 20001u) - 10000) * 0.5f, 0.0f); break;
      // Around the powers of ten where a field fills up.
      default: {
        const float p = std::pow(10.0f, static_cast<float>(any_bits(random) % 12u));
        value = std::nextafter(p, (any_bits(random) & 1u) != 0 ? 0.0f : 2.0f * p);
        if ((any_bits(random) & 1u) != 0) value = -value;
        break;
      }
    }
    if (!std::isfinite(value)) continue;
    Field f = record_fields[any_bits(random) % std::size(record_fields)];
    if (k % 5 == 0) f = {any_width(random), std::min(any_decimals(random), Max_Field_Width)};
    Format_Fixed(value, f.width, f.decimals, got);
    To_Chars_Fixed(value, f.width, f.decimals, expected);
    const std::size_t n = static_cast<std::size_t>(f.width);
    ASSERT_EQ(std::string_view(got, n), std::string_view(expected, n))
        << "value " << value << " fixed " << f.width << "." << f.decimals;
    ++compared;
  }
  EXPECT_GT(compared, 2900000);
}

// Decimal texts of a few digits, as clinp.txt holds them, read as the
// C library's correctly rounded strtof reads them: the short way for few
// digits and the general way agree on every value.
TEST(Parse_List_Number, ShortDecimalsAreTheNearestFloat) {
  std::mt19937 random(7);
  std::uniform_int_distribution<std::uint32_t> any_bits;
  long compared = 0;
  for (int k = 0; k < 400000; ++k) {
    // [-]digits with a point somewhere, now and then trailing zeros or an
    // exponent.
    char buffer[40];
    int length = 0;
    if ((any_bits(random) & 1u) != 0) buffer[length++] = '-';
    const int digits = 1 + static_cast<int>(any_bits(random) % 10u);
    const int point = static_cast<int>(any_bits(random) % static_cast<std::uint32_t>(digits + 1));
    for (int d = 0; d < digits; ++d) {
      if (d == point) buffer[length++] = '.';
      buffer[length++] = static_cast<char>('0' + any_bits(random) % 10u);
    }
    if (point == digits) buffer[length++] = '.';
    if (k % 7 == 0)
      for (int z = 0; z < 3; ++z) buffer[length++] = '0';
    if (k % 11 == 0)
      length += std::snprintf(buffer + length, sizeof buffer - static_cast<std::size_t>(length),
                              "E%d", static_cast<int>(any_bits(random) % 21u) - 10);
    buffer[length] = '\0';
    const std::string_view text(buffer, static_cast<std::size_t>(length));
    float value = 0.0f;
    ASSERT_EQ(Parse_List_Number(text, value), Number_Status::Ok) << text;
    const float expected = std::strtof(buffer, nullptr);
    ASSERT_EQ(std::bit_cast<std::uint32_t>(value), std::bit_cast<std::uint32_t>(expected)) << text;
    ++compared;
  }
  EXPECT_GT(compared, 390000);
}

TEST(Format_Integer, RightJustifiedOrAsterisks) {
  EXPECT_EQ(Integer(12345, 4), "****");
  EXPECT_EQ(Integer(-5, 4), "  -5");
  EXPECT_EQ(Integer(5, 12), Blanks(11) + "5");
  EXPECT_EQ(Integer(0, 12), Blanks(11) + "0");
  EXPECT_EQ(Integer(-123, 4), "-123");
  EXPECT_EQ(Integer(-1234, 4), "****");
  EXPECT_EQ(Integer(INT32_MIN, 12), " -2147483648");
  EXPECT_EQ(Integer(INT32_MIN, 11), "-2147483648");
  EXPECT_EQ(Integer(INT32_MIN, 10), "**********");
}

// ---------------------------------------------------------------------------
// Fixed-field input, `fixed 15.6` as the option file uses it.
// ---------------------------------------------------------------------------
struct Field_Case {
  std::string field;
  Number_Status status;
  float value;
};

TEST(Parse_Fixed_Field, FieldsOfFixed15_6) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Field_Case cases[] = {
      {"", Number_Status::Ok, 0.0f},
      {Blanks(15), Number_Status::Ok, 0.0f},
      {"             35", Number_Status::Ok, 0.000035f},
      {"        -3.5E2 ", Number_Status::Ok, -350.0f},
      {"12,5           ", Number_Status::Ok, 0.000012f},
      {"1 000.", Number_Status::Ok, 1000.0f},
      {"15E1", Number_Status::Ok, 0.00015f},
      {"2.0D1", Number_Status::Ok, 20.0f},
      {"  nan", Number_Status::Ok, nan},
      {"NaN", Number_Status::Ok, nan},
      {"12 34", Number_Status::Ok, 0.001234f},
      {"35.", Number_Status::Ok, 35.0f},
      {"-35", Number_Status::Ok, -0.000035f},
      {"1.5-3", Number_Status::Ok, 0.0015f},
      {"1.5q+2", Number_Status::Ok, 150.0f},
      {"2500000", Number_Status::Ok, 2.5f},
      {" - 1 . 5 ", Number_Status::Ok, -1.5f},
      {"+INF", Number_Status::Ok, Inf},
      {"-Infinity", Number_Status::Ok, -Inf},
      {",", Number_Status::Ok, 0.0f},       // the comma ends an empty field
      {"1.,x", Number_Status::Ok, 1.0f},    // nothing after the comma counts
      {"abc", Number_Status::Not_A_Number, 0.0f},
      {"1. 2.", Number_Status::Not_A_Number, 0.0f},
      {"12\t", Number_Status::Not_A_Number, 0.0f},
      {"-", Number_Status::Not_A_Number, 0.0f},
      {".", Number_Status::Not_A_Number, 0.0f},
      {"1E", Number_Status::Not_A_Number, 0.0f},
      {"1E+", Number_Status::Not_A_Number, 0.0f},
      {"1.0E2.", Number_Status::Not_A_Number, 0.0f},
      {"E5", Number_Status::Not_A_Number, 0.0f},
      {"INFX", Number_Status::Not_A_Number, 0.0f},
      {"3.5E38", Number_Status::Overflow, 0.0f},
      {"1.E99999999999999999999", Number_Status::Overflow, 0.0f},
      {"1.E-99999999999999999999", Number_Status::Ok, 0.0f},  // underflow is no error
  };
  for (const Field_Case& c : cases) {
    float value = -7.0f;
    const Number_Status status = Parse_Fixed_Field(c.field, 6, value);
    EXPECT_EQ(status, c.status) << "field [" << c.field << "]";
    if (status != Number_Status::Ok || c.status != Number_Status::Ok) continue;
    if (std::isnan(c.value)) {
      EXPECT_TRUE(std::isnan(value)) << "field [" << c.field << "]";
    } else {
      EXPECT_EQ(value, c.value) << "field [" << c.field << "]";
    }
  }
}

// The nearest float to the decimal value, also where a double would first
// round to a value that then rounds the wrong way.
TEST(Parse_Fixed_Field, NearestFloatOfTheExactDecimal) {
  float value = 0.0f;
  // 1 + 2^-24 is the midpoint between 1 and its successor: ties to even, 1.
  ASSERT_EQ(Parse_Fixed_Field("1.000000059604644775390625", 6, value), Number_Status::Ok);
  EXPECT_EQ(value, 1.0f);
  // A hair above the midpoint, by a digit far beyond what is kept whole.
  const std::string above = "1.000000059604644775390625" + std::string(300, '0') + "1";
  ASSERT_EQ(Parse_List_Number(above, value), Number_Status::Ok);
  EXPECT_EQ(value, std::nextafter(1.0f, 2.0f));
  // Halfway between the largest float and 2^128 already overflows ...
  EXPECT_EQ(Parse_List_Number("340282356779733661637539395458142568448", value),
            Number_Status::Overflow);
  // ... just below it still reads as the largest float.
  ASSERT_EQ(Parse_List_Number("340282356779733661637539395458142568447", value), Number_Status::Ok);
  EXPECT_EQ(value, std::numeric_limits<float>::max());
  // The smallest subnormal, and half of it (a tie to even: zero).
  ASSERT_EQ(Parse_List_Number("1.401298464324817E-45", value), Number_Status::Ok);
  EXPECT_EQ(value, std::numeric_limits<float>::denorm_min());
  // A long run of leading zeros and a long digit string with an exponent.
  ASSERT_EQ(Parse_List_Number("0." + std::string(500, '0') + "25E502", value), Number_Status::Ok);
  EXPECT_EQ(value, 25.0f);
  ASSERT_EQ(Parse_List_Number(std::string(400, '9') + "E-400", value), Number_Status::Ok);
  EXPECT_EQ(value, 1.0f);
}

// ---------------------------------------------------------------------------
// Value-list number tokens.
// ---------------------------------------------------------------------------
TEST(Parse_List_Number, NumbersWordsAndBadCharacters) {
  struct Case {
    std::string token;
    Number_Status status;
    float value;
  };
  const Case cases[] = {
      {"1.5-3", Number_Status::Ok, 0.0015f},
      {".5", Number_Status::Ok, 0.5f},
      {"5.", Number_Status::Ok, 5.0f},
      {"35", Number_Status::Ok, 35.0f},  // no implied decimals in a list
      {"-2.5e+1", Number_Status::Ok, -25.0f},
      {"INF", Number_Status::Ok, Inf},
      {"-inf", Number_Status::Ok, -Inf},
      {"+Infinity", Number_Status::Ok, Inf},
      {"1e39", Number_Status::Overflow, 0.0f},
      {"TRUE", Number_Status::Word_Or_Quote, 0.0f},
      {"FILE-END", Number_Status::Word_Or_Quote, 0.0f},
      {"f", Number_Status::Word_Or_Quote, 0.0f},
      {".T.", Number_Status::Word_Or_Quote, 0.0f},
      {".false.", Number_Status::Word_Or_Quote, 0.0f},
      {"INFINITE", Number_Status::Word_Or_Quote, 0.0f},
      {"none", Number_Status::Word_Or_Quote, 0.0f},
      {"'12'", Number_Status::Word_Or_Quote, 0.0f},
      {"\"x", Number_Status::Word_Or_Quote, 0.0f},
      {"1x2", Number_Status::Not_A_Number, 0.0f},
      {"+X", Number_Status::Not_A_Number, 0.0f},
      {"-TRUE", Number_Status::Not_A_Number, 0.0f},
      {"1.2.3", Number_Status::Not_A_Number, 0.0f},
      {".", Number_Status::Not_A_Number, 0.0f},
      {"-", Number_Status::Not_A_Number, 0.0f},
      {"A1", Number_Status::Not_A_Number, 0.0f},
      {"1 2", Number_Status::Not_A_Number, 0.0f},  // a token never holds a blank
  };
  for (const Case& c : cases) {
    float value = -7.0f;
    const Number_Status status = Parse_List_Number(c.token, value);
    EXPECT_EQ(status, c.status) << "token [" << c.token << "]";
    if (status == Number_Status::Ok && c.status == Number_Status::Ok) {
      EXPECT_EQ(value, c.value) << "token [" << c.token << "]";
    }
    if (c.status != Number_Status::Ok) {
      EXPECT_EQ(value, -7.0f) << "token [" << c.token << "]";
    }
  }
  float value = 0.0f;
  ASSERT_EQ(Parse_List_Number("nan", value), Number_Status::Ok);
  EXPECT_TRUE(std::isnan(value));
}

}  // namespace
