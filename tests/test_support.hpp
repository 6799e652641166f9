// Shared helpers of the tests: a temporary working directory, whole-file
// reads and writes, and running the built program with piped input.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

// Temp_Dir: a fresh directory that becomes the working directory for the
// object's lifetime; the earlier working directory is restored and the
// directory removed afterwards.
class Temp_Dir {
 public:
  Temp_Dir();
  ~Temp_Dir();
  Temp_Dir(const Temp_Dir&) = delete;
  Temp_Dir& operator=(const Temp_Dir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

// The bytes of a file, exactly; "" when it cannot be read.
std::string Read_File(const std::filesystem::path& file);
void Write_File(const std::filesystem::path& file, std::string_view bytes);

// Lines joined with CR LF after each (the program's line ends).
std::string Crlf_Lines(std::initializer_list<std::string_view> lines);

// The program's banner as the console and the validation listing show it:
// an empty line, the version line, the twelve lines of the disclaimer box
// and one more empty line, each ending with CR LF.
extern const std::string Expected_Banner;

// The option template (the 37 lines of Sample_Input_Options.txt, itself a
// valid Input_Options.txt) with the fields of some lines (columns 56 to 70)
// replaced: {line, value}.  Not the bundled example, whose values are those
// of its own departure.
std::string Example_Options_With(std::initializer_list<std::pair<int, std::string_view>> values);

// A short Input_Options.txt: the ten option lines with their texts up to
// the value and nothing after it, the other lines numbered only.  Reference
// zero 0, margin 10 ft, clearance 35 ft, OAA from the first point, no bank
// on the tour, exaggeration 1; the allow-negative value (line 14), the OAA
// selection (line 17), the gradient decrement (line 08) and the decrement
// start (line 12) as given, from column 58.
std::string Short_Options(std::string_view allow, std::string_view oaa,
                          std::string_view decrement = "0.0", std::string_view start = "0.0");

struct Program_Result {
  int exit_status;
  std::string console;  // standard output
  std::string errors;   // standard error
};

// Runs the built program in `dir` with `input` on standard input.
Program_Result Run_Program(const std::filesystem::path& dir, std::string_view input);
