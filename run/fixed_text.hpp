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
