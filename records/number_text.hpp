// Number text: the conversions between single-precision numbers and the text
// of the fixed-width fields (`fixed w.d`, `integer w`) and of free-format
// value lists.  Every writer and reader of the program converts through these
// routines; none of them allocates.
#pragma once

#include <cstdint>
#include <string_view>

// Widest field any record uses; wider requests are a programming fault.
inline constexpr int Max_Field_Width = 64;

// Format_Fixed: the output field `fixed w.d`.
//   value     single-precision number to write
//   width     w, the field width, 1 to Max_Field_Width
//   decimals  d, the number of decimals, 0 to width
//   out       receives exactly w characters (not terminated)
// The value is rounded to d decimals on its exact binary value, ties to even;
// the decimal point is always written; a 0 before the point only when the
// field still fits with it; no minus sign on a result that rounds to zero;
// "NaN", "Infinity"/"Inf" (with a minus sign for minus infinity) by width;
// right-justified; w asterisks when the text is longer than w.
void Format_Fixed(float value, int width, int decimals, char* out);

// Format_Integer: the output field `integer w` (w = 12 for `integer`).
//   out receives exactly w characters: the decimal value right-justified,
//   a minus sign for a negative value, w asterisks when it does not fit.
void Format_Integer(std::int32_t value, int width, char* out);

enum class Number_Status {
  Ok,
  Not_A_Number,  // file error 64 on a fixed field, 59 in a value list
  Word_Or_Quote, // value list only: file error 64 (T/F/I/N word, quoted text)
  Overflow       // file error 64
};

// Parse_Fixed_Field: the input field `fixed w.d`.
//   field     the w columns of the field (a line that ends early is already
//             padded with blanks, or simply shorter: missing columns are blanks)
//   decimals  d: a number without a decimal point has its last d digits as
//             decimals, also when it has an exponent
//   value     set to the nearest single-precision number when Ok
// Blanks anywhere are ignored, a field of blanks reads 0, a comma ends the
// field.  Returns Ok, Not_A_Number or Overflow.
Number_Status Parse_Fixed_Field(std::string_view field, int decimals, float& value);

// Parse_List_Number: one value of a free-format list where a number is
// expected (the token runs up to its separator; it holds no blank, tab,
// comma or slash).  Returns Ok with value set, Word_Or_Quote for a token
// that begins with T or F (or a point and T or F), or with I or N other than
// INF, INFINITY, NAN, or with a quote; Overflow; Not_A_Number otherwise.
Number_Status Parse_List_Number(std::string_view token, float& value);
