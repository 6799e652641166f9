// Text_Records: files and console of the run, output records, input records
// and free-format value lists.
//
// Each open file is seen through a window held in memory: a stretch of the
// file's content as the run sees it, from a byte offset `base` on.  Before
// the window the content stands on disk unchanged; after it (when the window
// does not reach the end) too.  Reads, going back to the start, stepping back
// one line and writing all work on a byte position in the content, which
// always stands at the start of a line or at the end.
//
// - A read outside the window loads the file from disk there: all of the
//   rest when it is at most 4 MiB (so that a reader that goes back to the
//   start again and again reads the file once), else a block.
// - A write at the position drops whatever follows it; the window then holds
//   the file's tail, and lines are added to it.  When the window grows to a
//   block, it is written out to disk and emptied: a long file that is only
//   appended to needs no more memory than one block.  A short file that is
//   written and read back over and over (the scratch pad) stays in its window
//   and costs no system call.
// - Whenever the window is written out, a file that held more than the run
//   has written is cut to what the run has written (at its first write-out):
//   at every moment the file on disk is a beginning of what the run writes,
//   never the run's lines followed by an old tail.
// - At close and at the end of the run, however it ends, what is not yet on
//   disk is written and cut the same way.  A file that the run never writes
//   to is never touched, so it keeps its content byte for byte.
//
// Console output is gathered in one buffer and written to standard output
// before the console is read, when the buffer grows large, before an error
// line and at the end of the run.
#include "records/text_records.hpp"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "records/number_text.hpp"

namespace fs = std::filesystem;

namespace {

// ---------------------------------------------------------------------------
// Text_Buffer: bytes held in memory for a file's window or the console
// output.  It grows on demand, by doubling, and never fills the room it
// gains: a block read from disk goes straight into it.
// ---------------------------------------------------------------------------
class Text_Buffer {
 public:
  // Texts up to this length are copied and searched byte by byte.
  static constexpr std::size_t Short_Text = 16;

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const char* data() const { return chars_.get(); }
  char operator[](std::size_t k) const { return chars_[k]; }
  char back() const { return chars_[size_ - 1]; }
  std::string_view view() const { return {chars_.get(), size_}; }

  std::size_t capacity() const { return capacity_; }
  void clear() { size_ = 0; }
  // Room for `n` bytes in all, the bytes held kept.
  void reserve(std::size_t n) {
    if (n > capacity_) grow(n);
  }
  // Drops the bytes from `n` on (n at most the size).
  void cut_to(std::size_t n) { size_ = n; }

  // Room for `n` more bytes at the end, which the caller fills; returns
  // where they start.
  char* extend(std::size_t n) {
    if (size_ + n > capacity_) grow(size_ + n);
    char* at = chars_.get() + size_;
    size_ += n;
    return at;
  }

  // A short text (the scratch pad's lines, a field) is copied in place: the
  // library's copy costs more to start than such a text takes to copy.
  Text_Buffer& operator+=(std::string_view text) {
    const std::size_t n = text.size();
    if (n > Short_Text) {
      std::memcpy(extend(n), text.data(), n);
    } else if (n > 0) {
      char* const at = extend(n);
      for (std::size_t k = 0; k < n; ++k) at[k] = text[k];
    }
    return *this;
  }
  Text_Buffer& operator+=(char c) {
    *extend(1) = c;
    return *this;
  }
  // The line end CR LF.
  void append_line_end() {
    char* at = extend(2);
    at[0] = '\r';
    at[1] = '\n';
  }

  // The first `c` at or after `from`, or npos.  The first few bytes are
  // looked at one by one: a short line (the scratch pad's) ends there, and
  // the library's search costs more to start than such a line takes.
  std::size_t find(char c, std::size_t from) const {
    if (from >= size_) return std::string_view::npos;
    const std::size_t near_end = size_ - from < Short_Text ? size_ : from + Short_Text;
    for (std::size_t k = from; k < near_end; ++k)
      if (chars_[k] == c) return k;
    if (near_end == size_) return std::string_view::npos;
    from = near_end;
    const void* at = std::memchr(chars_.get() + from, c, size_ - from);
    return at == nullptr ? std::string_view::npos
                         : static_cast<std::size_t>(static_cast<const char*>(at) - chars_.get());
  }

 private:
  void grow(std::size_t needed) {
    std::size_t capacity = capacity_ == 0 ? needed : capacity_;
    while (capacity < needed) capacity *= 2;
    std::unique_ptr<char[]> chars(new char[capacity]);
    if (size_ > 0) std::memcpy(chars.get(), chars_.get(), size_);
    chars_ = std::move(chars);
    capacity_ = capacity;
  }

  std::unique_ptr<char[]> chars_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

// ---------------------------------------------------------------------------
// The open files.
// ---------------------------------------------------------------------------
struct Open_File {
  bool in_use = false;
  int unit = 0;
  std::string name;        // as opened, for error lines
  fs::path path;           // absolute, so that a later change of directory does not matter
  std::FILE* handle = nullptr;
  bool read_only = false;
  // All offsets are bytes of the file's content as the run sees it.
  Text_Buffer window;      // the content from `base` on, `window.size()` bytes
  std::size_t base = 0;
  std::size_t size = 0;    // the content's length
  std::size_t pos = 0;     // position: always at a line start (or the end)
  std::size_t line_start = 0;  // start of the line last read
  std::size_t disk_size = 0;   // length of the file on disk
  // Where the handle stands after the last write-out, so that the next one,
  // which mostly starts there, needs no seek; npos when unknown or when the
  // handle was last read (a write after a read must seek).
  std::size_t written_to = std::string_view::npos;
  // The content's first `disk_prefix` bytes stand unchanged on disk.  It is
  // never below `base`, and when the window does not reach the end it is
  // the whole content.
  std::size_t disk_prefix = 0;
  bool before_window_known = false;  // the byte before `base` is known:
  char before_window = 0;            // it is this one
};

constexpr int Max_Open_Files = 16;
Open_File files[Max_Open_Files];

// Disk reads and writes are made in blocks of this size: hundreds of lines
// to a system call, and small enough to stay in the processor's cache while
// the lines are placed and the system copies them out (larger blocks
// measured slower on the largest path).
constexpr std::size_t Block_Size = 64 * 1024;
// A window that is written to gets room for a block and a long last line at
// once: growing it step by step would copy it and touch new memory each
// time.
constexpr std::size_t Write_Window_Size = Block_Size + 64 * 1024;
// A file to be read whose rest is no longer than this is read in one piece.
constexpr std::size_t Whole_Read_Size = 4 * 1024 * 1024;

// Console state.
Text_Buffer console_out;        // output not yet written to standard output
bool console_failed = false;    // a console write failed: further output is dropped
bool memory_console = false;    // test support: console in memory
std::string memory_input;       // test support: the console input
std::size_t memory_input_pos = 0;
std::string console_line;       // the console input line last read

bool error_line_written = false;  // an error line went to standard error in this run

constexpr std::size_t Console_Flush_Size = 64 * 1024;

// Find_File: the open file of `unit`, or null.  The file last found is
// tried first: the writers use one file for many lines in a row.  It is
// always an open one (Release forgets it), so it needs no test of that.
//
// This and the line routines below are built into their callers (a number
// that goes through the scratch pad takes eight of these calls), and the
// failure path is kept out of the way.
Open_File* last_found = nullptr;

[[gnu::always_inline]] inline Open_File* Find_File(int unit) {
  if (last_found != nullptr && last_found->unit == unit) return last_found;
  for (Open_File& f : files)
    if (f.in_use && f.unit == unit) {
      last_found = &f;
      return &f;
    }
  return nullptr;
}

// The name an error line shows for a unit.
std::string_view Unit_Name(int unit) {
  if (unit == Console) return "console";
  const Open_File* f = Find_File(unit);
  return f != nullptr ? std::string_view(f->name) : std::string_view("file not open");
}

// Write_Error_Line: the one line on standard error for a failure.
void Write_Error_Line(int number, std::string_view description, int unit, std::string_view name) {
  std::fprintf(stderr, "talvorinplot: error %d: %.*s (file number %d, %.*s)\r\n", number,
               static_cast<int>(description.size()), description.data(), unit,
               static_cast<int>(name.size()), name.data());
  std::fflush(stderr);
  error_line_written = true;
}

// Console_Write_Out: writes the gathered console output to standard output.
// Returns false when the console cannot be written; the output is then
// dropped and so is all later console output.
bool Console_Write_Out() {
  if (memory_console || console_out.empty()) return true;
  if (console_failed) {
    console_out.clear();
    return true;
  }
  const std::size_t written = std::fwrite(console_out.data(), 1, console_out.size(), stdout);
  const bool ok = written == console_out.size() && std::fflush(stdout) == 0;
  console_out.clear();
  if (!ok) console_failed = true;
  return ok;
}

// Fail: the end of the run on a failure: the console output so far is
// written, one error line goes to standard error, and the run ends with the
// error number.  Files are written out and closed by Close_All_Files, which
// main calls however the run ends.
[[noreturn, gnu::cold, gnu::noinline]] void Fail(int number, std::string_view description,
                                                 int unit, std::string_view name) {
  Console_Write_Out();
  Write_Error_Line(number, description, unit, name);
  throw Run_End{number};
}

void Console_Output_Check() {
  if (console_out.size() > Console_Flush_Size && !Console_Write_Out())
    Fail(Error_Write_Failed, "the console cannot be written", Console, "console");
}

// Write_Pending: writes to disk the part of the window that is not yet
// there (the window is then the file's tail), and cuts off what followed it
// on disk: afterwards the file on disk is the content, never the run's lines
// followed by the tail of what the file held before.  A file that held more
// than the run writes is cut at its first write-out; one that is only
// appended to never needs it again.  Returns false when the file cannot be
// written.
bool Write_Pending(Open_File& f) {
  if (f.disk_prefix < f.size) {
    if (f.written_to != f.disk_prefix) {
      f.written_to = std::string_view::npos;
      if (std::fseek(f.handle, static_cast<long>(f.disk_prefix), SEEK_SET) != 0) return false;
    }
    const std::size_t rest = f.size - f.disk_prefix;
    f.written_to = std::string_view::npos;
    if (std::fwrite(f.window.data() + (f.disk_prefix - f.base), 1, rest, f.handle) != rest)
      return false;
    if (std::fflush(f.handle) != 0) return false;
    f.written_to = f.size;
    f.disk_prefix = f.size;
    if (f.disk_size < f.size) f.disk_size = f.size;
  }
  // The file held more than the run has left in it: cut the rest off.  (A
  // file that the run never writes to has its own length and is never cut.)
  if (f.disk_size > f.size) {
    std::error_code ec;
    fs::resize_file(f.path, f.size, ec);
    if (ec) return false;
    f.disk_size = f.size;
  }
  return true;
}

// Write_Out: brings the file on disk up to date with the content at close
// and at the end of the run.  Returns false when it cannot be written.
bool Write_Out(Open_File& f) {
  if (f.read_only || f.handle == nullptr) return true;
  return Write_Pending(f);
}

// Read_From_Disk: reads `count` bytes of the file at `offset` onto the end
// of the window.  Only for content that stands on disk unchanged.  A failure
// ends the run (error 39).
void Read_From_Disk(Open_File& f, std::size_t offset, std::size_t count) {
  const std::size_t had = f.window.size();
  char* into = f.window.extend(count);
  f.written_to = std::string_view::npos;
  if (std::fseek(f.handle, static_cast<long>(offset), SEEK_SET) != 0 ||
      std::fread(into, 1, count, f.handle) != count) {
    f.window.cut_to(had);
    Fail(Error_Read_Failed, "file cannot be read", f.unit, f.name);
  }
}

// Load_Window: the window moves to start at `from` (a position inside the
// content) and holds the next block of the content.  What the window held
// and had not yet written out is written first, so that the content stands
// on disk (error 38 when it cannot be).
void Load_Window(Open_File& f, std::size_t from) {
  if (!Write_Pending(f)) Fail(Error_Write_Failed, "file cannot be written", f.unit, f.name);
  f.window.clear();
  f.base = from;
  f.before_window_known = false;
  // A rest of up to Whole_Read_Size comes in whole: a file of that size (a
  // clinp.txt of the largest path holds about 1.4 MB) is read once, however
  // often the reader goes back to its start.
  const std::size_t rest = f.size - from;
  Read_From_Disk(f, from, rest <= Whole_Read_Size ? rest : Block_Size);
}

// Byte_Before_Position: the content's byte just before the position, or 0 at
// the start.  Read from disk only when neither the window nor its edge
// knows it (the content there stands on disk unchanged).
//
// Byte_Before_Window is its part for a position at or before the window's
// start; the byte in the window, the common case of a line written after
// another, is taken in the caller, out of a call.
char Byte_Before_Window(Open_File& f) {
  if (f.pos == 0) return 0;
  if (f.before_window_known) return f.before_window;
  char byte = 0;
  f.written_to = std::string_view::npos;
  if (std::fseek(f.handle, static_cast<long>(f.pos - 1), SEEK_SET) != 0 ||
      std::fread(&byte, 1, 1, f.handle) != 1)
    Fail(Error_Read_Failed, "file cannot be read", f.unit, f.name);
  return byte;
}

[[gnu::always_inline]] inline char Byte_Before_Position(Open_File& f) {
  // A position past the window's start is past the file's start too.
  if (f.pos > f.base) return f.window[f.pos - 1 - f.base];
  return Byte_Before_Window(f);
}

// Release: closes the handle and frees the unit, without writing.
void Release(Open_File& f) {
  if (f.handle != nullptr) std::fclose(f.handle);
  if (last_found == &f) last_found = nullptr;  // it points only at an open file
  f = Open_File{};
}

// Read_Console_Line: the next line of the console input, without its line
// end; false at the end of the input.  The console output so far is written
// first, so that the user sees the prompt.
bool Read_Console_Line(std::string_view& line) {
  if (!Console_Write_Out())
    Fail(Error_Write_Failed, "the console cannot be written", Console, "console");
  console_line.clear();
  bool any = false;
  if (memory_console) {
    if (memory_input_pos >= memory_input.size()) return false;
    const std::size_t lf = memory_input.find('\n', memory_input_pos);
    const std::size_t end = lf == std::string::npos ? memory_input.size() : lf;
    console_line.assign(memory_input, memory_input_pos, end - memory_input_pos);
    memory_input_pos = lf == std::string::npos ? memory_input.size() : lf + 1;
    any = true;
  } else {
    // One character at a time: a larger read would wait for more input
    // than the user has typed.
    for (;;) {
      const int c = std::getc(stdin);
      if (c == EOF) {
        if (std::ferror(stdin))
          Fail(Error_Read_Failed, "the console cannot be read", Console, "console");
        break;
      }
      any = true;
      if (c == '\n') break;
      console_line.push_back(static_cast<char>(c));
    }
  }
  if (!any) return false;
  if (!console_line.empty() && console_line.back() == '\r') console_line.pop_back();
  line = console_line;
  return true;
}

// Next_Line: the line at the position of `unit`, without its line end; the
// position moves past it.  False at the end of the file (nothing moves).
bool Next_Line(int unit, std::string_view& line) {
  if (unit == Console) return Read_Console_Line(line);
  Open_File* f = Find_File(unit);
  if (f == nullptr) Fail(Error_Read_Failed, "the file is not open", unit, Unit_Name(unit));
  if (f->pos >= f->size) return false;
  if (f->pos < f->base || f->pos >= f->base + f->window.size()) Load_Window(*f, f->pos);
  // The line must lie whole in the window: when its end lies beyond, the
  // window moves to the line's start, or grows by a block when it already
  // starts there (a line longer than a block).
  std::size_t lf;
  for (;;) {
    lf = f->window.find('\n', f->pos - f->base);
    const std::size_t window_end = f->base + f->window.size();
    if (lf != std::string_view::npos || window_end >= f->size) break;
    if (f->pos > f->base) {
      Load_Window(*f, f->pos);
    } else {
      const std::size_t rest = f->size - window_end;
      Read_From_Disk(*f, window_end, rest < Block_Size ? rest : Block_Size);
    }
  }
  const std::size_t start = f->pos - f->base;  // in the window from here on
  std::size_t end = lf == std::string_view::npos ? f->window.size() : lf;
  f->pos = f->base + (lf == std::string_view::npos ? f->window.size() : lf + 1);
  // A CR just before the LF (or before the end of an unterminated last
  // line) belongs to the line end.
  if (end > start && f->window[end - 1] == '\r') --end;
  f->line_start = f->base + start;
  line = f->window.view().substr(start, end - start);
  return true;
}

[[noreturn]] void Fail_End_Of_File(int unit) {
  if (unit == Console)
    Fail(Error_End_Of_File, "the console input has ended", Console, "console");
  Fail(Error_End_Of_File, "a read met the end of the file", unit, Unit_Name(unit));
}

// Begin_Line: where a new line of `unit` is to be placed; `file` is set to
// the open file (null for the console), for End_Line.  For a file, whatever
// follows the position is dropped and the line will be the file's last; an
// unterminated last line that a read met is ended first, so that the new
// line stands on a line of its own.
[[gnu::always_inline]] inline Text_Buffer& Begin_Line(int unit, Open_File*& file) {
  file = nullptr;
  if (unit == Console) return console_out;
  Open_File* f = Find_File(unit);
  if (f == nullptr) Fail(Error_Write_Failed, "the file is not open", unit, Unit_Name(unit));
  if (f->read_only)
    Fail(Error_Write_Failed, "the file cannot be written (it is read-only)", unit, f->name);
  if (f->pos < f->base || f->pos > f->base + f->window.size()) {
    // The position lies outside the window: the content up to it stands
    // on disk once the window is written out, and a new, empty window
    // starts at the position.
    if (!Write_Pending(*f)) Fail(Error_Write_Failed, "file cannot be written", unit, f->name);
    f->window.clear();
    f->base = f->pos;
    f->before_window_known = false;
  }
  f->window.reserve(Write_Window_Size);
  // Whatever follows the position is dropped.
  f->window.cut_to(f->pos - f->base);
  f->size = f->pos;
  if (f->disk_prefix > f->pos) f->disk_prefix = f->pos;
  // At the start of the file (the scratch pad after going back) there is
  // no line before to end.
  if (f->pos > 0) {
    const char last = Byte_Before_Position(*f);
    if (last != '\n') f->window += last == '\r' ? "\n" : "\r\n";
  }
  f->line_start = f->base + f->window.size();
  file = f;
  return f->window;
}

// End_Line: ends the line begun by Begin_Line with CR LF.  A file's window
// that has grown to a block is written out and emptied.
[[gnu::always_inline]] inline void End_Line(Open_File* file, Text_Buffer& target) {
  target.append_line_end();
  if (file == nullptr) {
    Console_Output_Check();
    return;
  }
  Open_File& f = *file;
  f.size = f.base + f.window.size();
  f.pos = f.size;
  if (f.window.size() >= Block_Size) {
    if (!Write_Pending(f)) Fail(Error_Write_Failed, "file cannot be written", f.unit, f.name);
    f.before_window = f.window.back();
    f.before_window_known = true;
    f.base = f.size;
    f.window.clear();
  }
}

void Write_Line(int unit, std::string_view text) {
  Open_File* file;
  Text_Buffer& target = Begin_Line(unit, file);
  target += text;
  End_Line(file, target);
}

}  // namespace

// ---------------------------------------------------------------------------
// Ending the run.
// ---------------------------------------------------------------------------
void End_Run(int exit_status) { throw Run_End{exit_status}; }

void File_Error(int number, std::string_view description, int unit) {
  Fail(number, description, unit, Unit_Name(unit));
}

// ---------------------------------------------------------------------------
// Opening, positioning, closing.
// ---------------------------------------------------------------------------
void Open_Text_File(int unit, std::string_view name, bool must_exist) {
  // Only plain names: a file of the working directory.
  if (name.empty() || name.find('/') != std::string_view::npos ||
      name.find('\0') != std::string_view::npos)
    Fail(Error_Open_Failed, "file name leaves the working directory", unit, name);

  if (Open_File* open = Find_File(unit)) {
    if (open->name == name) return;  // already open on this file: nothing to do
    Close_Text_File(unit);           // the unit moves on to another file
  }

  Open_File* f = nullptr;
  for (Open_File& slot : files)
    if (!slot.in_use) {
      f = &slot;
      break;
    }
  if (f == nullptr) Fail(Error_Open_Failed, "too many files are open", unit, name);

  const std::string file_name(name);
  std::error_code ec;
  const fs::file_status status = fs::status(file_name, ec);
  std::FILE* handle = nullptr;
  bool read_only = false;
  std::size_t size = 0;
  if (ec && status.type() != fs::file_type::not_found)
    Fail(Error_Open_Failed, "file cannot be opened", unit, name);

  if (status.type() == fs::file_type::not_found) {
    if (must_exist) Fail(Error_File_Missing, "file that must exist is missing", unit, name);
    handle = std::fopen(file_name.c_str(), "wb+");
    if (handle == nullptr) Fail(Error_Open_Failed, "file cannot be created", unit, name);
  } else {
    if (status.type() == fs::file_type::directory)
      Fail(Error_Open_Failed, "file name is a directory", unit, name);
    if (status.type() != fs::file_type::regular)
      Fail(Error_Open_Failed, "file is not a plain file", unit, name);
    handle = std::fopen(file_name.c_str(), "rb+");
    if (handle == nullptr) {
      // Write-protected: it can still be read.
      handle = std::fopen(file_name.c_str(), "rb");
      read_only = true;
    }
    if (handle == nullptr) Fail(Error_Open_Failed, "file cannot be opened", unit, name);
    // The content is read when a read needs it, a block at a time.
    const long length =
        std::fseek(handle, 0, SEEK_END) == 0 ? std::ftell(handle) : -1L;
    if (length < 0) {
      std::fclose(handle);
      Fail(Error_Read_Failed, "file cannot be read", unit, name);
    }
    size = static_cast<std::size_t>(length);
  }
  // Reads and writes go in whole blocks: no second buffer in between.
  std::setvbuf(handle, nullptr, _IONBF, 0);

  f->in_use = true;
  f->unit = unit;
  f->name = file_name;
  f->path = fs::absolute(file_name, ec);
  if (ec) f->path = file_name;
  f->handle = handle;
  f->read_only = read_only;
  f->window.clear();
  f->base = 0;
  f->size = size;
  f->pos = 0;
  f->line_start = 0;
  f->disk_size = size;
  f->disk_prefix = size;
  f->written_to = std::string_view::npos;
  f->before_window_known = false;
}

void Go_Back_To_Start(int unit) {
  Open_File* f = Find_File(unit);
  if (f == nullptr) return;  // the console, or a unit not open: nothing to move
  f->pos = 0;
  f->line_start = 0;
}

void Step_Back_One_Line(int unit) {
  Open_File* f = Find_File(unit);
  if (f == nullptr) return;
  f->pos = f->line_start;
}

void Close_Text_File(int unit) {
  Open_File* f = Find_File(unit);
  if (f == nullptr) return;  // closing a unit that is not open is nothing
  const bool written = Write_Out(*f);
  const bool closed = std::fclose(f->handle) == 0;
  f->handle = nullptr;
  const std::string name = f->name;
  Release(*f);
  if (!written || !closed) Fail(Error_Write_Failed, "file cannot be written", unit, name);
}

int Close_All_Files() {
  int status = 0;
  // The console first, so that its lines come before any error line below.
  if (!Console_Write_Out()) {
    status = Error_Write_Failed;
    if (!error_line_written)
      Write_Error_Line(Error_Write_Failed, "the console cannot be written", Console, "console");
  }
  for (Open_File& f : files) {
    if (!f.in_use) continue;
    const bool written = Write_Out(f);
    const bool closed = std::fclose(f.handle) == 0;
    f.handle = nullptr;
    if ((!written || !closed) && status == 0) {
      status = Error_Write_Failed;
      if (!error_line_written)
        Write_Error_Line(Error_Write_Failed, "file cannot be written", f.unit, f.name);
    }
    Release(f);
  }
  // A fresh start for a following run in the same process.
  error_line_written = false;
  console_failed = false;
  return status;
}

// ---------------------------------------------------------------------------
// Output.
// ---------------------------------------------------------------------------
void Write_Free_Format_Line(int unit, std::initializer_list<std::string_view> texts) {
  Open_File* file;
  Text_Buffer& target = Begin_Line(unit, file);
  target += ' ';
  for (std::string_view t : texts) target += t;
  End_Line(file, target);
}

void Write_Empty_Line(int unit) { Write_Line(unit, {}); }

void Wait_For_Enter() {
  Write_Free_Format_Line(Console, {"Press ENTER to end the program."});
  std::string_view line;
  Read_Console_Line(line);  // the end of the input counts as Enter
}

void Output_Record::place(const char* chars, int count) {
  if (count <= 0) return;  // nothing placed: the line stays as it is
  // Columns passed over since the last character placed become blanks.
  const int blanks_end = cursor_ < Max_Line ? cursor_ : Max_Line;
  for (int k = length_; k < blanks_end; ++k) line_[k] = ' ';
  // The characters, as many as the line has room for; most items are a
  // field or a short text, copied in place.
  const int room = Max_Line - cursor_;
  const int n = count < room ? count : room;
  if (n > 32) {
    std::memcpy(line_ + cursor_, chars, static_cast<std::size_t>(n));
  } else if (n > 0) {
    char* const to = line_ + cursor_;
    for (int k = 0; k < n; ++k) to[k] = chars[k];
  }
  if (n > 0) cursor_ += n;
  if (cursor_ > length_) length_ = cursor_ < Max_Line ? cursor_ : Max_Line;
}

Output_Record& Output_Record::text(std::string_view s) {
  place(s.data(), static_cast<int>(s.size()));
  return *this;
}

// field_in_line: when the field of `width` columns fits on the line
// at the cursor, the columns passed over become blanks and the place of the
// field is returned, for the field to be formatted straight into the line;
// otherwise null (the field is then placed as far as the line has room).
char* Output_Record::field_in_line(int width) {
  if (width <= 0 || cursor_ + width > Max_Line) return nullptr;
  if (cursor_ > length_) Fill_Blanks(line_ + length_, cursor_ - length_);
  char* const at = line_ + cursor_;
  cursor_ += width;
  if (cursor_ > length_) length_ = cursor_;
  return at;
}

Output_Record& Output_Record::integer(std::int32_t value, int width) {
  if (width > Max_Field_Width) width = Max_Field_Width;
  if (char* at = field_in_line(width)) {
    Format_Integer(value, width, at);
    return *this;
  }
  char field[Max_Field_Width];
  Format_Integer(value, width, field);
  place(field, width);
  return *this;
}

Output_Record& Output_Record::fixed(float value, int width, int decimals) {
  if (width > Max_Field_Width) width = Max_Field_Width;
  if (char* at = field_in_line(width)) {
    Format_Fixed(value, width, decimals, at);
    return *this;
  }
  char field[Max_Field_Width];
  Format_Fixed(value, width, decimals, field);
  place(field, width);
  return *this;
}

Output_Record& Output_Record::column(int n) {
  cursor_ = n >= 1 ? n - 1 : 0;
  return *this;
}

Output_Record& Output_Record::skip(int n) {
  cursor_ += n;
  if (cursor_ < 0) cursor_ = 0;
  return *this;
}

Output_Record& Output_Record::line_break() {
  Write_Line(unit_, std::string_view(line_, static_cast<std::size_t>(length_)));
  cursor_ = 0;
  length_ = 0;
  return *this;
}

void Output_Record::write() { line_break(); }

// ---------------------------------------------------------------------------
// Input records.
// ---------------------------------------------------------------------------
Input_Record::Input_Record(int unit, bool end_test) : unit_(unit) {
  if (!Next_Line(unit_, line_)) {
    if (!end_test) Fail_End_Of_File(unit_);
    at_end_ = true;  // the position stays at the end
  }
}

Input_Record& Input_Record::column(int n) {
  cursor_ = n >= 1 ? n - 1 : 0;
  return *this;
}

Input_Record& Input_Record::skip(int n) {
  cursor_ += n;
  if (cursor_ < 0) cursor_ = 0;
  return *this;
}

Input_Record& Input_Record::line_break() {
  if (!Next_Line(unit_, line_)) Fail_End_Of_File(unit_);
  at_end_ = false;
  cursor_ = 0;
  return *this;
}

float Input_Record::fixed(int width, int decimals) {
  if (at_end_) return 0.0f;
  if (width > Max_Field_Width) width = Max_Field_Width;
  if (width < 0) width = 0;
  char field[Max_Field_Width];
  for (int k = 0; k < width; ++k) field[k] = char_at(cursor_ + k);
  cursor_ += width;
  float value = 0.0f;
  switch (Parse_Fixed_Field(std::string_view(field, static_cast<std::size_t>(width)), decimals,
                            value)) {
    case Number_Status::Ok:
      return value;
    case Number_Status::Overflow:
      Fail(Error_Bad_Number, "a number overflows single precision", unit_, Unit_Name(unit_));
    default:
      Fail(Error_Bad_Number, "a fixed-column field is no number", unit_, Unit_Name(unit_));
  }
}

char Input_Record::char_at(int column0) const {
  // Columns beyond the line's end read as blanks.
  if (column0 < 0 || static_cast<std::size_t>(column0) >= line_.size()) return ' ';
  return line_[static_cast<std::size_t>(column0)];
}

// ---------------------------------------------------------------------------
// Free-format value lists.
// ---------------------------------------------------------------------------
namespace {

bool Is_Blank(char c) { return c == ' ' || c == '\t'; }

// A value ends before a blank, a tab, a comma or a slash (or the line end).
bool Ends_Value(char c) { return Is_Blank(c) || c == ',' || c == '/'; }

// Into a text variable: the text cut to its length or padded with blanks.
void Assign_Text(const List_Variable& v, std::string_view s) {
  for (int k = 0; k < v.text_length; ++k)
    v.text[k] = static_cast<std::size_t>(k) < s.size() ? s[static_cast<std::size_t>(k)] : ' ';
}

// The decoded text of a quoted value (it may run over several lines, so it
// cannot be a view into one of them).
std::string quoted_text;

}  // namespace

void Read_Free_Format_List(int unit, std::span<const List_Variable> variables) {
  std::string_view line;
  if (!Next_Line(unit, line)) Fail_End_Of_File(unit);
  std::size_t at = 0;

  const std::size_t count = variables.size();
  std::size_t next = 0;       // the next variable to fill
  bool after_value = false;   // a value (or a repeat of nulls) was just read
  while (next < count) {
    // A line end counts as a blank: go on with the next line.
    if (at >= line.size()) {
      if (!Next_Line(unit, line)) Fail_End_Of_File(unit);
      at = 0;
      continue;
    }
    const char c = line[at];
    if (Is_Blank(c)) {
      ++at;
      continue;
    }
    if (c == '/') return;  // the list ends; the rest of the line is passed over
    if (c == ',') {
      // The separator after a value, or else a null value.
      if (after_value) after_value = false;
      else ++next;
      ++at;
      continue;
    }

    // A value, perhaps with a repeat count r*.
    std::uint64_t repeat = 1;
    {
      std::size_t k = at;
      std::uint64_t r = 0;
      while (k < line.size() && line[k] >= '0' && line[k] <= '9') {
        // Held at a count that already covers every variable.
        if (r < 1000000000u) r = r * 10 + static_cast<std::uint64_t>(line[k] - '0');
        ++k;
      }
      if (k > at && k < line.size() && line[k] == '*') {
        if (r == 0)
          Fail(Error_List_Syntax, "a repeat count of zero in a value list", unit, Unit_Name(unit));
        repeat = r;
        at = k + 1;
        if (at >= line.size() || Ends_Value(line[at])) {
          // r* before a separator: r null values.
          next += repeat < count - next ? static_cast<std::size_t>(repeat) : count - next;
          after_value = true;
          continue;
        }
      }
    }

    // The value's text: quoted (a text variable only) or up to its separator.
    bool quoted = false;
    std::string_view value_text;
    const List_Variable& first = variables[next];
    if (first.number == nullptr && (line[at] == '\'' || line[at] == '"')) {
      const char quote = line[at++];
      quoted = true;
      quoted_text.clear();
      for (;;) {
        if (at >= line.size()) {
          // A line end inside the quotes adds nothing.
          if (!Next_Line(unit, line)) Fail_End_Of_File(unit);
          at = 0;
          continue;
        }
        if (line[at] == quote) {
          if (at + 1 < line.size() && line[at + 1] == quote) {
            quoted_text += quote;  // a doubled quote stands for one
            at += 2;
            continue;
          }
          ++at;
          break;
        }
        quoted_text += line[at++];
      }
      value_text = quoted_text;
    } else {
      const std::size_t start = at;
      while (at < line.size() && !Ends_Value(line[at])) ++at;
      value_text = line.substr(start, at - start);
    }

    // The value goes to `repeat` variables, never past the last.
    for (std::uint64_t copy = 0; copy < repeat && next < count; ++copy, ++next) {
      const List_Variable& v = variables[next];
      if (v.number == nullptr) {
        Assign_Text(v, value_text);
        continue;
      }
      float value = 0.0f;
      const Number_Status status =
          quoted ? Number_Status::Word_Or_Quote : Parse_List_Number(value_text, value);
      switch (status) {
        case Number_Status::Ok:
          *v.number = value;
          break;
        case Number_Status::Not_A_Number:
          Fail(Error_List_Syntax, "a character that cannot belong to a number", unit,
               Unit_Name(unit));
        case Number_Status::Word_Or_Quote:
          Fail(Error_Bad_Number, "a word or a quoted text where a number is expected", unit,
               Unit_Name(unit));
        case Number_Status::Overflow:
          Fail(Error_Bad_Number, "a number overflows single precision", unit, Unit_Name(unit));
      }
    }
    after_value = true;
  }
  // All variables have their values: the rest of the line is passed over
  // (the position already stands after it).
}

// ---------------------------------------------------------------------------
// Test support.
// ---------------------------------------------------------------------------
namespace text_records_testing {

void Use_Memory_Console(std::string input) {
  for (Open_File& f : files)
    if (f.in_use) Release(f);
  memory_console = true;
  memory_input = std::move(input);
  memory_input_pos = 0;
  console_out.clear();
  console_failed = false;
  error_line_written = false;
}

std::string Take_Console_Output() {
  std::string out(console_out.view());
  console_out.clear();
  return out;
}

}  // namespace text_records_testing
