// Fixed_Text: a character value of fixed length, blank-padded, as the run's
// texts are held (the 80-character run name, the 100-character KML file
// name, the 15-character version).  Written whole, trailing blanks included;
// its trimmed length is the length without trailing blanks.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// Fill_Blanks: out[0 .. count-1] become blanks.  A field's or a line's run
// of blanks is mostly short: up to 16 it is filled in two word stores
// (overlapping, never outside the run) rather than by a call into the
// library, whose start costs more than such a run.
inline void Fill_Blanks(char* out, int count) {
  constexpr std::uint64_t Eight_Blanks = 0x2020202020202020ull;
  constexpr std::uint32_t Four_Blanks = 0x20202020u;
  if (count > 16) {
    std::memset(out, ' ', static_cast<std::size_t>(count));  // a long run
  } else if (count >= 8) {
    std::memcpy(out, &Eight_Blanks, 8);
    std::memcpy(out + count - 8, &Eight_Blanks, 8);
  } else if (count >= 4) {
    std::memcpy(out, &Four_Blanks, 4);
    std::memcpy(out + count - 4, &Four_Blanks, 4);
  } else {
    if (count >= 1) out[0] = ' ';
    if (count >= 2) out[1] = ' ';
    if (count >= 3) out[2] = ' ';
  }
}

template <std::size_t N>
struct Fixed_Text {
  std::array<char, N> chars;

  Fixed_Text() { chars.fill(' '); }
  explicit Fixed_Text(std::string_view s) { assign(s); }

  // Takes s cut to N characters or padded with blanks.
  void assign(std::string_view s) {
    chars.fill(' ');
    const std::size_t n = s.size() < N ? s.size() : N;
    for (std::size_t i = 0; i < n; ++i) chars[i] = s[i];
  }

  // All N characters.
  std::string_view whole() const { return {chars.data(), N}; }

  // Length without trailing blanks, 0 to N.  Eight characters at a time
  // while they are all blanks: the run's texts are mostly padding (a number
  // text of 80 characters holds at most 10).
  int trimmed_length() const {
    constexpr std::uint64_t Eight_Blanks = 0x2020202020202020ull;
    std::size_t n = N;
    while (n >= 8) {
      std::uint64_t word;
      std::memcpy(&word, chars.data() + n - 8, 8);
      if (word != Eight_Blanks) break;
      n -= 8;
    }
    while (n > 0 && chars[n - 1] == ' ') --n;
    return static_cast<int>(n);
  }

  std::string_view trimmed() const {
    return {chars.data(), static_cast<std::size_t>(trimmed_length())};
  }

  static constexpr std::size_t size() { return N; }
};
