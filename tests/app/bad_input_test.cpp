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

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Sample() {
  return ReadFile(fs::path(STREVO_FIXTURES) / "../../samples/blade.txt");
}

std::string WithLf(std::string text) {
  for (size_t at; (at = text.find("\r\n")) != std::string::npos;) text.erase(at, 1);
  return text;
}

const char kViro[] =
    "\xcb\xee\xef\xe0\xf2\xea\xe0 7\r\n"  // a Windows-1251 title
    "1 4 0 0\r\n0.5\r\n"
    "0 10 20 30\r\n1 3 3 1\r\n0 10 20 30\r\n-1 -3 -3 -1\r\n"
    "1 0.5 0 30 0 0  9 9 9 9 9 9  100\r\n";

struct Case {
  const char* name;
  std::map<std::string, std::string> files;  // written before the run
  std::string arguments;
  int status;
  std::string message;  // part of the console text
  bool needs_non_root = false;
};

class BadInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("strevo_bad_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "tmp");
  }
  void TearDown() override {
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
  }

  std::string Run(const std::string& arguments, int* status) const {
    const std::string command = "cd '" + dir_.string() + "' && TMPDIR='" + (dir_ / "tmp").string() +
                                "' " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    *status = WEXITSTATUS(pclose(pipe));
    return output;
  }

  fs::path dir_;
};

TEST_F(BadInputTest, EveryCaseFailsCleanlyAndKeepsTheUsersFiles) {
  const std::string strevo = STREVO_BINARY;
  const std::string sample = Sample();
  std::string truncated_native = sample.substr(0, sample.size() / 2);
  truncated_native.resize(truncated_native.rfind(' '));
  std::string word = sample;
  word.replace(word.find("    50.000"), 10, "       abc");
  std::string nan_text = sample;
  nan_text.replace(nan_text.find("     2.700"), 10, "       nan");
  std::string absurd = sample;
  absurd.replace(absurd.find("  5     0.000"), 3, "999");
  std::string viro_inf = kViro;
  viro_inf.replace(viro_inf.find("0 10 20 30"), 1, "inf");
  std::string viro_negative = kViro;
  viro_negative.replace(viro_negative.find("1 4 0 0"), 1, "-5");
  const std::string utf8_viro =
      "Лопатка 7" + std::string(kViro).substr(std::string(kViro).find('\r'));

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
  const std::map<std::string, std::string> kept = {
      {"keep.txt", "old native"}, {"keep.curve", "old curve"}, {"keep.geomturbo", "old geom"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needs_non_root && ::geteuid() == 0) continue;  // root reads and writes anything
    TearDown();
    SetUp();
    std::ofstream(dir_ / "blade.txt", std::ios::binary) << sample;
    for (const auto& [name, content] : kept) std::ofstream(dir_ / name) << content;
    for (const auto& [name, content] : c.files) {
      fs::create_directories((dir_ / name).parent_path());
      if (name.find('/') == std::string::npos)
        std::ofstream(dir_ / name, std::ios::binary) << content;
    }
    int status = -1;
    const std::string console = Run(c.arguments, &status);
    EXPECT_EQ(status, c.status) << console;
    EXPECT_NE(console.find(c.message), std::string::npos) << console;
    for (const auto& [name, content] : kept) EXPECT_EQ(ReadFile(dir_ / name), content) << name;
    EXPECT_TRUE(fs::is_empty(dir_ / "tmp"));
    for (const auto& entry : fs::directory_iterator(dir_)) {
      const std::string name = entry.path().filename().string();
      EXPECT_EQ(name.find(".curve."), std::string::npos) << name;  // no half-written file
      EXPECT_EQ(name.find(".geomturbo."), std::string::npos) << name;
    }
  }
}

}  // namespace
