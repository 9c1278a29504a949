// The readers as a user reaches them: through the strevo program in batch mode.
#include <gtest/gtest.h>

#include "program_folder.h"
#include "reader_test_support.h"

namespace strevo {
namespace {

// A blade file in VIRO format with one profile, and the native text its conversion must save. The
// thirteen values on its last line appear as the seven parameters, with 42 as h. Its four point
// pairs become the columns of the two saved point rows.
const char kBlade[] =
    "Blade\r\n"
    "1 2 0 0 0\r\n"
    "1 2  3 4  5 6  7 8\r\n"
    "0.5 0.25 0 10 0 0  0 0 0 0 0 0  42\r\n";

const char kBladeSaved[] =
    "Strevolan_file_version_2.5\r\n"
    "  0  0  1  1  1     0.000     0.000     0.000     0.000\r\n"
    "    42.000\r\n     0.500\r\n     0.000\r\n     0.000\r\n     0.250\r\n    10.000\r\n"
    "     0.000\r\n"
    "     1.000      1.000      3.000      5.000      7.000\r\n"
    "     2.000      2.000      4.000      6.000      8.000\r\n";

class ReaderBatchTest : public ReaderTest {
 protected:
  // Runs the program in the test's folder; returns its output.
  std::string Run(const std::string& arguments, int* status) const {
    // Runs the program in dir_ through the shell and hands back its exit status and console text.
    const auto result = test::RunInFolder(dir_, "strevo " + arguments);
    *status = result.status;
    return result.console;
  }
};

TEST_F(ReaderBatchTest, ConvertsAViroFileByEitherOption) {
  Write("blade.viro", kBlade);
  int status = -1;
  // -osntk reads the file as VIRO whatever it is called.
  EXPECT_NE(Run("-osntk blade.viro -s copy.txt", &status)
                .find("Reading file \"blade.viro\" as VIRO-file...OK\n"),
            std::string::npos);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Read((dir_ / "copy.txt").string()), kBladeSaved);
  Write("blade", kBlade);
  // Plain -o must detect the VIRO content itself and save the same text as the explicit option.
  EXPECT_NE(Run("-o blade -s copy2.txt", &status)
                .find("File \"blade\" detected as VIRO-file. Reading...OK\n"),
            std::string::npos);
  EXPECT_EQ(Read((dir_ / "copy2.txt").string()), kBladeSaved);
}

TEST_F(ReaderBatchTest, AppliesAUgSessionBeforeTheSave) {
  Write("blade.txt", kBladeSaved);
  // The single radius pair fills the blade's one profile. The line after y1 is skipped, and the
  // two centre pairs give X_R, Y_R and X_r, Y_r.
  Write("res.txt", "12345r2\r\n(0.75 0.125)\r\ny1\r\n-\r\n(1.5 2.5)\r\n(3.5 4.5)\r\n");
  int status = -1;
  EXPECT_NE(Run("-o blade.txt -oug res.txt -s out.txt", &status)
                .find("Reading file \"res.txt\" as UG-file...OK\n"),
            std::string::npos);
  EXPECT_EQ(status, 0);
  // h keeps 42 from the blade; the other six parameters come from the UG file.
  EXPECT_NE(Read((dir_ / "out.txt").string())
                .find("    42.000\r\n     0.750\r\n     1.500\r\n     2.500\r\n     0.125\r\n"
                      "     3.500\r\n     4.500\r\n"),
            std::string::npos);
}

TEST_F(ReaderBatchTest, AFailedReadLeavesTheOutputAsItWas) {
  Write("blade.txt", kBladeSaved);
  const std::string blade = kBlade;
  Write("truncated.viro", blade.substr(0, blade.find(" 0 10")));
  // Two radius pairs for a one-profile table, so the UG read stops with its warning.
  Write("more.txt", "12345r2\n(1 2)\n(3 4)\ny1\n");
  Write("out.txt", "precious");
  int status = -1;
  std::string output = Run("-osntk truncated.viro -s out.txt", &status);
  EXPECT_EQ(status, 1);
  EXPECT_NE(output.find("as VIRO-file...File \"truncated.viro\" ends at line 4, but expected "
                        "X_R of profile 1\nFAILED\n"),
            std::string::npos);
  output = Run("-o blade.txt -oug more.txt -s out.txt", &status);
  EXPECT_EQ(status, 1);
  EXPECT_NE(output.find("as UG-file...Число точек UG-файла оказалось больше чем число профилей, "
                        "процесс чтения UG-файла прекращен. В таблицу были записаны неверные "
                        "значения. Рекомендуется её НЕ сохранять!\nFAILED\n"),
            std::string::npos);
  // Both runs failed during reading and neither reached the -s save, so out.txt keeps its content.
  EXPECT_EQ(Read((dir_ / "out.txt").string()), "precious");
}

}  // namespace
}  // namespace strevo
