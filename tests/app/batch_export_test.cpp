// The batch converter end to end: the sample blade into every format, failures
// that keep earlier outputs, parallel runs, and no temporary files left behind.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "program_folder.h"

namespace {

namespace fs = std::filesystem;

using strevo::test::ReadFile;

class BatchExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy_file(fs::path(STREVO_FIXTURES) / "../../samples/blade.txt", dir_ / "blade.txt");
  }

  // Runs strevo in the test folder with TMPDIR inside it; returns the console text.
  std::string Run(const std::string& arguments, int* status) const {
    const auto result = folder_.Run("strevo " + arguments);
    *status = result.status;
    return result.console;
  }
  bool TempFolderIsEmpty() const { return folder_.TempIsEmpty(); }

  const strevo::test::ProgramFolder folder_{"batch"};
  const fs::path dir_ = folder_.Path();
};

TEST_F(BatchExportTest, ConvertsTheSampleIntoEveryFormat) {
  int status = -1;
  const std::string console =
      Run("-o blade.txt -sug -s b.curve -s b.geomturbo -s b.dat -savecurve t.curve", &status);
  EXPECT_EQ(status, 0) << console;
  EXPECT_NE(console.find("File \"b.geomturbo\" detected as Numeca geomturbo-file. Saving...OK"),
            std::string::npos);
  EXPECT_EQ(ReadFile(dir_ / "b.curve"), ReadFile(dir_ / "t.curve"));
  EXPECT_EQ(ReadFile(dir_ / "b.geomturbo").rfind("GEOMETRY   TURBO", 0), 0u);
  EXPECT_EQ(ReadFile(dir_ / "b.dat").rfind("# Profiles Count\r\n5\r\n", 0), 0u);
  for (int k = 1; k <= 5; ++k) {
    EXPECT_TRUE(fs::exists(dir_ / "b_UG" / (std::to_string(k) + "_C.dat")));
    EXPECT_TRUE(fs::exists(dir_ / "b_UG" / (std::to_string(k) + "_K.dat")));
  }
  EXPECT_TRUE(TempFolderIsEmpty());
}

TEST_F(BatchExportTest, WritesAndReopensTheReverseEngineeringFile) {
  int status = -1;
  std::string console = Run("-o blade.txt -savervs x_rvs.txt -s b.geomturbo", &status);
  ASSERT_EQ(status, 0) << console;
  const std::string written = ReadFile(dir_ / "x_rvs.txt");
  EXPECT_EQ(written.rfind("#Strevo_reverse_engineering_file_version_2.2\r\n", 0), 0u);
  EXPECT_NE(written.find("#Number_of_profiles: 5\r\n"), std::string::npos);
  // The rebuilt blade exports with the same structure as the original.
  console = Run("-o x_rvs.txt -s y.geomturbo -s copy.txt", &status);
  EXPECT_EQ(status, 0) << console;
  const std::string rebuilt = ReadFile(dir_ / "y.geomturbo");
  EXPECT_EQ(rebuilt.substr(0, 200), ReadFile(dir_ / "b.geomturbo").substr(0, 200));
  EXPECT_NE(ReadFile(dir_ / "copy.txt").find("Strevolan_file_version_2.5\r\n  0  0  1"),
            std::string::npos);
  EXPECT_TRUE(TempFolderIsEmpty());
}

TEST_F(BatchExportTest, ABrokenProfileNamesItselfAndKeepsEarlierOutputs) {
  int status = -1;
  Run("-o blade.txt -s b.curve", &status);
  ASSERT_EQ(status, 0);
  const std::string good = ReadFile(dir_ / "b.curve");
  // Profile 3's leading-edge radius becomes zero.
  std::string text = ReadFile(dir_ / "blade.txt");
  text.replace(text.find("     2.066"), 10, "     0.000");
  std::ofstream(dir_ / "broken.txt", std::ios::binary) << text;
  const std::string console = Run("-o broken.txt -s b.curve", &status);
  EXPECT_EQ(status, 1);
  EXPECT_NE(console.find("Profile 3"), std::string::npos) << console;
  EXPECT_NE(console.find("FAILED"), std::string::npos);
  EXPECT_EQ(ReadFile(dir_ / "b.curve"), good);
  EXPECT_TRUE(TempFolderIsEmpty());
}

TEST_F(BatchExportTest, ParallelRunsInOneFolderGiveIdenticalFiles) {
  int status = -1;
  Run("-o blade.txt -s ref.geomturbo", &status);
  ASSERT_EQ(status, 0);
  std::string commands;
  for (int k = 0; k < 8; ++k) {
    commands += "(strevo -o blade.txt -s p" + std::to_string(k) + ".geomturbo >/dev/null) & ";
  }
  ASSERT_EQ(folder_.Run(commands + "wait").status, 0);
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(ReadFile(dir_ / ("p" + std::to_string(k) + ".geomturbo")),
              ReadFile(dir_ / "ref.geomturbo"));
  }
  EXPECT_TRUE(TempFolderIsEmpty());
}

TEST_F(BatchExportTest, AnInterruptedRunLeavesNoPartialOutputAndNoTemporaryFolder) {
  const fs::path generator = fs::path(STREVO_BINARY).parent_path() / "blade_generator";
  ASSERT_EQ(
      folder_.Run(generator.string() + " --sections 100 --points 500 --spacing uniform large.txt")
          .status,
      0);
  struct Interruption {
    const char* signal;
    const char* delay;
  };
  for (const auto& [signal, delay] :
       {Interruption{"INT", "0.15"}, Interruption{"INT", "0.4"}, Interruption{"TERM", "0.15"},
        Interruption{"TERM", "0.4"}, Interruption{"USR1", "0.3"}, Interruption{"ALRM", "0.3"},
        Interruption{"PIPE", "0.3"}, Interruption{"XCPU", "0.3"}, Interruption{"KILL", "0.3"}}) {
    // The binary itself, not the shell function, so that the signal reaches the program.
    folder_.Run(std::string("'") + STREVO_BINARY +
                "' -o large.txt -sug -s out.geomturbo >/dev/null & sleep " + delay + "; kill -" +
                signal + " $! 2>/dev/null; wait");
    SCOPED_TRACE(std::string(signal) + " after " + delay + " s");
    if (std::string(signal) == "KILL") {
      // Nothing can clean up after SIGKILL; the next run removes the temporary
      // folder it left, and the next UG export a staged UG folder.
      for (const fs::path& folder : {dir_ / "tmp", dir_}) {
        for (const auto& entry : fs::directory_iterator(folder)) {
          if (folder == dir_ && entry.path().filename().string().rfind(".strevo-", 0) != 0)
            continue;
          fs::last_write_time(entry.path(),
                              fs::file_time_type::clock::now() - std::chrono::hours(1));
        }
      }
      int status = -1;
      Run("-o blade.txt -sug -s again.curve", &status);
      EXPECT_EQ(status, 0);
    }
    EXPECT_TRUE(TempFolderIsEmpty());
    // Only whole files: the output itself, or UG point files already moved.
    for (const auto& entry : fs::recursive_directory_iterator(dir_)) {
      const std::string name = entry.path().filename().string();
      const bool whole = name == "out.geomturbo" || name == "out_UG" || name.ends_with("_C.dat") ||
                         name.ends_with("_K.dat") ||
                         (name.rfind("out", 0) != 0 && name.rfind(".strevo-", 0) != 0);
      EXPECT_TRUE(whole) << entry.path();
    }
    // The UG folder and the output appear together or not at all.
    EXPECT_EQ(fs::exists(dir_ / "out.geomturbo"), fs::exists(dir_ / "out_UG"));
  }
}

}  // namespace
