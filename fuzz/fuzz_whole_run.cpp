// Fuzz target: whole runs of the program on arbitrary clinp.txt,
// Input_Options.txt and console bytes.
//
// Input: up to three parts separated by the byte 0x1E: the bytes of
// clinp.txt, of Input_Options.txt and of the console input.  A part that is
// missing (fewer separators) leaves its file missing; a missing console part
// is an empty console input.
//
// Each run starts afresh in one working directory of its own: every file of
// the earlier run is removed, the input files are written, and files that
// the run may overwrite stand there with earlier content (the read-me, the
// option template, the listing, SCRATCH_PAD and the two KML files of the
// run name "A").  The tables are cleared and the console is held in memory;
// Main_Program then makes one whole run.  What must hold afterwards:
//   - the exit status is one the program documents (0, 24, 29, 30, 38, 39,
//     59, 64, 70), and an internal failure (71) is a finding;
//   - a run with a non-zero status wrote one error line naming that number,
//     a run with status 0 none;
//   - the console output begins with the banner;
//   - Sample_Input_Options.txt holds the option template exactly, Readme.txt
//     the same help text on every run;
//   - clinp.txt is unchanged or has the end marker appended, as a line of
//     its own; Input_Options.txt is unchanged (a missing one is created
//     empty, and the run ends with error 24);
//   - every other file that existed before is unchanged, unless the run ran
//     to completion: then it was written whole, up to a complete last line;
//   - no file is left in the directory but the program's own.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

#include "fuzz/fuzz_support.hpp"
#include "run/main_program.hpp"
#include "run/path_tables.hpp"
#include "run/text_records.hpp"
#include "run/texts.hpp"

namespace fs = std::filesystem;

namespace {

constexpr char Part_Separator = '\x1e';

// The files that stand in the directory before every run, with their
// content.  The tour file has no line end after its last line.
struct Earlier_File {
  const char* name;
  const char* content;
};
constexpr Earlier_File Earlier_Files[] = {
    {"Readme.txt", "an earlier read-me\r\n"},
    {"Sample_Input_Options.txt", "an edited template\r\n"},
    {"DATAVALIDATION.txt", "an earlier listing\r\n"},
    {"SCRATCH_PAD", "   12.345\r\n"},
    {"TLplot_A.kml", "an earlier plot\r\n"},
    {"TLfly_A.kml", "an earlier tour"},
};

fs::path work_dir;
std::string first_readme;  // the help text of the first run

std::string Read_Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void Write_Bytes(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  FUZZ_CHECK(out.good(), "cannot write %s", file.c_str());
}

void Remove_Every_File() {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(work_dir, ec)) fs::remove_all(entry.path(), ec);
}

// The option template as the program writes it: the built-in text, every
// line ended with CR LF.
std::string Template_Text() {
  std::string out;
  const std::string_view text = texts::Text_sample_input_options;
  for (std::size_t at = 0; at < text.size();) {
    out += texts::Next_Text_Line(text, at);
    out += "\r\n";
  }
  return out;
}

// clinp.txt with the end marker appended as a line of its own.
std::string With_Marker(const std::string& before) {
  std::string after = before;
  if (!after.empty() && after.back() != '\n') after += after.back() == '\r' ? "\n" : "\r\n";
  return after + " FILE-END \r\n";
}

bool Is_Program_File(const std::string& name) {
  for (const char* known : {"clinp.txt", "Input_Options.txt", "Readme.txt",
                            "Sample_Input_Options.txt", "DATAVALIDATION.txt", "SCRATCH_PAD"})
    if (name == known) return true;
  const bool kml = name.size() >= 4 && name.compare(name.size() - 4, 4, ".kml") == 0;
  return kml && (name.rfind("TLplot_", 0) == 0 || name.rfind("TLfly_", 0) == 0);
}

bool Is_Documented_Status(int status) {
  for (int documented : {0, 24, 29, 30, 38, 39, 59, 64, 70})
    if (status == documented) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Report_Stream();
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") +
                        "/talvorin-fuzz-run-XXXXXX";
  FUZZ_CHECK(mkdtemp(pattern.data()) != nullptr, "cannot make a working directory");
  work_dir = pattern;
  fs::current_path(work_dir);
  std::atexit([] {
    std::error_code ec;
    fs::current_path("/", ec);
    fs::remove_all(work_dir, ec);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  // The three parts; the console part takes the rest, separators included.
  std::string_view parts[3];
  bool present[3] = {false, false, false};
  std::size_t start = 0;
  for (int k = 0; k < 3; ++k) {
    present[k] = true;
    const std::size_t end = k < 2 ? input.find(Part_Separator, start) : std::string_view::npos;
    parts[k] = input.substr(start, (end == std::string_view::npos ? input.size() : end) - start);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  const std::string clinp(parts[0]), options(parts[1]), console(parts[2]);

  // A fresh directory: the input files and the earlier files.
  fs::current_path(work_dir);
  Remove_Every_File();
  for (const Earlier_File& f : Earlier_Files) Write_Bytes(work_dir / f.name, f.content);
  if (present[0]) Write_Bytes(work_dir / "clinp.txt", clinp);
  if (present[1]) Write_Bytes(work_dir / "Input_Options.txt", options);

  // One run, with the tables cleared, the console in memory and standard
  // error gathered.
  Clear_Path_Tables();
  text_records_testing::Use_Memory_Console(console);
  char* error_bytes = nullptr;
  std::size_t error_size = 0;
  FILE* const error_stream = open_memstream(&error_bytes, &error_size);
  FUZZ_CHECK(error_stream != nullptr, "cannot gather standard error");
  FILE* const saved_stderr = stderr;
  stderr = error_stream;
  const int status = Main_Program();
  stderr = saved_stderr;
  std::fclose(error_stream);
  const std::string errors(error_bytes, error_size);
  std::free(error_bytes);
  const std::string out = text_records_testing::Take_Console_Output();
  FUZZ_CHECK(fs::current_path() == work_dir, "the run changed the working directory");

  // The exit status, and the error line.
  FUZZ_CHECK(Is_Documented_Status(status), "exit status %d; errors: %s", status, errors.c_str());
  if (status == 0) {
    FUZZ_CHECK(errors.empty(), "status 0 with an error line: %s", errors.c_str());
  } else {
    const std::string number = "error " + std::to_string(status);
    FUZZ_CHECK(errors.find(number) != std::string::npos && errors.find('\n') + 1 == errors.size(),
               "status %d, error lines: %s", status, errors.c_str());
  }

  // The banner always comes first.
  constexpr std::string_view Banner_Start = " \r\n    TALVORINplot program Version 1.01";
  FUZZ_CHECK(out.compare(0, Banner_Start.size(), Banner_Start) == 0, "console begins: %.80s",
             out.c_str());
  const bool completed = out.find(" Program has ran to completion.\r\n") != std::string::npos;
  if (completed) FUZZ_CHECK(status == 0, "ran to completion with status %d", status);

  // The template and the read-me, written on every run.
  static const std::string template_text = Template_Text();
  FUZZ_CHECK(Read_Bytes(work_dir / "Sample_Input_Options.txt") == template_text,
             "the option template differs");
  const std::string readme = Read_Bytes(work_dir / "Readme.txt");
  if (first_readme.empty()) first_readme = readme;
  FUZZ_CHECK(readme == first_readme && readme.size() > 1000, "the read-me differs");

  // The two input files.
  if (present[0]) {
    const std::string after = Read_Bytes(work_dir / "clinp.txt");
    FUZZ_CHECK(after == clinp || after == With_Marker(clinp),
               "clinp.txt changed other than by its end marker (%zu -> %zu bytes)",
               clinp.size(), after.size());
  } else {
    FUZZ_CHECK(!fs::exists(work_dir / "clinp.txt"), "a missing clinp.txt was created");
  }
  if (present[1]) {
    FUZZ_CHECK(Read_Bytes(work_dir / "Input_Options.txt") == options,
               "Input_Options.txt changed");
  } else {
    FUZZ_CHECK(fs::exists(work_dir / "Input_Options.txt") &&
                   Read_Bytes(work_dir / "Input_Options.txt").empty() && status == 24,
               "a missing Input_Options.txt: status %d", status);
  }

  // The earlier files: untouched, or written whole by a completed run.
  for (const Earlier_File& f : Earlier_Files) {
    const std::string name = f.name;
    if (name == "Readme.txt" || name == "Sample_Input_Options.txt") continue;
    FUZZ_CHECK(fs::exists(work_dir / name), "%s was removed", f.name);
    const std::string after = Read_Bytes(work_dir / name);
    if (after == f.content) continue;
    FUZZ_CHECK(completed, "%s changed on a run that did not complete (status %d)", f.name,
               status);
    FUZZ_CHECK(after.size() >= 2 && after.compare(after.size() - 2, 2, "\r\n") == 0,
               "%s does not end with a complete line", f.name);
  }

  // Nothing but the program's own files.
  for (const auto& entry : fs::directory_iterator(work_dir)) {
    const std::string name = entry.path().filename().string();
    FUZZ_CHECK(entry.is_regular_file() && Is_Program_File(name), "unexpected file [%s]",
               name.c_str());
  }
  return 0;
}
