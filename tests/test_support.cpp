/*
 * Provides the shared test helpers. Temp_Dir makes a uniquely named directory under the system
 * temporary directory and works inside it; on destruction it switches back, restores owner
 * permissions and deletes the directory. Read_File and Write_File move whole files as raw bytes.
 * Crlf_Lines, Example_Options_With and Short_Options build CR LF input texts, and Run_Program
 * feeds such a text to the built binary through files in the given directory, collecting exit
 * status, standard output and standard error. Expected_Banner is built with Crlf_Lines during
 * static initialization.
 */
#include "tests/test_support.hpp"

#include <sys/wait.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

Temp_Dir::Temp_Dir() {
  // Shared by every Temp_Dir in the process, so two candidate names differ even if the random
  // device repeats a number.
  static std::atomic<unsigned> serial{0};
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path candidate = fs::temp_directory_path() /
                         ("talvorin-test-" + std::to_string(random()) + "-" +
                          std::to_string(serial++));
    // Returns false when the name already exists, so a collision just tries another name; after
    // 100 collisions the constructor throws.
    if (fs::create_directory(candidate)) {
      path_ = candidate;
      previous_ = fs::current_path();
      fs::current_path(path_);
      return;
    }
  }
  throw std::runtime_error("cannot create a temporary directory");
}

Temp_Dir::~Temp_Dir() {
  std::error_code ignored;
  fs::current_path(previous_, ignored);
  // Restoring owner permissions first lets remove_all delete entries a test made read-only; every
  // error is ignored so the destructor never throws.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(path_, ignored);
}

std::string Read_File(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void Write_File(const fs::path& file, std::string_view bytes) {
  // Truncation replaces any earlier content, and binary mode keeps CR LF and every other byte
  // unchanged.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Crlf_Lines(std::initializer_list<std::string_view> lines) {
  std::string joined;
  for (std::string_view line : lines) {
    joined += line;
    joined += "\r\n";
  }
  return joined;
}

std::string Example_Options_With(std::initializer_list<std::pair<int, std::string_view>> values) {
  // The template's text as the program holds it, one line per LF (a CR
  // before it, should there be one, is no part of the line).
  const std::string sample =
      Read_File(fs::path(TALVORIN_SOURCE_DIR) / "inputs" / "texts" / "sample_input_options.txt");
  std::vector<std::string> lines;
  // Splits on LF, e.g. "a\r\nb\n" gives "a" and "b"; a final LF adds no empty line because at then
  // equals the size, and an empty file gives no lines.
  for (std::size_t at = 0; at < sample.size();) {
    std::size_t end = sample.find('\n', at);
    if (end == std::string::npos) end = sample.size();
    std::string line = sample.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    at = end + 1;
  }
  for (const auto& [line, value] : values) {
    // Line numbers count from 1; a number outside the template makes at() throw std::out_of_range.
    std::string& text = lines.at(static_cast<std::size_t>(line - 1));
    // Padding or cutting to 70 characters makes columns 56 to 70 (indices 55 to 69) exist; a value
    // "2.5" then fills them as "2.5" followed by 12 blanks.
    text.resize(70, ' ');
    text.replace(55, 15, std::string(value) + std::string(15 - value.size(), ' '));
  }
  std::string joined;
  for (const std::string& text : lines) joined += text + "\r\n";
  return joined;
}

std::string Short_Options(std::string_view allow, std::string_view oaa, std::string_view decrement,
                          std::string_view start) {
  std::string text = Crlf_Lines({
      " 01 TALVORINplot input file <Input_Options.txt>",
      " 02      1         2         3         4         5         6         7",
      " 03 567890123456789012345678901234567890123456789012345678901234567890",
      " 04",
      " 05     Reference Zero [BCOP REF0] ELEVATION, in feet =   0.0",
      " 06",
      " 07  Initial Gross-to-Net separation margin, in feet  =  10.0",
      " 08      Gross-to-Net GRADIENT DECREMENT, in % value  =  @DECREMENT@",
      " 09",
      " 10",
      " 11",
      " 12              %Grad.Decrem., starts being applied  =  @START@",
      " 13",
      " 14   Allow Negative NET gradients?  (0.=NO  1.=Yes)  =  @ALLOW@",
      " 15             Obstacle Clearance from NET, in feets = 35.0",
      " 16",
      " 17  Obstacle Accauntability Area [ OAA ] selection   =  @OAA@",
      " 18", " 19", " 20", " 21",
      " 22        location, to where OAA starts being build  =  0.0",
      " 23", " 24",
      " 25 Apply Bank Angle to FLY file (0.=N0 1.=YES)       =  0.",
      " 26",
      " 27 Intended G.Earth Elevation Exaggeration (0.5 - 3) =  1.",
  });
  // Each placeholder occurs once, and the counts 7, 5, 11 and 7 are the placeholder lengths, so
  // the given value starts where the placeholder did.
  text.replace(text.find("@ALLOW@"), 7, allow);
  text.replace(text.find("@OAA@"), 5, oaa);
  text.replace(text.find("@DECREMENT@"), 11, decrement);
  text.replace(text.find("@START@"), 7, start);
  return text;
}

Program_Result Run_Program(const fs::path& dir, std::string_view input) {
  const fs::path in = dir / ".stdin", out = dir / ".stdout", err = dir / ".stderr";
  Write_File(in, input);
  // The cd makes the program's relative file names land in dir; the paths are single-quoted for
  // the shell.
  const std::string command = "cd '" + dir.string() + "' && '" TALVORINPLOT_BINARY "' <'" +
                              in.string() + "' >'" + out.string() + "' 2>'" + err.string() + "'";
  const int status = std::system(command.c_str());
  // A process that did not exit normally, such as one ended by a signal, is reported as -1; output
  // is read before the three files are removed.
  Program_Result result{WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read_File(out),
                        Read_File(err)};
  fs::remove(in);
  fs::remove(out);
  fs::remove(err);
  return result;
}

const std::string Expected_Banner = Crlf_Lines({
    " ",
    "    TALVORINplot program Version 1.01           ",
    "    *********************************************",
    "    *   *** Disclaimer ***                      *",
    "    *       ----------                          *",
    "    *  The liability responsability             *",
    "    *  of the use and results of this program   *",
    "    *  and its consequences,                    *",
    "    *  lie solely on the user.                  *",
    "    *  No guarantee is offered on accuracy      *",
    "    *  or precision of results.                 *",
    "    *  Use at your own risk.                    *",
    "    *                                           *",
    "    *********************************************",
    " ",
});
