// Text_Records: the one way in which the program reads and writes text, on
// every file and on the console.
//
// Files are opened by name in the working directory under a file number
// (10 plot file, 11 tour file, 12 Readme.txt then Input_Options.txt,
// 14 Sample_Input_Options.txt, 16 SCRATCH_PAD, 20 clinp.txt,
// 210 DATAVALIDATION.txt); `Console` stands for standard output and standard
// input.  Every line written ends with CR LF; an input line ends at LF and a
// CR just before the LF is not part of it.
//
// Position rules: after opening, the position is at the first line.  A read
// takes the line at the position and moves past it.  A line written at the
// position becomes the file's last line (whatever followed is dropped), so an
// existing file keeps its content until the run writes its first line to it.
// Writing after a read met the end adds the line at the end; when the file's
// last line has no line end, the added line still starts a line of its own.
//
// Output is buffered in memory: a file's lines go to disk in blocks of
// 64 KiB as the file grows, and the rest when it is closed and at the end
// of the run, however the run ends.  When the first block goes out, an
// older, longer content is cut to what the run has written, so that the
// file on disk is always a beginning of what the run writes.  A long file is never held whole in
// memory: one to be read comes in in one piece when it is at most 4 MiB
// long (a clinp.txt of the largest path), a longer one a block at a time.
//
// Any failure to open, read or write a file, or to read the console, ends the
// run through File_Error: one line on standard error, then every open file is
// written out, closed and kept, and the exit status is the error number.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "records/fixed_text.hpp"

// The unit that stands for the console (standard output / standard input).
inline constexpr int Console = 0;

// File error numbers, the exit status of a run that a file error ends.
inline constexpr int Error_End_Of_File = 24;      // a read met the end of a file or of the console input
inline constexpr int Error_File_Missing = 29;     // a file that must exist is missing
inline constexpr int Error_Open_Failed = 30;      // a file cannot be opened or created (or its name leaves the working directory)
inline constexpr int Error_Write_Failed = 38;     // a file or the console cannot be written
inline constexpr int Error_Read_Failed = 39;      // a file or the console cannot be read
inline constexpr int Error_List_Syntax = 59;      // a character that cannot belong to a number, in a value list
inline constexpr int Error_Bad_Number = 64;       // a field that is no number, an overflow, a word or quote where a number is expected
inline constexpr int Error_Point_Counter = 70;    // a clinp.txt point counter outside rows 1 to 11000

// Run_End: thrown to end the run; main() catches it, closes every file and
// exits with the status.  Nothing else may catch it.
struct Run_End {
  int exit_status;
};

// End_Run: ends the run with the given exit status (the program's own
// stops, exit status 0).  Files are closed by main().
[[noreturn]] void End_Run(int exit_status);

// File_Error: writes the one error line on standard error (the number, the
// description, the file number and the file name of `unit`) and ends the
// run with `number` as exit status.
[[noreturn]] void File_Error(int number, std::string_view description, int unit);

// Open_Text_File: opens `name` in the working directory as file number
// `unit`, positioned at its first line.  A missing file is error 29 when
// `must_exist`, and is otherwise created empty.  Opening a unit that is
// already open on the same name leaves it as it is.  A file that can be read
// but not written is opened for reading alone; a write to it is error 38.
void Open_Text_File(int unit, std::string_view name, bool must_exist);

// Go_Back_To_Start: the position becomes the file's first line.
void Go_Back_To_Start(int unit);

// Step_Back_One_Line: the position becomes the start of the line last read.
void Step_Back_One_Line(int unit);

// Close_Text_File: writes out everything written to the file, closes it and
// frees its file number.
void Close_Text_File(int unit);

// Close_All_Files: the end of the run, in every way it ends: the console
// output and every open file are written out, closed and kept.  Returns 0,
// or the number of a write failure met while doing so (its error line is
// written unless an error line was written before in this run).
int Close_All_Files();

// Write_Free_Format_Line: one blank, then each text whole, nothing between.
void Write_Free_Format_Line(int unit, std::initializer_list<std::string_view> texts);

// Wait_For_Enter: writes a one-line request to press Enter on the console
// and waits for a line on standard input.  The end of the console input
// ends the wait as Enter would.
void Wait_For_Enter();

// Output_Record: one record of output items, written by Write_Record.
//
//   Output_Record(10).skip(13).text(line).write();
//
// Each item places its characters at the cursor; `column(n)` moves the
// cursor to column n, `skip(n)` n columns right; columns passed over before
// a later character are blanks.  `line_break()` writes the line so far and
// starts a new one at column 1; `write()` writes the last line and ends the
// record.  A line holds exactly the characters placed, up to the last one.
class Output_Record {
 public:
  explicit Output_Record(int unit) : unit_(unit) {}
  Output_Record(const Output_Record&) = delete;
  Output_Record& operator=(const Output_Record&) = delete;

  Output_Record& text(std::string_view s);                 // `text "..."` and `text`
  Output_Record& integer(std::int32_t value, int width = 12);  // `integer w`, `integer`
  Output_Record& fixed(float value, int width, int decimals);  // `fixed w.d`
  Output_Record& column(int n);                            // `column n`
  Output_Record& skip(int n);                              // `skip n`
  Output_Record& line_break();                             // `line break`
  void write();                                            // ends the record

  static constexpr int Max_Line = 2048;

 private:
  void place(const char* chars, int count);
  char* field_in_line(int width);

  int unit_;
  int cursor_ = 0;  // 0-based column of the next character
  int length_ = 0;  // characters placed so far on this line
  char line_[Max_Line];
};

// Write_Record of a record without items: an empty line.
void Write_Empty_Line(int unit);

// Input_Record: one record read by Read_Record.
//
//   Input_Record line(20, true);            // reads the first line
//   if (line.at_end()) ...                  // only with end test on
//   line.skip(1).text(9, marker);
//
// With end test off, meeting the end of the file is error 24.  With end test
// on, meeting the end before the record's first line sets at_end(); no
// variable changes and the position stays at the end.  `line_break()` reads
// the record's next line (end test off).  Columns beyond a line's end read
// as blanks.
class Input_Record {
 public:
  Input_Record(int unit, bool end_test);
  Input_Record(const Input_Record&) = delete;
  Input_Record& operator=(const Input_Record&) = delete;

  bool at_end() const { return at_end_; }

  Input_Record& column(int n);
  Input_Record& skip(int n);
  Input_Record& line_break();

  // `fixed w.d`: error 64 when the field is no number or overflows.
  float fixed(int width, int decimals);

  // `text w` into a text of N >= w characters: its first w characters take
  // the w columns, the rest is blank.
  template <std::size_t N>
  Input_Record& text(int width, Fixed_Text<N>& into) {
    if (at_end_) return *this;  // at the end no variable changes
    into.assign({});
    // The columns that the line holds; those beyond its end stay blank.
    const std::size_t n =
        width <= 0 ? 0 : static_cast<std::size_t>(width) < N ? static_cast<std::size_t>(width) : N;
    const std::size_t from = static_cast<std::size_t>(cursor_);
    if (from < line_.size()) {
      const std::size_t have = line_.size() - from < n ? line_.size() - from : n;
      for (std::size_t k = 0; k < have; ++k) into.chars[k] = line_[from + k];
    }
    cursor_ += width;
    return *this;
  }

 private:
  char char_at(int column0) const;

  int unit_;
  bool at_end_ = false;
  int cursor_ = 0;
  std::string_view line_;
};

// List_Variable: one variable of a free-format value list, a single-precision
// number or a blank-padded text.
struct List_Variable {
  float* number = nullptr;
  char* text = nullptr;
  int text_length = 0;

  static List_Variable of(float& value) { return {&value, nullptr, 0}; }
  template <std::size_t N>
  static List_Variable of(Fixed_Text<N>& value) {
    return {nullptr, value.chars.data(), static_cast<int>(N)};
  }
};

// Read_Free_Format_List: reads one free-format value list from the line at
// the position on: blanks, tabs, line ends and one comma separate values,
// empty lines are passed over, a null value leaves its variable as it was,
// r*v is r copies of v and r* r null values, a slash ends the list; the rest
// of the line after the last value needed is passed over.  Errors 64, 59 and
// 24 as the file error numbers above say.
void Read_Free_Format_List(int unit, std::span<const List_Variable> variables);

// Test support: the console reads from `input` and writes into memory
// instead of the standard streams, and every unit is forgotten.
namespace text_records_testing {
void Use_Memory_Console(std::string input);
std::string Take_Console_Output();
}  // namespace text_records_testing
