// Number text: single-precision numbers to and from the text of the
// fixed-width fields and of free-format value lists.
//
// Output rounds on the exact binary value of the float with a small
// multi-word integer held on the stack, so that a field shows exactly the
// digits of the stored number (0.1 with 10 decimals is 0.1000000015) and an
// exact tie goes to the even digit.  Input builds a normalised decimal text
// and lets std::from_chars pick the nearest float (correctly rounded, and
// fast enough for the 150 000 values of a full clinp.txt); the values at the
// ends of the float range, which from_chars does not convert, go to the C
// library's strtof (correctly rounded in glibc; the program never changes
// the locale, and the text holds only digits, a sign and the letter E).
#include "records/number_text.hpp"

#include "records/fixed_text.hpp"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

// ---------------------------------------------------------------------------
// A small unsigned integer of fixed size, little-endian 32-bit limbs.
//
// The largest product formed is m * 10^d * 2^e with m < 2^24, d <= 64 and
// e <= 104: below 2^341, so 12 limbs (384 bits) always suffice.
// ---------------------------------------------------------------------------
constexpr int Limbs = 12;

struct Big_Unsigned {
  std::uint32_t limb[Limbs] = {};
};

// x = x * factor (factor < 2^32).  The result always fits (see above).
void Multiply_Small(Big_Unsigned& x, std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (int k = 0; k < Limbs; ++k) {
    const std::uint64_t p = static_cast<std::uint64_t>(x.limb[k]) * factor + carry;
    x.limb[k] = static_cast<std::uint32_t>(p);
    carry = p >> 32;
  }
}

// x = x + addend (addend < 2^32).
void Add_Small(Big_Unsigned& x, std::uint32_t addend) {
  std::uint64_t carry = addend;
  for (int k = 0; k < Limbs && carry != 0; ++k) {
    const std::uint64_t s = static_cast<std::uint64_t>(x.limb[k]) + carry;
    x.limb[k] = static_cast<std::uint32_t>(s);
    carry = s >> 32;
  }
}

// x = x * 2^bits.
void Shift_Left(Big_Unsigned& x, int bits) {
  const int words = bits / 32, rest = bits % 32;
  for (int k = Limbs - 1; k >= 0; --k) {
    const int from = k - words;
    std::uint32_t v = 0;
    if (from >= 0) {
      v = x.limb[from] << rest;
      if (rest != 0 && from >= 1) v |= x.limb[from - 1] >> (32 - rest);
    }
    x.limb[k] = v;
  }
}

// x = floor(x / 2^bits).
void Shift_Right(Big_Unsigned& x, int bits) {
  const int words = bits / 32, rest = bits % 32;
  for (int k = 0; k < Limbs; ++k) {
    const int from = k + words;
    std::uint32_t v = 0;
    if (from < Limbs) {
      v = x.limb[from] >> rest;
      if (rest != 0 && from + 1 < Limbs) v |= x.limb[from + 1] << (32 - rest);
    }
    x.limb[k] = v;
  }
}

bool Bit_Set(const Big_Unsigned& x, int bit) {
  return ((x.limb[bit / 32] >> (bit % 32)) & 1u) != 0;
}

// True when any of the bits 0 to bits-1 of x is set.
bool Any_Bit_Below(const Big_Unsigned& x, int bits) {
  for (int k = 0; k < bits / 32; ++k)
    if (x.limb[k] != 0) return true;
  const int rest = bits % 32;
  return rest != 0 && (x.limb[bits / 32] & ((1u << rest) - 1u)) != 0;
}

bool Is_Zero(const Big_Unsigned& x) {
  for (int k = 0; k < Limbs; ++k)
    if (x.limb[k] != 0) return false;
  return true;
}

// x = floor(x / divisor), returning the remainder.
std::uint32_t Divide_Small(Big_Unsigned& x, std::uint32_t divisor) {
  std::uint64_t rem = 0;
  for (int k = Limbs - 1; k >= 0; --k) {
    const std::uint64_t cur = (rem << 32) | x.limb[k];
    x.limb[k] = static_cast<std::uint32_t>(cur / divisor);
    rem = cur % divisor;
  }
  return static_cast<std::uint32_t>(rem);
}

// Decimal digits of x, most significant first, without leading zeros ("0"
// for zero).  `digits` must hold 128 characters (x < 2^384 has at most 116
// digits).  Returns the number of digits.
int To_Decimal(Big_Unsigned x, char* digits) {
  char reversed[128];
  int n = 0;
  do {
    std::uint32_t chunk = Divide_Small(x, 1000000000u);
    const bool last = Is_Zero(x);
    // Nine digits per chunk, except the leading chunk, which stops at its
    // highest non-zero digit.
    for (int k = 0; k < 9; ++k) {
      reversed[n++] = static_cast<char>('0' + chunk % 10u);
      chunk /= 10u;
      if (last && chunk == 0) break;
    }
  } while (!Is_Zero(x));
  for (int k = 0; k < n; ++k) digits[k] = reversed[n - 1 - k];
  return n;
}

// Fills out[0 .. width-1] with `text` right-justified, or with asterisks
// when the text is longer than the field.
void Right_Justify(const char* text, int length, int width, char* out) {
  if (length > width) {
    for (int k = 0; k < width; ++k) out[k] = '*';
    return;
  }
  const int blanks = width - length;
  for (int k = 0; k < blanks; ++k) out[k] = ' ';
  for (int k = 0; k < length; ++k) out[blanks + k] = text[k];
}

// ---------------------------------------------------------------------------
// Format_Fixed_Wide: `fixed w.d` of a finite value m * 2^e (m < 2^24, sign
// apart) on the multi-word integer: any width and any number of decimals.
// ---------------------------------------------------------------------------
void Format_Fixed_Wide(bool negative, std::uint32_t m, int e, int width, int decimals,
                       char* out) {
  // N = m * 10^d * 2^e, rounded to an integer, an exact tie to even.
  Big_Unsigned n;
  n.limb[0] = m;
  for (int k = 0; k < decimals; ++k) Multiply_Small(n, 10u);
  if (e >= 0) {
    Shift_Left(n, e);
  } else {
    const int k = -e;
    const bool half_bit = Bit_Set(n, k - 1);
    const bool below_half = Any_Bit_Below(n, k - 1);
    Shift_Right(n, k);
    // Round up above the half, and on the exact half when N is odd.
    if (half_bit && (below_half || (n.limb[0] & 1u) != 0)) Add_Small(n, 1u);
  }

  char digits[128];
  const int count = To_Decimal(n, digits);
  const bool rounded_zero = count == 1 && digits[0] == '0';
  // A value that is zero or rounds to zero carries no minus sign.
  const bool minus = negative && !rounded_zero;

  // The text: sign, integer digits, point, decimals.
  char text[200];
  int length = 0;
  const int integer_digits = !rounded_zero && count > decimals ? count - decimals : 0;
  if (minus) text[length++] = '-';
  if (integer_digits > 0) {
    for (int k = 0; k < integer_digits; ++k) text[length++] = digits[k];
  } else {
    // The integer part is 0: its 0 is written only when the field still
    // fits with it (0.8 in `fixed 5.4` is .8000).
    const int with_zero = (minus ? 1 : 0) + 2 + decimals;
    if (with_zero <= width) text[length++] = '0';
  }
  text[length++] = '.';
  // The decimals: the last d digits of N, with leading zeros when N has
  // fewer than d digits.
  if (rounded_zero) {
    for (int k = 0; k < decimals; ++k) text[length++] = '0';
  } else {
    for (int k = 0; k < decimals - count; ++k) text[length++] = '0';
    for (int k = integer_digits; k < count; ++k) text[length++] = digits[k];
  }

  Right_Justify(text, length, width, out);
}


// ---------------------------------------------------------------------------
// The direct conversion on 128-bit integers, for the fields that the
// records use (width up to 39, up to 30 decimals).
//
// With the magnitude below 10^K, K = w - 1 - d - sign, the rounded integer
// R = round(|value| * 10^d) is at most 10^(w - 1 - sign) <= 10^38 < 2^127,
// and before the rounding shift m * 10^d < 2^24 * 10^30 < 2^124: every step
// is exact in 128 bits.
// ---------------------------------------------------------------------------
__extension__ typedef unsigned __int128 Uint128;

constexpr int Direct_Max_Width = 39;
constexpr int Direct_Max_Decimals = 30;

// 10^k for k = 0 to 38.
struct Power_Table {
  Uint128 value[39];
};
constexpr Power_Table Make_Powers() {
  Power_Table t{};
  Uint128 p = 1;
  for (int k = 0; k < 39; ++k) {
    t.value[k] = p;
    p *= 10u;
  }
  return t;
}
constexpr Power_Table Pow10 = Make_Powers();

// 10^k for k = 0 to 19, in 64 bits.
constexpr std::uint64_t Pow10_64[20] = {1ull,
                                        10ull,
                                        100ull,
                                        1000ull,
                                        10000ull,
                                        100000ull,
                                        1000000ull,
                                        10000000ull,
                                        100000000ull,
                                        1000000000ull,
                                        10000000000ull,
                                        100000000000ull,
                                        1000000000000ull,
                                        10000000000000ull,
                                        100000000000000ull,
                                        1000000000000000ull,
                                        10000000000000000ull,
                                        100000000000000000ull,
                                        1000000000000000000ull,
                                        10000000000000000000ull};

// The smallest float at or above 10^k, for k = 0 to 38: a float's magnitude
// is at least 10^k exactly when it is at least this float.
struct Float_Limit_Table {
  float value[39];
};
constexpr Float_Limit_Table Make_Float_Limits() {
  Float_Limit_Table t{};
  for (int k = 0; k < 39; ++k) {
    const Uint128 p = Pow10.value[k];
    int bits = 0;  // bit length of 10^k
    for (Uint128 q = p; q != 0; q >>= 1) ++bits;
    const int shift = bits > 24 ? bits - 24 : 0;
    Uint128 m = p >> shift;
    if ((m << shift) != p) ++m;  // round up
    int e = shift;
    if (m == (Uint128{1} << 24)) {  // the rounding carried into a new bit
      m >>= 1;
      ++e;
    }
    // m * 2^e with 2^23 <= m < 2^24 (or smaller m with e = 0, exact).
    int mbits = 0;
    for (Uint128 q = m; q != 0; q >>= 1) ++mbits;
    const int exponent = e + mbits - 1;  // value in [2^exponent, 2^(exponent+1))
    const std::uint32_t mantissa =
        static_cast<std::uint32_t>((m << (24 - mbits)) & 0x7FFFFFu);
    t.value[k] = std::bit_cast<float>(
        (static_cast<std::uint32_t>(exponent + 127) << 23) | mantissa);
  }
  return t;
}
constexpr Float_Limit_Table Float_At_Least_Pow10 = Make_Float_Limits();
static_assert(Float_At_Least_Pow10.value[0] == 1.0f && Float_At_Least_Pow10.value[10] == 1.0e10f);

// Writes the decimal digits of x into the characters before `end`, the
// lowest digit last; returns the start of the digits ("0" for zero).
// Two digits at a time from a table of the pairs 00 to 99.
struct Digit_Pair_Table {
  char pair[200];
};
constexpr Digit_Pair_Table Make_Digit_Pairs() {
  Digit_Pair_Table t{};
  for (int k = 0; k < 100; ++k) {
    t.pair[2 * k] = static_cast<char>('0' + k / 10);
    t.pair[2 * k + 1] = static_cast<char>('0' + k % 10);
  }
  return t;
}
constexpr Digit_Pair_Table Digit_Pairs = Make_Digit_Pairs();

char* Write_Digits_32(std::uint32_t x, char* end) {
  while (x >= 100u) {
    const std::uint32_t p = (x % 100u) * 2u;
    x /= 100u;
    *--end = Digit_Pairs.pair[p + 1];
    *--end = Digit_Pairs.pair[p];
  }
  if (x >= 10u) {
    *--end = Digit_Pairs.pair[x * 2u + 1];
    *--end = Digit_Pairs.pair[x * 2u];
  } else {
    *--end = static_cast<char>('0' + x);
  }
  return end;
}

char* Write_Digits_64(std::uint64_t x, char* end) {
  // Above 32 bits, 8 digits at a time come off the bottom.
  while (x > 0xFFFFFFFFu) {
    std::uint32_t low = static_cast<std::uint32_t>(x % 100000000u);
    x /= 100000000u;
    for (int k = 0; k < 4; ++k) {
      const std::uint32_t p = (low % 100u) * 2u;
      low /= 100u;
      *--end = Digit_Pairs.pair[p + 1];
      *--end = Digit_Pairs.pair[p];
    }
  }
  return Write_Digits_32(static_cast<std::uint32_t>(x), end);
}

char* Write_Digits_128(Uint128 x, char* end) {
  // Above 64 bits, 19 digits at a time come off the bottom.
  constexpr std::uint64_t Ten19 = 10000000000000000000ull;
  while (x > ~std::uint64_t{0}) {
    std::uint64_t low = static_cast<std::uint64_t>(x % Ten19);
    x /= Ten19;
    for (int k = 0; k < 19; ++k) {
      *--end = static_cast<char>('0' + low % 10u);
      low /= 10u;
    }
  }
  return Write_Digits_64(static_cast<std::uint64_t>(x), end);
}

// Write_Field: the field of a rounded value that fits: R = |value| * 10^d
// as an integer (its last d digits are the decimals), the minus sign when it
// is written.  The text is written from the right end of the field: the d
// decimals, the point, the integer digits (or the 0 of a zero integer part
// when the field still fits with it), the sign, then blanks.  `Unsigned` is
// 32 bits wide whenever R fits in it (the coordinates and most fields): the
// digits then come off in cheaper arithmetic than in 64 bits.
char* Write_Digits(std::uint32_t x, char* end) { return Write_Digits_32(x, end); }
char* Write_Digits(std::uint64_t x, char* end) { return Write_Digits_64(x, end); }

// Write_Decimals: the last `count` digits of R written before `p`, two at a
// time from the right; R loses them.  Returns the new start.  Built with a
// fixed count for the usual decimals of the records, so that the steps are
// laid out straight, without a loop to count.
template <typename Unsigned>
[[gnu::always_inline]] inline char* Write_Decimals(Unsigned& R, int count, char* p) {
  while (count >= 2) {
    const std::uint32_t pair = static_cast<std::uint32_t>(R % 100u) * 2u;
    R /= 100u;
    p -= 2;
    p[0] = Digit_Pairs.pair[pair];
    p[1] = Digit_Pairs.pair[pair + 1];
    count -= 2;
  }
  if (count == 1) {
    *--p = static_cast<char>('0' + R % 10u);
    R /= 10u;
  }
  return p;
}

template <typename Unsigned>
void Write_Field(Unsigned R, int width, int decimals, bool minus, char* out) {
  char* p = out + width;
  switch (decimals) {
    case 3: p = Write_Decimals(R, 3, p); break;
    case 5: p = Write_Decimals(R, 5, p); break;
    default: p = Write_Decimals(R, decimals, p); break;
  }
  *--p = '.';
  if (R != 0) {
    p = Write_Digits(R, p);
  } else if ((minus ? 1 : 0) + 2 + decimals <= width) {
    *--p = '0';  // 0.8 in `fixed 5.4` is .8000
  }
  if (minus) *--p = '-';
  Fill_Blanks(out, static_cast<int>(p - out));
}

// Fills the field with asterisks.
void Asterisks(int width, char* out) {
  for (int k = 0; k < width; ++k) out[k] = '*';
}

// Format_Fixed_128: `fixed w.d` of a finite value m * 2^e (m < 2^24, sign
// apart) whose field is wider than 19 or has more than 11 decimals, in
// 128-bit arithmetic.  Kept out of Format_Fixed, whose usual fields need
// none of its registers.
[[gnu::noinline]] void Format_Fixed_128(bool negative, std::uint32_t m, int e, int width,
                                        int decimals, char* out) {
  // R = m * 10^d * 2^e rounded to an integer, an exact tie to even.
  Uint128 R;
  if (e >= 0) {
    R = (Uint128{m} << e) * Pow10.value[decimals];
  } else {
    const Uint128 P = Uint128{m} * Pow10.value[decimals];
    const int k = -e;
    if (k >= 127) {
      R = 0;  // P < 2^124: below a half
    } else {
      R = P >> k;
      const Uint128 rest = P - (R << k);
      const Uint128 half = Uint128{1} << (k - 1);
      if (rest > half || (rest == half && (R & 1u) != 0)) ++R;
    }
  }

  // A value that is zero or rounds to zero carries no minus sign.
  const bool minus = negative && R != 0;
  // The sign, the point and the d decimals must fit, and so must the
  // digits of R with the sign: R < 10^(w - 1 - sign).
  if ((minus && decimals + 2 > width) || R >= Pow10.value[width - 1 - (minus ? 1 : 0)]) {
    Asterisks(width, out);
    return;
  }

  // The text is built from the right: the d decimals (the last d digits of
  // R, with leading zeros when R has fewer), the point, the integer digits.
  char text[48];
  char* const end = text + sizeof text;
  char* digits = R > ~std::uint64_t{0} ? Write_Digits_128(R, end)
                                       : Write_Digits_64(static_cast<std::uint64_t>(R), end);
  if (R == 0) ++digits;  // no digit at all: the decimals are all zeros below
  int count = static_cast<int>(end - digits);
  while (count < decimals) {
    *--digits = '0';
    ++count;
  }
  // The point goes in before the last d digits: move the integer digits
  // one place to the left.
  const int integer_digits = count - decimals;
  char* start = digits - 1;
  for (int k = 0; k < integer_digits; ++k) start[k] = digits[k];
  start[integer_digits] = '.';
  // The integer part is 0: its 0 is written only when the field still fits
  // with it (0.8 in `fixed 5.4` is .8000).
  if (integer_digits == 0 && (minus ? 1 : 0) + 2 + decimals <= width) *--start = '0';
  if (minus) *--start = '-';

  const int length = static_cast<int>(end - start);
  const int blanks = width - length;
  for (int k = 0; k < blanks; ++k) out[k] = ' ';
  for (int k = 0; k < length; ++k) out[blanks + k] = start[k];
}

}  // namespace

// ---------------------------------------------------------------------------
// Format_Fixed: the output field `fixed w.d`.
// ---------------------------------------------------------------------------
void Format_Fixed(float value, int width, int decimals, char* out) {
  if (width <= 0) return;
  // A request outside the documented range is a programming fault; it is
  // kept inside the sizes below rather than read or written out of bounds.
  if (decimals < 0) decimals = 0;
  if (decimals > Max_Field_Width) decimals = Max_Field_Width;

  const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
  const bool negative = (bits >> 31) != 0;
  const int biased = static_cast<int>((bits >> 23) & 0xFFu);
  std::uint32_t m = bits & 0x7FFFFFu;

  // NaN and the infinities (the largest exponent) are words, right-justified
  // like any text.
  if (biased == 0xFF) {
    if (m != 0) {
      Right_Justify("NaN", 3, width, out);
    } else if (!negative) {
      if (width >= 8) Right_Justify("Infinity", 8, width, out);
      else Right_Justify("Inf", 3, width, out);
    } else {
      if (width >= 9) Right_Justify("-Infinity", 9, width, out);
      else Right_Justify("-Inf", 4, width, out);
    }
    return;
  }

  // Every text holds the point and the d decimals.
  if (decimals + 1 > width) {
    Asterisks(width, out);
    return;
  }

  // The float as m * 2^e exactly, m < 2^24.
  int e;
  if (biased == 0) {
    e = -149;  // zero or subnormal
  } else {
    m |= 0x800000u;
    e = biased - 150;
  }

  if (width > Direct_Max_Width || decimals > Direct_Max_Decimals) {
    Format_Fixed_Wide(negative, m, e, width, decimals, out);
    return;
  }

  // Too large for the field, before any arithmetic: with |value| >= 10^K
  // (K = w - 1 - d - sign) the integer digits and the sign leave no room;
  // with K < 0 even a value of 1 or more has no room for its sign.  Either
  // way the rounded value is not zero, so the sign is written.
  const float magnitude = std::fabs(value);
  const int K = width - 1 - decimals - (negative ? 1 : 0);
  if (magnitude >= Float_At_Least_Pow10.value[K > 0 ? K : 0]) {
    Asterisks(width, out);
    return;
  }

  // The fields of the records: w up to 19 and d up to 11, where all of it
  // fits in 64 bits (m * 10^d < 2^24 * 10^11 < 2^61, R < 10^18).
  if (width <= 19 && decimals <= 11) {
    const std::uint64_t P = std::uint64_t{m} * Pow10_64[decimals];
    std::uint64_t R64;
    if (e >= 0) {
      R64 = P << e;
    } else if (-e >= 62) {
      R64 = 0;  // P < 2^61: below a half
    } else {
      const int k = -e;
      R64 = P >> k;
      const std::uint64_t rest = P - (R64 << k);
      const std::uint64_t half = std::uint64_t{1} << (k - 1);
      // Up above the half, and on the exact half when R is odd; computed
      // without a branch, since either way is as likely.
      R64 += static_cast<std::uint64_t>(rest > half) |
             (static_cast<std::uint64_t>(rest == half) & (R64 & 1u));
    }
    const bool minus64 = negative && R64 != 0;
    if ((minus64 && decimals + 2 > width) ||
        R64 >= Pow10_64[width - 1 - (minus64 ? 1 : 0)]) {
      Asterisks(width, out);
      return;
    }
    if (R64 <= 0xFFFFFFFFu)
      Write_Field(static_cast<std::uint32_t>(R64), width, decimals, minus64, out);
    else
      Write_Field(R64, width, decimals, minus64, out);
    return;
  }

  Format_Fixed_128(negative, m, e, width, decimals, out);
}

// ---------------------------------------------------------------------------
// Format_Integer: the output field `integer w`.
// ---------------------------------------------------------------------------
void Format_Integer(std::int32_t value, int width, char* out) {
  if (width <= 0) return;
  // Widened so that the magnitude of INT32_MIN is representable.
  std::int64_t magnitude = value;
  const bool minus = magnitude < 0;
  if (minus) magnitude = -magnitude;

  char reversed[16];
  int count = 0;
  do {
    reversed[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);

  char text[16];
  int length = 0;
  if (minus) text[length++] = '-';
  for (int k = count - 1; k >= 0; --k) text[length++] = reversed[k];
  Right_Justify(text, length, width, out);
}

namespace {

// ---------------------------------------------------------------------------
// Number input.
// ---------------------------------------------------------------------------

// Significant digits kept; further digits only tell whether anything
// non-zero follows.  Every midpoint between two floats has far fewer
// significant digits than this, so the kept digits with one "sticky" 1 after
// them round exactly as the whole digit string would.
constexpr int Kept_Digits = 200;

// Exponent values beyond this are held at it while they are read; any
// exponent this large already decides overflow or underflow.
constexpr std::int64_t Exponent_Cap = 1000000000;

// Reads the characters of a number text, passing over blanks when asked to
// (the fixed-field input ignores blanks anywhere).
struct Char_Reader {
  std::string_view text;
  bool skip_blanks;
  std::size_t at = 0;

  void Pass_Blanks() {
    if (skip_blanks)
      while (at < text.size() && text[at] == ' ') ++at;
  }
  // The next character, or '\0' at the end.
  char Peek() {
    Pass_Blanks();
    return at < text.size() ? text[at] : '\0';
  }
  bool At_End() {
    Pass_Blanks();
    return at >= text.size();
  }
  void Next() { ++at; }
};

bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// True when the rest of the reader's text, blanks passed over, is `word` in
// any case.
bool Rest_Is_Word(Char_Reader reader, std::string_view word) {
  for (char w : word) {
    const char c = reader.Peek();
    if (c == '\0' || Upper(c) != w) return false;
    reader.Next();
  }
  return reader.At_End();
}

// 10^0 to 10^10, each exactly a float.
constexpr float Exact_Pow10[11] = {1.0f,   1.0e1f, 1.0e2f, 1.0e3f, 1.0e4f, 1.0e5f,
                                   1.0e6f, 1.0e7f, 1.0e8f, 1.0e9f, 1.0e10f};

// Parse_Short_Decimal: the common value-list token, an optional sign and
// digits with at most one decimal point (a coordinate, a speed), converted
// in one pass.  Returns true with `value` set when the token has that form
// and its digits, trailing zeros apart, are an integer M of at most 2^24
// with at most 10 decimals: M and 10^decimals are then exact floats and one
// float division or multiplication, rounded once, is the nearest float, as
// Parse_Number gives it.  False for every other token, which goes to
// Parse_Number.
bool Parse_Short_Decimal(std::string_view token, float& value) {
  std::size_t at = 0;
  bool negative = false;
  if (at < token.size() && (token[at] == '+' || token[at] == '-')) {
    negative = token[at] == '-';
    ++at;
  }
  std::uint64_t M = 0;
  int significant = 0;  // digits from the first non-zero one on
  int fraction = 0;     // digits after the point
  bool point = false;
  for (; at < token.size(); ++at) {
    const char c = token[at];
    if (c >= '0' && c <= '9') {
      if (point) ++fraction;
      if (M != 0 || c != '0') {
        if (++significant > 12) return false;  // a long number: the general way
        M = M * 10u + static_cast<std::uint64_t>(c - '0');
      }
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;  // an exponent, a word, a bad character: the general way
    }
  }
  if (M == 0) return false;  // zero or no digit at all: the general way
  int scale = -fraction;
  while (M % 10u == 0) {  // trailing zeros go into the scale
    M /= 10u;
    ++scale;
  }
  if (M > (1u << 24) || scale < -10 || scale > 10) return false;
  const float m = static_cast<float>(M);
  const float result = scale >= 0 ? m * Exact_Pow10[scale] : m / Exact_Pow10[-scale];
  value = negative ? -result : result;
  return true;
}

// Parse_Number: the number syntax shared by the fixed-field input and the
// value lists: an optional sign, digits with at most one decimal point and
// at least one digit, an optional exponent (E, D or Q in either case and an
// optionally signed integer, or a sign and an integer); or INF, INFINITY,
// NAN in any case, with an optional sign.
//   implied   decimals of a number written without a decimal point
// Returns Ok with `value` the nearest float, Overflow when a finite decimal
// value lies beyond the float range, Not_A_Number for any other text.
Number_Status Parse_Number(Char_Reader reader, int implied, float& value) {
  bool negative = false;
  if (reader.Peek() == '+' || reader.Peek() == '-') {
    negative = reader.Peek() == '-';
    reader.Next();
  }

  // The number words.
  const char first = Upper(reader.Peek());
  if (first == 'I' || first == 'N') {
    if (Rest_Is_Word(reader, "INF") || Rest_Is_Word(reader, "INFINITY")) {
      value = negative ? -std::numeric_limits<float>::infinity()
                       : std::numeric_limits<float>::infinity();
      return Number_Status::Ok;
    }
    if (Rest_Is_Word(reader, "NAN")) {
      value = std::numeric_limits<float>::quiet_NaN();
      return Number_Status::Ok;
    }
    return Number_Status::Not_A_Number;
  }

  // The digits: significant ones kept (at most Kept_Digits), leading zeros
  // dropped; the scale counts the decimals and the digits dropped.
  char kept[Kept_Digits + 1];
  int kept_count = 0;
  bool sticky = false;         // a non-zero digit was dropped
  std::int64_t dropped = 0;    // digits dropped after the kept ones
  std::int64_t fraction = 0;   // digits after the decimal point
  bool point = false, any_digit = false;
  for (;;) {
    const char c = reader.Peek();
    if (Is_Digit(c)) {
      any_digit = true;
      if (point) ++fraction;
      if (kept_count == 0 && c == '0') {
        // a leading zero adds nothing
      } else if (kept_count < Kept_Digits) {
        kept[kept_count++] = c;
      } else {
        ++dropped;
        if (c != '0') sticky = true;
      }
      reader.Next();
    } else if (c == '.' && !point) {
      point = true;
      reader.Next();
    } else {
      break;
    }
  }
  if (!any_digit) return Number_Status::Not_A_Number;

  // The exponent.
  std::int64_t exponent = 0;
  if (!reader.At_End()) {
    const char c = Upper(reader.Peek());
    if (c == 'E' || c == 'D' || c == 'Q') {
      reader.Next();
    } else if (c != '+' && c != '-') {
      return Number_Status::Not_A_Number;
    }
    bool exponent_negative = false;
    if (reader.Peek() == '+' || reader.Peek() == '-') {
      exponent_negative = reader.Peek() == '-';
      reader.Next();
    }
    bool exponent_digit = false;
    while (Is_Digit(reader.Peek())) {
      exponent_digit = true;
      if (exponent < Exponent_Cap) exponent = exponent * 10 + (reader.Peek() - '0');
      reader.Next();
    }
    if (!exponent_digit || !reader.At_End()) return Number_Status::Not_A_Number;
    if (exponent_negative) exponent = -exponent;
  }

  // Without a decimal point the last `implied` digits are the decimals.
  if (!point) fraction = implied;

  if (kept_count == 0) {
    // All digits zero.
    value = negative ? -0.0f : 0.0f;
    return Number_Status::Ok;
  }
  if (sticky) {
    kept[kept_count++] = '1';
    --dropped;
  }
  // value = kept digits * 10^scale
  const std::int64_t scale = exponent - fraction + dropped;
  const std::int64_t leading = scale + kept_count - 1;  // decimal exponent of the first digit
  if (leading > 39) return Number_Status::Overflow;      // at least 1E40
  if (leading < -50) {                                    // below 1E-49: rounds to zero
    value = negative ? -0.0f : 0.0f;
    return Number_Status::Ok;
  }

  // Few digits and a small scale: the digits are an integer M of at most
  // 2^24 and 10^|scale| at most 10^10, both exact floats, so one float
  // multiplication or division, rounded once, gives the nearest float (the
  // decimals of a path point mostly come this way).
  {
    int n = kept_count;
    std::int64_t s = scale;
    while (n > 1 && kept[n - 1] == '0') {  // trailing zeros go into the scale
      --n;
      ++s;
    }
    if (n <= 8 && s >= -10 && s <= 10) {
      std::uint32_t M = 0;
      for (int k = 0; k < n; ++k) M = M * 10u + static_cast<std::uint32_t>(kept[k] - '0');
      if (M <= (1u << 24)) {
        const float m = static_cast<float>(M);
        const float result = s >= 0 ? m * Exact_Pow10[s] : m / Exact_Pow10[-s];
        value = negative ? -result : result;
        return Number_Status::Ok;
      }
    }
  }

  // "[-]digitsE[-]scale" for the conversion.
  char text[Kept_Digits + 32];
  int length = 0;
  if (negative) text[length++] = '-';
  for (int k = 0; k < kept_count; ++k) text[length++] = kept[k];
  text[length++] = 'E';
  const auto written = std::to_chars(text + length, text + sizeof text - 1, scale);
  length = static_cast<int>(written.ptr - text);
  text[length] = '\0';

  float result = 0.0f;
  if (std::from_chars(text, text + length, result).ec == std::errc::result_out_of_range)
    result = std::strtof(text, nullptr);  // an overflow, or a subnormal or zero result
  // An infinite result of a finite decimal is an overflow; an underflow to
  // zero or to a subnormal is no error.
  if (std::isinf(result)) return Number_Status::Overflow;
  value = result;
  return Number_Status::Ok;
}

}  // namespace

// ---------------------------------------------------------------------------
// Parse_Fixed_Field: the input field `fixed w.d`.
// ---------------------------------------------------------------------------
Number_Status Parse_Fixed_Field(std::string_view field, int decimals, float& value) {
  // A comma ends the field.
  const std::size_t comma = field.find(',');
  if (comma != std::string_view::npos) field = field.substr(0, comma);

  // Blanks anywhere are ignored; a field of blanks only reads as 0.
  Char_Reader reader{field, true};
  if (reader.At_End()) {
    value = 0.0f;
    return Number_Status::Ok;
  }
  return Parse_Number(reader, decimals < 0 ? 0 : decimals, value);
}

// ---------------------------------------------------------------------------
// Parse_List_Number: a value-list token where a number is expected.
// ---------------------------------------------------------------------------
Number_Status Parse_List_Number(std::string_view token, float& value) {
  if (token.empty()) return Number_Status::Not_A_Number;
  const char first = token[0];
  // A quoted text is never a number.
  if (first == '\'' || first == '"') return Number_Status::Word_Or_Quote;

  if (Parse_Short_Decimal(token, value)) return Number_Status::Ok;
  const Number_Status status = Parse_Number(Char_Reader{token, false}, 0, value);
  if (status != Number_Status::Not_A_Number) return status;

  // No number: a word that reads as a logical value (T, F, .T, .F) or one
  // beginning with I or N (a misspelt INF or NAN) is a word where a number
  // is expected; anything else is a character that cannot belong to one.
  const char up = Upper(first);
  if (up == 'T' || up == 'F' || up == 'I' || up == 'N') return Number_Status::Word_Or_Quote;
  if (first == '.' && token.size() >= 2) {
    const char next = Upper(token[1]);
    if (next == 'T' || next == 'F') return Number_Status::Word_Or_Quote;
  }
  return Number_Status::Not_A_Number;
}
