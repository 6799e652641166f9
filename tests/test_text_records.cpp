// Text records: output and input records, file positions, free-format value
// lists, the console and the file-error end of the run.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

#include "records/text_records.hpp"
#include "tests/test_support.hpp"

namespace fs = std::filesystem;

namespace {

// Each test runs in its own directory with the console in memory, and ends
// the "run" so that the next test starts afresh.
class Text_Records : public ::testing::Test {
 protected:
  void SetUp() override { text_records_testing::Use_Memory_Console(""); }
  void TearDown() override { Close_All_Files(); }

  // Runs `action`, which must end the run with `status`; returns the error
  // line written on standard error.
  std::string Expect_Run_End(const std::function<void()>& action, int status) {
    ::testing::internal::CaptureStderr();
    int got = -1;
    try {
      action();
    } catch (const Run_End& end) {
      got = end.exit_status;
    }
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(got, status);
    return errors;
  }

  Temp_Dir dir;
};

std::string Read_Text(int unit, int width, bool end_test = false, bool* at_end = nullptr) {
  Fixed_Text<80> text;
  Input_Record record(unit, end_test);
  if (at_end != nullptr) *at_end = record.at_end();
  record.text(width, text);
  return std::string(text.trimmed());
}

// ---------------------------------------------------------------------------
// Output records and free-format lines.
// ---------------------------------------------------------------------------
TEST_F(Text_Records, OutputRecordsPlaceTheirItemsExactly) {
  Open_Text_File(14, "out.txt", false);
  Output_Record(14).column(2).integer(4, 4).column(7).fixed(-1.25f, 6, 1).text(" <- x").write();
  Output_Record(14).skip(13).text(Fixed_Text<6>("ab").whole()).write();  // trailing blanks kept
  Output_Record(14).integer(5).line_break().integer(12345, 4).write();
  Output_Record(14).write();             // no items: an empty line
  Write_Empty_Line(14);
  Write_Free_Format_Line(14, {});        // one blank alone
  Write_Free_Format_Line(14, {"A", "B ", "C"});
  Output_Record(14).skip(3).write();     // a move with nothing after it places nothing
  Close_Text_File(14);
  EXPECT_EQ(Read_File("out.txt"), Crlf_Lines({"    4   -1.2 <- x",
                                              "             ab    ",
                                              "           5",
                                              "****",
                                              "",
                                              "",
                                              " ",
                                              " AB C",
                                              ""}));
}

TEST_F(Text_Records, ConsoleLinesEndWithCrLf) {
  Write_Free_Format_Line(Console, {"Program has ran to completion."});
  Output_Record(Console).column(2).fixed(0.8f, 5, 4).write();
  EXPECT_EQ(text_records_testing::Take_Console_Output(),
            " Program has ran to completion.\r\n .8000\r\n");
  EXPECT_EQ(text_records_testing::Take_Console_Output(), "");
}

// The length without trailing blanks, for every place of the last character
// in texts whose sizes are and are not multiples of eight.
template <std::size_t N>
void Expect_Trimmed_Lengths() {
  for (std::size_t last = 0; last <= N; ++last) {
    Fixed_Text<N> text;
    if (last > 0) text.chars[last - 1] = 'x';
    if (last > 1) text.chars[0] = 'a';
    EXPECT_EQ(text.trimmed_length(), static_cast<int>(last)) << "size " << N;
  }
  Fixed_Text<N> tab;
  tab.chars[0] = '\t';  // only blanks are trailing blanks
  EXPECT_EQ(tab.trimmed_length(), 1);
}

TEST(Fixed_Text, TrimmedLength) {
  Expect_Trimmed_Lengths<1>();
  Expect_Trimmed_Lengths<7>();
  Expect_Trimmed_Lengths<8>();
  Expect_Trimmed_Lengths<15>();
  Expect_Trimmed_Lengths<80>();
  Expect_Trimmed_Lengths<100>();
}

// ---------------------------------------------------------------------------
// File positions.
// ---------------------------------------------------------------------------
TEST_F(Text_Records, OpenedButNeverWrittenKeepsItsContentByteForByte) {
  const std::string old = "line 1\nline 2\r\n\r\nno line end";
  Write_File("TLplot_A.kml", old);
  Open_Text_File(10, "TLplot_A.kml", false);
  EXPECT_EQ(Read_Text(10, 10), "line 1");
  Go_Back_To_Start(10);
  Open_Text_File(10, "TLplot_A.kml", false);  // already open: nothing happens
  EXPECT_EQ(Close_All_Files(), 0);
  EXPECT_EQ(Read_File("TLplot_A.kml"), old);
}

TEST_F(Text_Records, MissingFileIsCreatedEmptyUnlessItMustExist) {
  Open_Text_File(16, "SCRATCH_PAD", false);
  EXPECT_TRUE(fs::exists("SCRATCH_PAD"));
  const std::string errors =
      Expect_Run_End([] { Open_Text_File(20, "clinp.txt", true); }, Error_File_Missing);
  EXPECT_NE(errors.find("error 29"), std::string::npos) << errors;
  EXPECT_NE(errors.find("file number 20, clinp.txt"), std::string::npos) << errors;
  EXPECT_EQ(Close_All_Files(), 0);
  EXPECT_FALSE(fs::exists("clinp.txt"));
  EXPECT_EQ(Read_File("SCRATCH_PAD"), "");
}

TEST_F(Text_Records, WritingReplacesEarlierContent) {
  Write_File("DATAVALIDATION.txt", "old 1\r\nold 2\r\nold 3 is a rather long line\r\n");
  Open_Text_File(210, "DATAVALIDATION.txt", false);
  Output_Record(210).text("new").write();
  EXPECT_EQ(Close_All_Files(), 0);
  EXPECT_EQ(Read_File("DATAVALIDATION.txt"), Crlf_Lines({"new"}));
}

// The scratch-pad conversion: go back, write a blank line; go back, write the
// field; go back, read it as text.  The file ends up holding that one line.
TEST_F(Text_Records, GoBackToStartAndWriteLeavesOneLine) {
  Write_File("SCRATCH_PAD", "   123.456\r\nsecond\r\nthird\r\n");
  Open_Text_File(16, "SCRATCH_PAD", false);
  for (float value : {-122.30912f, 12.5f}) {
    Go_Back_To_Start(16);
    Fixed_Text<80> blank(" ");
    Output_Record(16).text(blank.whole()).write();
    Go_Back_To_Start(16);
    Output_Record(16).fixed(value, 9, 3).write();
    Go_Back_To_Start(16);
    Fixed_Text<80> text;
    Input_Record(16, false).text(10, text);
    EXPECT_EQ(text.whole().substr(0, 10), value < 0 ? std::string(" -122.309 ") : std::string("   12.500 "));
  }
  // All of it happened in memory: the disk still holds the old content.
  EXPECT_EQ(Read_File("SCRATCH_PAD"), "   123.456\r\nsecond\r\nthird\r\n");
  EXPECT_EQ(Close_All_Files(), 0);
  EXPECT_EQ(Read_File("SCRATCH_PAD"), Crlf_Lines({"   12.500"}));
}

TEST_F(Text_Records, WriteAfterReadMetTheEndAppends) {
  struct Case {
    std::string before, after;
  };
  const Case cases[] = {
      {"", " FILE-END \r\n"},
      {"h\r\n 1,2\r\n", "h\r\n 1,2\r\n FILE-END \r\n"},
      {"h\n 1,2\n", "h\n 1,2\n FILE-END \r\n"},
      // An unterminated last line is ended first: the marker is a line of its own.
      {"h\r\n 1,2", "h\r\n 1,2\r\n FILE-END \r\n"},
      {"h\r\n 1,2\r", "h\r\n 1,2\r\n FILE-END \r\n"},
  };
  for (const Case& c : cases) {
    Write_File("clinp.txt", c.before);
    Open_Text_File(20, "clinp.txt", true);
    int lines = 0;
    for (;;) {
      bool at_end = false;
      Read_Text(20, 9, true, &at_end);
      if (at_end) break;
      ++lines;
    }
    Output_Record(20).skip(1).text("FILE-END ").write();
    // Reading on from the start finds the marker as the next line.
    Go_Back_To_Start(20);
    for (int k = 0; k < lines; ++k) Read_Text(20, 9);
    EXPECT_EQ(Read_Text(20, 10), " FILE-END");
    EXPECT_EQ(Close_All_Files(), 0);
    EXPECT_EQ(Read_File("clinp.txt"), c.after) << "file [" << c.before << "]";
  }
}

TEST_F(Text_Records, AtTheEndNoVariableChangesAndTheEndIsError24Otherwise) {
  Write_File("clinp.txt", "only\r\n");
  Open_Text_File(20, "clinp.txt", true);
  EXPECT_EQ(Read_Text(20, 4), "only");
  Fixed_Text<9> text("kept");
  Input_Record record(20, true);
  EXPECT_TRUE(record.at_end());
  record.skip(1).text(9, text);
  EXPECT_EQ(text.trimmed(), "kept");
  const std::string errors = Expect_Run_End([] { Input_Record(20, false); }, Error_End_Of_File);
  EXPECT_NE(errors.find("error 24"), std::string::npos) << errors;
  EXPECT_EQ(Close_All_Files(), 0);
  EXPECT_EQ(Read_File("clinp.txt"), "only\r\n");
}

TEST_F(Text_Records, StepBackOneLineRereadsIt) {
  Write_File("clinp.txt", "header\r\n 1,5\r\n 2,6\r\n");
  Open_Text_File(20, "clinp.txt", true);
  EXPECT_EQ(Read_Text(20, 8), "header");
  EXPECT_EQ(Read_Text(20, 8), " 1,5");
  Step_Back_One_Line(20);
  EXPECT_EQ(Read_Text(20, 8), " 1,5");
  EXPECT_EQ(Read_Text(20, 8), " 2,6");
  // Also after a value list, which read the line it ended in.
  Go_Back_To_Start(20);
  Read_Text(20, 1);
  float a = 0.0f, b = 0.0f;
  const std::array<List_Variable, 2> list{List_Variable::of(a), List_Variable::of(b)};
  Read_Free_Format_List(20, list);
  EXPECT_EQ(a, 1.0f);
  EXPECT_EQ(b, 5.0f);
  Step_Back_One_Line(20);
  EXPECT_EQ(Read_Text(20, 8), " 1,5");
}

TEST_F(Text_Records, ACarriageReturnBeforeTheLineFeedIsNotPartOfTheLine) {
  Write_File("in.txt", "ab\r\ncd\r\r\ne\rf\n");
  Open_Text_File(12, "in.txt", false);
  Fixed_Text<4> text;
  Input_Record(12, false).text(4, text);
  EXPECT_EQ(text.whole(), "ab  ");
  Input_Record(12, false).text(4, text);
  EXPECT_EQ(text.whole(), "cd\r ");  // only the one CR just before the LF goes
  Input_Record(12, false).text(4, text);
  EXPECT_EQ(text.whole(), "e\rf ");
}

TEST_F(Text_Records, ClosingWritesOutAndFreesTheFileNumber) {
  Open_Text_File(12, "Readme.txt", false);
  Output_Record(12).text("read me").write();
  EXPECT_EQ(Read_File("Readme.txt"), "");  // held until the file is closed
  Close_Text_File(12);
  EXPECT_EQ(Read_File("Readme.txt"), Crlf_Lines({"read me"}));
  Write_File("Input_Options.txt", "01 option\r\n");
  Open_Text_File(12, "Input_Options.txt", false);
  EXPECT_EQ(Read_Text(12, 20), "01 option");
}

TEST_F(Text_Records, ABigFileIsWrittenWhole) {
  Write_File("TLfly_A.kml", std::string(300000, 'x'));
  Open_Text_File(11, "TLfly_A.kml", false);
  std::string expected;
  for (int k = 0; k < 20000; ++k) {
    Output_Record(11).integer(k, 8).write();
    expected += std::string(8 - std::to_string(k).size(), ' ') + std::to_string(k) + "\r\n";
  }
  EXPECT_EQ(Close_All_Files(), 0);
  EXPECT_EQ(Read_File("TLfly_A.kml"), expected);  // the longer old content is cut off
}

// ---------------------------------------------------------------------------
// Files longer than the blocks in which they are read and written.
// ---------------------------------------------------------------------------

// Line k of the long files below, without its line end: 41 characters.
std::string Long_Line(int k) {
  std::string n = std::to_string(k);
  return std::string(10 - n.size(), ' ') + n + " " + std::string(30, static_cast<char>('a' + k % 26));
}

void Write_Long_Lines(int unit, int count) {
  for (int k = 0; k < count; ++k) Output_Record(unit).text(Long_Line(k)).write();
}

std::string Long_Lines(int count) {
  std::string all;
  for (int k = 0; k < count; ++k) all += Long_Line(k) + "\r\n";
  return all;
}

// 3 MB of lines over an older file of 5 MB: the file keeps its old content
// until the first block goes out; from then on the file on disk is always
// what was written so far up to the last block out, with no old tail after
// it; the rest reaches the disk at the end.
TEST_F(Text_Records, ALongFileGoesOutInBlocksAndItsOldLongerContentIsCut) {
  const int lines = 3000000 / 43;
  const std::string old(5000000, 'o');
  Write_File("TLplot_A.kml", old);
  Open_Text_File(10, "TLplot_A.kml", false);
  EXPECT_EQ(Read_File("TLplot_A.kml"), old);  // untouched until the first write
  const std::string expected = Long_Lines(lines);
  // Line by line until the file on disk changes: the first block is out,
  // and the file is then exactly the lines written so far.
  std::size_t written = 0;
  int k = 0;
  while (k < lines && fs::file_size("TLplot_A.kml") == old.size()) {
    Output_Record(10).text(Long_Line(k)).write();
    written += Long_Line(k).size() + 2;
    ++k;
  }
  ASSERT_LT(k, lines);
  ASSERT_GT(written, 4096u);  // a block of many lines, not one line at a time
  EXPECT_TRUE(Read_File("TLplot_A.kml") == expected.substr(0, written));
  // The rest, line by line too: after every line the file on disk is a
  // beginning of the lines, and it grows in blocks of the same size.
  bool always_a_beginning = true;
  std::size_t largest_on_disk = written;
  for (; k < lines; ++k) {
    Output_Record(10).text(Long_Line(k)).write();
    written += Long_Line(k).size() + 2;
    const std::size_t on_disk = fs::file_size("TLplot_A.kml");
    if (on_disk > written || on_disk < largest_on_disk) always_a_beginning = false;
    largest_on_disk = on_disk;
  }
  EXPECT_TRUE(always_a_beginning);
  const std::string midway = Read_File("TLplot_A.kml");
  EXPECT_GT(midway.size(), 2u * 1048576);  // the first 2 MiB went out as the file grew
  EXPECT_TRUE(expected.compare(0, midway.size(), midway) == 0);
  EXPECT_EQ(Close_All_Files(), 0);
  EXPECT_TRUE(Read_File("TLplot_A.kml") == expected);
}

// A run ended by a file error keeps every line written before it, the lines
// already on disk and those still in memory alike, with no old tail.
TEST_F(Text_Records, AStopMidwayKeepsWhatWasWritten) {
  const int lines = 2500000 / 43;
  Write_File("TLfly_A.kml", std::string(4000000, 'o'));
  Open_Text_File(11, "TLfly_A.kml", false);
  Write_Long_Lines(11, lines);
  Expect_Run_End([] { Open_Text_File(20, "clinp.txt", true); }, Error_File_Missing);
  EXPECT_EQ(Close_All_Files(), 0);
  EXPECT_TRUE(Read_File("TLfly_A.kml") == Long_Lines(lines));
}

// Reading a written file of 5 MB from its start again, after its start has
// gone to disk (too long to be read back in one piece): every line comes
// back; stepping back rereads its line wherever the blocks fall; a line
// written after a read in the middle ends the file there.
TEST_F(Text_Records, GoingBackToTheStartOfAFileWrittenOutInBlocks) {
  const int lines = 5000000 / 43;
  Open_Text_File(210, "DATAVALIDATION.txt", false);
  Write_Long_Lines(210, lines);
  Go_Back_To_Start(210);
  bool all_equal = true;
  for (int k = 0; k < lines; ++k) {
    Fixed_Text<41> text;
    Input_Record(210, false).text(41, text);
    if (text.whole() != Long_Line(k)) all_equal = false;
    if (k % 997 == 0) {  // now and then, the line once more
      Step_Back_One_Line(210);
      Input_Record(210, false).text(41, text);
      if (text.whole() != Long_Line(k)) all_equal = false;
    }
  }
  EXPECT_TRUE(all_equal);
  bool at_end = false;
  Read_Text(210, 10, true, &at_end);
  EXPECT_TRUE(at_end);
  // Back to the start, 40000 lines on (past the first block), and a new line.
  Go_Back_To_Start(210);
  for (int k = 0; k < 40000; ++k) Input_Record(210, false);
  Output_Record(210).text("last").write();
  EXPECT_EQ(Close_All_Files(), 0);
  EXPECT_TRUE(Read_File("DATAVALIDATION.txt") == Long_Lines(40000) + "last\r\n");
}

// A file of 6.7 MB, too long to be read in one piece, read by lines, with a
// line longer than a block in it; it is never written, so it stays as it
// was.  A line added after the end goes after its last line.
TEST_F(Text_Records, ALongInputFileIsReadInBlocks) {
  const std::string giant(1500000, 'g');
  const std::string before = Long_Lines(30000);
  const std::string after = Long_Lines(90000);
  Write_File("clinp.txt", before + giant + "\n" + after);
  Open_Text_File(20, "clinp.txt", true);
  int count = 0;
  bool giant_seen = false;
  for (;;) {
    Fixed_Text<41> text;
    Input_Record record(20, true);
    if (record.at_end()) break;
    record.text(41, text);
    if (text.whole() == std::string(41, 'g')) giant_seen = true;
    ++count;
  }
  EXPECT_EQ(count, 120001);
  EXPECT_TRUE(giant_seen);
  Go_Back_To_Start(20);
  EXPECT_EQ(Read_Text(20, 41), Long_Line(0));
  EXPECT_EQ(Close_All_Files(), 0);
  EXPECT_TRUE(Read_File("clinp.txt") == before + giant + "\n" + after);

  Open_Text_File(20, "clinp.txt", true);
  for (int k = 0; k < 120001; ++k) Input_Record(20, false);
  EXPECT_TRUE(Input_Record(20, true).at_end());
  Output_Record(20).skip(1).text("FILE-END ").write();
  EXPECT_EQ(Close_All_Files(), 0);
  EXPECT_TRUE(Read_File("clinp.txt") == before + giant + "\n" + after + " FILE-END \r\n");
}

// A disk that refuses a block in the middle of the run: error 38 at once,
// one error line, and the end of the run reports the failure too.
TEST_F(Text_Records, AWriteFailureMidwayIsError38) {
  struct rlimit old_limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  // The process may not make files longer than 1.5 MB; a longer write fails
  // (the signal that would otherwise stop the process is ignored).
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit limit = old_limit;
  limit.rlim_cur = 1500000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
  Open_Text_File(10, "TLplot_A.kml", false);
  const std::string errors =
      Expect_Run_End([] { Write_Long_Lines(10, 4000000 / 43); }, Error_Write_Failed);
  ::testing::internal::CaptureStderr();
  const int status = Close_All_Files();
  const std::string more_errors = ::testing::internal::GetCapturedStderr();
  ::setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_NE(errors.find("error 38"), std::string::npos) << errors;
  EXPECT_NE(errors.find("file number 10, TLplot_A.kml"), std::string::npos) << errors;
  EXPECT_EQ(status, Error_Write_Failed);
  EXPECT_EQ(more_errors, "");  // one error line in a run
  // The first block is on disk.
  EXPECT_TRUE(Read_File("TLplot_A.kml").substr(0, 1000000) ==
              Long_Lines(1000000 / 43 + 1).substr(0, 1000000));
}

TEST_F(Text_Records, NamesOutsideTheWorkingDirectoryAndDirectoriesAreRefused) {
  Expect_Run_End([] { Open_Text_File(10, "sub/TLplot_A.kml", false); }, Error_Open_Failed);
  Close_All_Files();
  fs::create_directory("TLplot_B.kml");
  Expect_Run_End([] { Open_Text_File(10, "TLplot_B.kml", false); }, Error_Open_Failed);
}

TEST_F(Text_Records, AWriteProtectedFileIsReadButNotWritten) {
  if (::geteuid() == 0) GTEST_SKIP() << "write protection does not hold for the superuser";
  Write_File("clinp.txt", "h\r\n FILE-END\r\n");
  fs::permissions("clinp.txt", fs::perms::owner_read, fs::perm_options::replace);
  Open_Text_File(20, "clinp.txt", true);
  EXPECT_EQ(Read_Text(20, 10), "h");
  Expect_Run_End([] { Output_Record(20).text("x").write(); }, Error_Write_Failed);
  EXPECT_EQ(Close_All_Files(), 0);
  fs::permissions("clinp.txt", fs::perms::owner_all, fs::perm_options::replace);
  EXPECT_EQ(Read_File("clinp.txt"), "h\r\n FILE-END\r\n");
}

// ---------------------------------------------------------------------------
// Fixed-column input.
// ---------------------------------------------------------------------------
TEST_F(Text_Records, FixedFieldsReadTheirColumns) {
  const std::string pad(55, '.');
  Write_File("Input_Options.txt", pad + "         2500.0" + "\r\n" +  // columns 56 to 70
                                      pad + "   35\r\n" +               // ends before column 70
                                      "short\r\n" +                     // ends before the field
                                      pad + "  1.0  abc\r\n" + pad + "   3.5E38\r\n");
  Open_Text_File(12, "Input_Options.txt", false);
  const auto field = [] { return Input_Record(12, false).column(56).fixed(15, 6); };
  EXPECT_EQ(field(), 2500.0f);
  EXPECT_EQ(field(), 0.000035f);
  EXPECT_EQ(field(), 0.0f);
  Expect_Run_End([&] { field(); }, Error_Bad_Number);
  Close_All_Files();
  Open_Text_File(12, "Input_Options.txt", false);
  Input_Record(12, false).line_break().line_break().line_break();
  Expect_Run_End([&] { field(); }, Error_Bad_Number);  // overflow
}

// ---------------------------------------------------------------------------
// Free-format value lists.
// ---------------------------------------------------------------------------
struct List_Case {
  std::string input;
  std::array<float, 3> values;  // 9 stands for "as it was"
  std::string next_line;        // the line that the next read takes ("" none)
};

TEST_F(Text_Records, ListsOfThreeNumbers) {
  const float inf = std::numeric_limits<float>::infinity();
  const List_Case cases[] = {
      {"1,,3\r\nnext\r\n", {1, 9, 3}, "next"},
      {"2*5 7\r\nnext\r\n", {5, 5, 7}, "next"},
      {"1 2\r\n3 4\r\nnext\r\n", {1, 2, 3}, "next"},
      {"1 / 2 3\r\nnext\r\n", {1, 9, 9}, "next"},
      {"\r\n   \t\r\n1 2 3\r\nnext\r\n", {1, 2, 3}, "next"},
      {"1.5-3 0 0\r\n", {0.0015f, 0, 0}, ""},
      {"INF 0 0\r\n", {inf, 0, 0}, ""},
      {",3 4\r\n", {9, 3, 4}, ""},            // a comma before the first value: null
      {"1,\r\n,3\r\n", {1, 9, 3}, ""},        // a comma at a line start after one ending with a comma
      {"1,\r\n3 4\r\n", {1, 3, 4}, ""},
      {"1\r\n,2 , 3\r\n", {1, 2, 3}, ""},
      {"2*,4\r\n", {9, 9, 4}, ""},             // r* before a separator: r null values
      {"1 2*\r\n", {1, 9, 9}, ""},
      {"5*1\r\nnext\r\n", {1, 1, 1}, "next"},  // never past the last variable
      {"99999999999999999999*2\r\n", {2, 2, 2}, ""},
      {"1 2 3 4 5 junk\r\nnext\r\n", {1, 2, 3}, "next"},
      {"1,2,3,\r\nnext\r\n", {1, 2, 3}, "next"},
      {"1\t2,\t3\n", {1, 2, 3}, ""},
      {"1 2 3", {1, 2, 3}, ""},                // no line end after the last line
  };
  for (const List_Case& c : cases) {
    Write_File("clinp.txt", c.input);
    Open_Text_File(20, "clinp.txt", true);
    std::array<float, 3> v{9, 9, 9};
    const std::array<List_Variable, 3> list{List_Variable::of(v[0]), List_Variable::of(v[1]),
                                            List_Variable::of(v[2])};
    SCOPED_TRACE("input [" + c.input + "]");
    Read_Free_Format_List(20, list);
    EXPECT_EQ(v, c.values);
    bool at_end = false;
    const std::string next = Read_Text(20, 20, true, &at_end);
    EXPECT_EQ(next, c.next_line) << "input [" << c.input << "]";
    EXPECT_EQ(at_end, c.next_line.empty()) << "input [" << c.input << "]";
    Close_All_Files();
  }
}

TEST_F(Text_Records, ListErrorsEndTheRun) {
  const std::pair<std::string, int> cases[] = {
      {"TRUE 1 2\r\n", Error_Bad_Number},
      {" FILE-END\r\n", Error_Bad_Number},
      {"1 'x' 2\r\n", Error_Bad_Number},
      {"1 .F. 2\r\n", Error_Bad_Number},
      {"1 Nonsense 2\r\n", Error_Bad_Number},
      {"1e39 1 2\r\n", Error_Bad_Number},
      {"1x2 0 0\r\n", Error_List_Syntax},
      {"1 +X 2\r\n", Error_List_Syntax},
      {"0*1 2 3\r\n", Error_List_Syntax},
      {"1 2\r\n", Error_End_Of_File},
      {"1 2\r\n\r\n   \r\n", Error_End_Of_File},
      {"", Error_End_Of_File},
  };
  for (const auto& [input, status] : cases) {
    Write_File("clinp.txt", input);
    Open_Text_File(20, "clinp.txt", true);
    std::array<float, 3> v{9, 9, 9};
    const std::array<List_Variable, 3> list{List_Variable::of(v[0]), List_Variable::of(v[1]),
                                            List_Variable::of(v[2])};
    const std::string errors = Expect_Run_End([&] { Read_Free_Format_List(20, list); }, status);
    EXPECT_NE(errors.find("error " + std::to_string(status)), std::string::npos)
        << "input [" << input << "] " << errors;
    EXPECT_NE(errors.find("clinp.txt"), std::string::npos) << errors;
    EXPECT_EQ(Close_All_Files(), 0);
    EXPECT_EQ(Read_File("clinp.txt"), input);  // reading never changes the file
  }
}

// The run name: one text value from the console into 80 characters.
TEST_F(Text_Records, TextValuesFromTheConsole) {
  const std::pair<std::string, std::string> cases[] = {
      {"F2 ON\n", "F2"},
      {"'F2 ON'\n", "F2 ON"},
      {"'it''s'\n", "it's"},
      {"\"say \"\"hi\"\", / ok\"\n", "say \"hi\", / ok"},
      {"'two\nlines'\n", "twolines"},  // a line end inside the quotes adds nothing
      {"2*AB\n", "AB"},
      {"\n   \nF2-ON-15KT_TW\n", "F2-ON-15KT_TW"},
      {"A,B\n", "A"},
      {"A/B\n", "A"},
      {",A\n", ""},    // null: the variable stays as it was
      {"/\n", ""},
      {std::string(100, 'x') + "\n", std::string(80, 'x')},
  };
  for (const auto& [input, expected] : cases) {
    text_records_testing::Use_Memory_Console(input + "after\n");
    Write_Free_Format_Line(Console, {"prompt"});
    Fixed_Text<80> name;
    const std::array<List_Variable, 1> list{List_Variable::of(name)};
    Read_Free_Format_List(Console, list);
    EXPECT_EQ(name.trimmed(), expected) << "input [" << input << "]";
    EXPECT_EQ(name.whole().size(), 80u);
    EXPECT_EQ(Read_Text(Console, 20), "after") << "input [" << input << "]";
    EXPECT_EQ(text_records_testing::Take_Console_Output(), " prompt\r\n");
  }
}

TEST_F(Text_Records, TheEndOfTheConsoleInput) {
  for (const std::string input : {"", "\n  \n", "'open quote\n"}) {
    text_records_testing::Use_Memory_Console(input);
    Fixed_Text<80> name;
    const std::array<List_Variable, 1> list{List_Variable::of(name)};
    const std::string errors =
        Expect_Run_End([&] { Read_Free_Format_List(Console, list); }, Error_End_Of_File);
    EXPECT_NE(errors.find("file number 0, console"), std::string::npos) << errors;
    Close_All_Files();
  }
  // Waiting for Enter takes the end of the input as Enter.
  text_records_testing::Use_Memory_Console("");
  Wait_For_Enter();
  const std::string shown = text_records_testing::Take_Console_Output();
  EXPECT_EQ(shown.substr(0, 1), " ");
  EXPECT_EQ(shown.substr(shown.size() - 2), "\r\n");
}

TEST_F(Text_Records, MixedListOfNumbersAndTexts) {
  Write_File("in.txt", "3.5 'a b' 2*7\r\n");
  Open_Text_File(12, "in.txt", false);
  float x = 0.0f, y = 0.0f, z = 0.0f;
  Fixed_Text<4> t;
  const std::array<List_Variable, 4> list{List_Variable::of(x), List_Variable::of(t),
                                          List_Variable::of(y), List_Variable::of(z)};
  Read_Free_Format_List(12, list);
  EXPECT_EQ(x, 3.5f);
  EXPECT_EQ(t.whole(), "a b ");
  EXPECT_EQ(y, 7.0f);
  EXPECT_EQ(z, 7.0f);
}

// A file error after lines were written: the file keeps those lines.
TEST_F(Text_Records, FilesWrittenBeforeAFailureAreKept) {
  Open_Text_File(210, "DATAVALIDATION.txt", false);
  Output_Record(210).text(" first").write();
  Expect_Run_End([] { Open_Text_File(20, "clinp.txt", true); }, Error_File_Missing);
  EXPECT_EQ(Close_All_Files(), 0);
  EXPECT_EQ(Read_File("DATAVALIDATION.txt"), Crlf_Lines({" first"}));
}

}  // namespace
