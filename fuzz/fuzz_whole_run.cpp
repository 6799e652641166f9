// Fuzz target: whole runs of the program on arbitrary clinp.txt,
// Input_Options.txt and console bytes.
//
// Input: up to three parts separated by the byte 0x1E: the bytes of
// clinp.txt, of Input_Options.txt and of the console input.  A part that is
// missing (fewer separators) leaves its file missing; a missing console part
// is an empty console input.  In the clinp.txt part, the byte 0x1D and the
// six bytes after it stand for a stretch of generated data lines, so that
// short inputs reach the capacity of the tables (see Expand_Clinp).  With
// TALVORIN_FUZZ_INPUTS=<folder> in the environment the target only writes
// the input files of each input there, to run the program itself on them:
//   TALVORIN_FUZZ_INPUTS=/tmp/x fuzz_whole_run <input>;
//   cd /tmp/x && talvorinplot <console.txt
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
//     to completion: then it was written whole, up to a complete last line,
//     and holds nothing of its earlier content (SCRATCH_PAD one number
//     field); every KML file written is a whole document with sound
//     markup, and a completed run wrote a plot file, a tour file and the
//     listing;
//   - a completed run made once more in the same process, on the files it
//     left, gives the same console output and the same files;
//   - no file is left in the directory but the program's own.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "fuzz/fuzz_support.hpp"
#include "inputs/texts.hpp"
#include "records/text_records.hpp"
#include "run/main_program.hpp"
#include "tables/path_tables.hpp"

namespace fs = std::filesystem;

namespace {

constexpr char Part_Separator = '\x1e';

// The files that stand in the directory before every run, with their
// content: the listing and the two KML files longer than a short run
// writes, so that a tail left over from them would show; the tour file
// without a line end after its last line.
struct Earlier_File {
  const char* name;
  std::string content;
  const char* mark;  // text of the earlier content that a new one never holds
};
std::string Repeated(std::string_view line, int times) {
  std::string text;
  for (int k = 0; k < times; ++k) text += line;
  return text;
}
const Earlier_File Earlier_Files[] = {
    {"Readme.txt", "an earlier read-me\r\n", "an earlier read-me"},
    {"Sample_Input_Options.txt", "an edited template\r\n", "an edited template"},
    {"DATAVALIDATION.txt", Repeated("an earlier listing\r\n", 300), "an earlier listing"},
    {"SCRATCH_PAD", "   12.345\r\n", "12.345"},
    {"TLplot_A.kml", Repeated("an earlier plot\r\n", 300), "an earlier plot"},
    {"TLfly_A.kml", Repeated("an earlier tour\r\n", 300) + "an earlier tour", "an earlier tour"},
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

// Expand_Clinp: the clinp.txt part with each generator (the byte 0x1D and
// six bytes n1 n2 dh dd dhdg dtas) replaced by n = (n1 + 256 n2) mod 11001
// data lines.  The lines continue one path through all generators of the
// input: the point counter up by 1, the height by dh ft and the track
// distance by 10 dd ft (dh signed, dd not), the heading turned by dhdg / 2
// degrees (signed), the time up by 1 s and the true airspeed by dtas / 10 kt
// (signed); the position moves along the heading, the splay edges stand
// 0.001 degrees either side, and the bank angle is the turn's.  At most
// 11001 lines are generated in all.
std::string Expand_Clinp(std::string_view part) {
  constexpr char Generator = '\x1d';
  if (part.find(Generator) == std::string_view::npos) return std::string(part);
  std::string out;
  int counter = 0, generated = 0;
  double height = 100.0, trkdist = 0.0, heading = 90.0, time = 0.0, tas = 150.0;
  double lat = 47.0, lon = 10.0;
  for (std::size_t at = 0; at < part.size();) {
    if (part[at] != Generator || at + 6 >= part.size()) {
      out += part[at++];
      continue;
    }
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(part[at + 1 + k]); };
    const int n = (byte(0) + 256 * byte(1)) % 11001;
    const int dh = static_cast<signed char>(byte(2));
    const int dd = byte(3);
    const double turn = static_cast<signed char>(byte(4)) / 2.0;
    const double dtas = static_cast<signed char>(byte(5)) / 10.0;
    at += 7;
    for (int k = 0; k < n && generated < 11001; ++k, ++generated) {
      ++counter;
      height += dh;
      trkdist += 10.0 * dd;
      heading = std::fmod(heading + turn + 360.0, 360.0);
      time += 1.0;
      tas += dtas;
      const double rad = heading * 3.14159265358979 / 180.0;
      lat += std::cos(rad) * 10.0 * dd / 364000.0;
      lon += std::sin(rad) * 10.0 * dd / 248000.0;
      char line[256];
      std::snprintf(line, sizeof line,
                    " %d, %.1f, %.1f, %.6f, %.6f, %.2f, %.1f, 150.0, %.1f, %.6f, %.6f, %.6f, "
                    "%.6f, %.1f\r\n",
                    counter, height, trkdist, lat, lon, heading, time, tas, lat + 0.001,
                    lon - 0.001, lat - 0.001, lon + 0.001, turn < 0 ? -turn * 5 : turn * 5);
      out += line;
    }
  }
  return out;
}

// Markup_Is_Sound: every '<' opens a tag, every '&' an entity, and the name
// elements are closed as often as they are opened (a run name with markup
// characters in it must have been escaped).
bool Markup_Is_Sound(std::string_view kml) {
  for (std::size_t k = 0; k < kml.size(); ++k) {
    if (kml[k] == '<') {
      const char next = k + 1 < kml.size() ? kml[k + 1] : '\0';
      const bool letter = (next >= 'A' && next <= 'Z') || (next >= 'a' && next <= 'z');
      if (!letter && next != '/' && next != '?' && next != '!') return false;
    } else if (kml[k] == '&') {
      bool entity = false;
      for (std::string_view e : {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;", "&#"})
        entity = entity || kml.compare(k, e.size(), e) == 0;
      if (!entity) return false;
    }
  }
  std::size_t opened = 0, closed = 0;
  for (std::size_t at = kml.find("<name>"); at != std::string_view::npos;
       at = kml.find("<name>", at + 1))
    ++opened;
  for (std::size_t at = kml.find("</name>"); at != std::string_view::npos;
       at = kml.find("</name>", at + 1))
    ++closed;
  return opened == closed;
}

// One_Run: one whole run with the tables cleared, the console in memory and
// standard error gathered.  Returns the exit status.
int One_Run(const std::string& console, std::string& errors, std::string& out) {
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
  errors.assign(error_bytes, error_size);
  std::free(error_bytes);
  out = text_records_testing::Take_Console_Output();
  return status;
}

// Every file of the directory but clinp.txt, by name.
std::vector<std::pair<std::string, std::string>> Output_Files() {
  std::vector<std::pair<std::string, std::string>> result;
  for (const auto& entry : fs::directory_iterator(work_dir)) {
    const std::string name = entry.path().filename().string();
    if (name != "clinp.txt") result.emplace_back(name, Read_Bytes(entry.path()));
  }
  std::sort(result.begin(), result.end());
  return result;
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
  const std::string clinp = Expand_Clinp(parts[0]), options(parts[1]), console(parts[2]);

  // TALVORIN_FUZZ_INPUTS=<folder>: the input files are only written there
  // (the console part as console.txt), to run the program itself on them.
  if (const char* folder = std::getenv("TALVORIN_FUZZ_INPUTS")) {
    if (present[0]) Write_Bytes(fs::path(folder) / "clinp.txt", clinp);
    if (present[1]) Write_Bytes(fs::path(folder) / "Input_Options.txt", options);
    Write_Bytes(fs::path(folder) / "console.txt", console);
    return 0;
  }

  // A fresh directory: the input files and the earlier files.
  fs::current_path(work_dir);
  Remove_Every_File();
  for (const Earlier_File& f : Earlier_Files) Write_Bytes(work_dir / f.name, f.content);
  if (present[0]) Write_Bytes(work_dir / "clinp.txt", clinp);
  if (present[1]) Write_Bytes(work_dir / "Input_Options.txt", options);

  // One run.
  std::string errors, out;
  const int status = One_Run(console, errors, out);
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

  // The earlier files: untouched, or written whole by a completed run,
  // holding nothing of their earlier content.
  for (const Earlier_File& f : Earlier_Files) {
    const std::string name = f.name;
    if (name == "Readme.txt" || name == "Sample_Input_Options.txt") continue;
    FUZZ_CHECK(fs::exists(work_dir / name), "%s was removed", f.name);
    const std::string after = Read_Bytes(work_dir / name);
    if (after == f.content) continue;
    FUZZ_CHECK(completed, "%s changed on a run that did not complete (status %d)", f.name,
               status);
    FUZZ_CHECK(after.find(f.mark) == std::string::npos, "%s keeps some of its earlier content",
               f.name);
    FUZZ_CHECK(after.size() >= 2 && after.compare(after.size() - 2, 2, "\r\n") == 0,
               "%s does not end with a complete line", f.name);
    // SCRATCH_PAD holds one number field of 9 columns.
    if (name == "SCRATCH_PAD")
      FUZZ_CHECK(after.size() == 11, "SCRATCH_PAD holds [%s]", after.c_str());
  }

  // Every KML file written is a whole document, whose markup the run name
  // cannot break; a completed run wrote one of each kind, and the listing.
  int plots = 0, tours = 0;
  for (const auto& entry : fs::directory_iterator(work_dir)) {
    const std::string name = entry.path().filename().string();
    if (name.size() < 4 || name.compare(name.size() - 4, 4, ".kml") != 0) continue;
    const std::string kml = Read_Bytes(entry.path());
    bool earlier = false;
    for (const Earlier_File& f : Earlier_Files)
      earlier = earlier || (name == f.name && kml == f.content);
    if (kml.empty() || earlier) continue;
    constexpr std::string_view End = "</kml>\r\n";
    FUZZ_CHECK(kml.rfind("<?xml ", 0) == 0 && kml.size() > End.size() &&
                   kml.compare(kml.size() - End.size(), End.size(), End) == 0,
               "%s is not a whole document", name.c_str());
    FUZZ_CHECK(Markup_Is_Sound(kml), "%s: markup broken", name.c_str());
    if (name.rfind("TLplot_", 0) == 0) ++plots;
    else ++tours;
  }
  if (completed) {
    FUZZ_CHECK(plots == 1 && tours == 1, "a completed run wrote %d plot and %d tour files", plots,
               tours);
    FUZZ_CHECK(Read_Bytes(work_dir / "DATAVALIDATION.txt") != Earlier_Files[2].content,
               "a completed run left the earlier listing");
  }

  // A completed run, made once more in the same process on the files it
  // left (clinp.txt now with its marker), gives the same console output and
  // the same files: nothing of the first run carries over.
  if (completed) {
    const auto first_files = Output_Files();
    std::string errors_again, out_again;
    const int status_again = One_Run(console, errors_again, out_again);
    FUZZ_CHECK(status_again == 0 && out_again == out, "the second run differs on the console");
    const auto again_files = Output_Files();
    FUZZ_CHECK(again_files.size() == first_files.size(), "the second run left other files");
    for (std::size_t k = 0; k < first_files.size(); ++k)
      FUZZ_CHECK(again_files[k] == first_files[k], "the second run wrote another %s",
                 first_files[k].first.c_str());
  }

  // Nothing but the program's own files.
  for (const auto& entry : fs::directory_iterator(work_dir)) {
    const std::string name = entry.path().filename().string();
    FUZZ_CHECK(entry.is_regular_file() && Is_Program_File(name), "unexpected file [%s]",
               name.c_str());
  }
  return 0;
}
