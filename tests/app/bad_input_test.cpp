// Bad inputs and hostile conditions, driven through the program as a user
// would: each case has its exit status and message, and no case may change an
// existing output or leave a temporary folder or a half-written file behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "program_folder.h"

namespace {

namespace fs = std::filesystem;
using strevo::test::ProgramFolder;
using strevo::test::ReadFile;

// The sample blade in native format. It is the base of every derived input and the file every case
// writes as blade.txt.
std::string Sample() {
  return ReadFile(fs::path(STREVO_FIXTURES) / "../../samples/blade.txt");
}

std::string WithLf(std::string text) {
  // Each pass removes the '\r' of one CRLF pair and searches again from the start, until no pair
  // is left.
  for (size_t at; (at = text.find("\r\n")) != std::string::npos;) text.erase(at, 1);
  return text;
}

// A small VIRO file with CRLF line ends. The cases derive faulty variants from it by replacing the
// first match of a substring.
const char kViro[] =
    "\xcb\xee\xef\xe0\xf2\xea\xe0 7\r\n"  // a Windows-1251 title
    "1 4 0 0\r\n0.5\r\n"
    "0 10 20 30\r\n1 3 3 1\r\n0 10 20 30\r\n-1 -3 -3 -1\r\n"
    "1 0.5 0 30 0 0  9 9 9 9 9 9  100\r\n";

// One program run: the files written beside the standard ones, the command line, and the exit
// status and console text it must produce.
struct Case {
  const char* name;
  std::map<std::string, std::string> files;  // written before the run
  std::string arguments;
  int status;
  std::string message;        // part of the console text
  bool unprivileged = false;  // permissions that root would override
};

TEST(BadInputTest, EveryCaseFailsCleanlyAndKeepsTheUsersFiles) {
  const std::string strevo = STREVO_BINARY;
  const std::string sample = Sample();
  std::string truncated_native = sample.substr(0, sample.size() / 2);
  // The cut is moved back to the last space, so the file ends between two numbers rather than
  // inside one.
  truncated_native.resize(truncated_native.rfind(' '));
  std::string word = sample;
  // Each replacement keeps the field's width of 10 characters, so only the value differs and the
  // alignment stays.
  word.replace(word.find("    50.000"), 10, "       abc");
  std::string nan_text = sample;
  nan_text.replace(nan_text.find("     2.700"), 10, "       nan");
  std::string absurd = sample;
  // The field "  5" becomes "999" at the same width, so the profile count reads 999.
  absurd.replace(absurd.find("  5     0.000"), 3, "999");
  std::string viro_inf = kViro;
  // Only the first character, the "0" of "0 10 20 30", becomes "inf".
  viro_inf.replace(viro_inf.find("0 10 20 30"), 1, "inf");
  std::string viro_negative = kViro;
  viro_negative.replace(viro_negative.find("1 4 0 0"), 1, "-5");
  // Everything before the first '\r' is replaced, so only the title line differs from kViro.
  const std::string utf8_viro =
      "Лопатка 7" + std::string(kViro).substr(std::string(kViro).find('\r'));

  // Failing cases must exit with status 1. The three title and line-end cases, and the repeated
  // output, must succeed. The ulimit and chmod cases run through the shell before the program
  // starts.
  const Case cases[] = {
      {"empty native file",
       {{"e.txt", ""}},
       strevo + " -o e.txt -s keep.txt",
       1,
       "Не удалось открыть файл \"e.txt\" - неизвестная версия файла профилей"},
      {"empty VIRO file",
       {{"e.viro", ""}},
       strevo + " -osntk e.viro -s keep.curve",
       1,
       "File \"e.viro\" ends at line 1"},
      {"truncated native file",
       {{"t.txt", truncated_native}},
       strevo + " -o t.txt -s keep.curve",
       1,
       "File \"t.txt\" ends at line"},
      {"truncated VIRO file",
       {{"t.viro", std::string(kViro).substr(0, 40)}},
       strevo + " -osntk t.viro -s keep.curve",
       1,
       "File \"t.viro\" ends at line"},
      {"UG file without y1",
       {{"u.txt", "Edge r2\r\n(1 2)\r\n"}},
       strevo + " -o blade.txt -oug u.txt -s keep.curve",
       1,
       "u.txt"},
      {"a word that is no number",
       {{"w.txt", word}},
       strevo + " -o w.txt -s keep.curve",
       1,
       "found \"abc\""},
      {"nan in a native file",
       {{"n.txt", nan_text}},
       strevo + " -o n.txt -s keep.curve",
       1,
       "found \"nan\""},
      {"inf in a VIRO file",
       {{"i.viro", viro_inf}},
       strevo + " -osntk i.viro -s keep.curve",
       1,
       "found \"inf\""},
      {"absurd profile count",
       {{"a.txt", absurd}},
       strevo + " -o a.txt -s keep.curve",
       1,
       "a profile count the file can hold"},
      {"negative VIRO count",
       {{"m.viro", viro_negative}},
       strevo + " -osntk m.viro -s keep.curve",
       1,
       "m.viro"},
      {"Windows-1251 title",
       {{"c.viro", kViro}},
       strevo + " -osntk c.viro -s c.curve",
       0,
       "Saving...OK"},
      {"UTF-8 title",
       {{"u8.viro", utf8_viro}},
       strevo + " -osntk u8.viro -s u8.curve",
       0,
       "Saving...OK"},
      {"LF line ends",
       {{"lf.txt", WithLf(sample)}},
       strevo + " -o lf.txt -s lf.curve",
       0,
       "Saving...OK"},
      {"a directory as the input",
       {{"d.txt/x", ""}},
       strevo + " -o d.txt -s keep.curve",
       1,
       "not a regular file"},
      {"a missing output folder",
       {},
       strevo + " -o blade.txt -s nowhere/x.curve",
       1,
       "Cannot write file \"nowhere/x.curve\""},
      {"a full disk (file-size limit)",
       {},
       "ulimit -f 8; " + strevo + " -o blade.txt -s keep.geomturbo",
       1,
       "File too large"},
      {"the same output twice",
       {},
       strevo + " -o blade.txt -s twice.curve -s twice.curve",
       0,
       "Saving...OK"},
      {"an unreadable input",
       {{"locked.txt", sample}},
       "chmod 000 locked.txt; " + strevo + " -o locked.txt -s keep.curve",
       1,
       "permission denied",
       true},
      {"a read-only output file",
       {},
       "chmod 444 keep.curve; " + strevo + " -o blade.txt -s keep.curve",
       1,
       "Permission denied",
       true},
  };
  // Existing outputs each run might overwrite. After every case they must still hold exactly this
  // text.
  const std::map<std::string, std::string> kept = {
      {"keep.txt", "old native"}, {"keep.curve", "old curve"}, {"keep.geomturbo", "old geom"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramFolder dir("bad");
    dir.Write("blade.txt", sample);
    for (const auto& [name, content] : kept) dir.Write(name, content);
    for (const auto& [name, content] : c.files) dir.Write(name, content);
    // Root ignores the permission bits set by chmod. So these cases hand the folder over and run
    // without privileges, but only when the test itself runs as root.
    const bool unprivileged = c.unprivileged && ::geteuid() == 0;
    if (unprivileged) dir.HandOver();
    const auto run = dir.Run(c.arguments, unprivileged);
    EXPECT_EQ(run.status, c.status) << run.console;
    EXPECT_NE(run.console.find(c.message), std::string::npos) << run.console;
    for (const auto& [name, content] : kept) EXPECT_EQ(ReadFile(dir / name), content) << name;
    // A failed run must also remove its intermediate files.
    EXPECT_TRUE(dir.TempIsEmpty());
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
      const std::string name = entry.path().filename().string();
      EXPECT_EQ(name.find(".strevo-"), std::string::npos) << name;  // no half-written file
    }
  }
}

}  // namespace
