/*
 * Tests TempFolder, the private per-run folder made under TMPDIR, and every way it is removed: by
 * its destructor, after a move, by RemoveAtAbnormalExit on signals, terminate and exit, and by a
 * later Create that clears folders of runs no longer alive. The fixture points TMPDIR at its own
 * folder, so each test can list exactly what is left there. Afterwards TMPDIR is restored to its
 * old value, or unset if it had none.
 */
#include "export/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <exception>

#include "export_test_support.h"
#include "table/command_error.h"

namespace strevo {
namespace {

namespace fs = std::filesystem;

// Points TMPDIR at a folder of the test's own for its lifetime.
class TempFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* saved = std::getenv("TMPDIR");
    had_tmpdir_ = saved != nullptr;
    if (had_tmpdir_) saved_tmpdir_ = saved;
    ::setenv("TMPDIR", system_temp_.c_str(), 1);
  }
  void TearDown() override {
    // TMPDIR is unset rather than set to an empty string when it was absent before, so later tests
    // see the environment they started with.
    had_tmpdir_ ? ::setenv("TMPDIR", saved_tmpdir_.c_str(), 1) : ::unsetenv("TMPDIR");
  }

  const test::TestFolder test_folder_{"tmpdir"};
  const fs::path system_temp_ = test_folder_.Path();
  bool had_tmpdir_ = false;
  std::string saved_tmpdir_;
};

TEST_F(TempFolderTest, IsPrivateUnderTmpdirAndRemovedWithItsContent) {
  std::string first_path;
  {
    TempFolder first = TempFolder::Create();
    TempFolder second = TempFolder::Create();
    first_path = first.Path();
    // The path is TMPDIR plus "/strevo-" plus a unique part, and it ends with '/', so file names
    // are appended directly, as in Path() + "1_K.dat".
    EXPECT_EQ(first_path.rfind(system_temp_.string() + "/strevo-", 0), 0u) << first_path;
    EXPECT_EQ(first_path.back(), '/');
    EXPECT_NE(first_path, second.Path());
    struct stat info {};
    ASSERT_EQ(::stat(first_path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    std::ofstream(first_path + "1_K.dat") << "points";
    // The moved-from folder is left with an empty path, the file stays reachable through the new
    // owner, and leaving the scope must remove both folders along with their contents.
    TempFolder moved = std::move(first);
    EXPECT_TRUE(first.Path().empty());
    EXPECT_TRUE(fs::exists(moved.Path() + "1_K.dat"));
  }
  EXPECT_TRUE(FileNames(system_temp_).empty());
}

TEST_F(TempFolderTest, MissingSystemFolderIsAnError) {
  ::setenv("TMPDIR", (system_temp_ / "missing").c_str(), 1);
  EXPECT_THROW(TempFolder::Create(), CommandError);
}

// The folder goes even when the process ends without unwinding.
TEST_F(TempFolderTest, RemovedAtAbnormalExit) {
  const auto arm = [] {
    // Never destroyed: only the arrangement can remove it.
    static TempFolder* folder = nullptr;
    folder = new TempFolder(TempFolder::Create());
    std::ofstream(folder->Path() + "tg_temp.tmp") << "partial";
    std::ofstream(folder->Path() + "7_C.dat") << "points";
    RemoveAtAbnormalExit(*folder);
  };
  for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGUSR1, SIGALRM, SIGPIPE, SIGXCPU}) {
    // Arming and raising happen in the death-test child. The child must still die by that same
    // signal, and the parent then finds TMPDIR empty.
    EXPECT_EXIT((arm(), std::raise(signal)), ::testing::KilledBySignal(signal), "") << signal;
    EXPECT_TRUE(FileNames(system_temp_).empty()) << signal;
  }
  EXPECT_DEATH((arm(), std::terminate()), "");
  EXPECT_TRUE(FileNames(system_temp_).empty());
  // Exit code 3 must reach the parent unchanged after the folder is removed.
  EXPECT_EXIT((arm(), std::exit(3)), ::testing::ExitedWithCode(3), "");
  EXPECT_TRUE(FileNames(system_temp_).empty());
}

// SIGKILL leaves the folder behind; the next run removes it, but not the
// folder of a run that is still alive, however old.
TEST_F(TempFolderTest, ALaterRunRemovesTheFolderOfAKilledRun) {
  const auto killed = [] {
    const TempFolder folder = TempFolder::Create();
    std::ofstream(folder.Path() + "tg_temp.tmp") << "partial";
    std::raise(SIGKILL);
  };
  EXPECT_EXIT(killed(), ::testing::KilledBySignal(SIGKILL), "");
  const TempFolder alive = TempFolder::Create();
  // The killed child's folder is still there beside the live one, two entries in all.
  ASSERT_EQ(FileNames(system_temp_).size(), 2u);
  // Both folders are aged an hour, so age alone cannot decide. The next Create must remove the
  // killed run's folder and keep the live run's.
  const auto an_hour_ago = fs::file_time_type::clock::now() - std::chrono::hours(1);
  for (const auto& entry : fs::directory_iterator(system_temp_)) {
    fs::last_write_time(entry.path(), an_hour_ago);
  }
  const TempFolder next = TempFolder::Create();
  // Path() ends with '/', so parent_path() yields the folder itself, and its filename is the entry
  // name that FileNames lists.
  std::vector<std::string> expected{fs::path(alive.Path()).parent_path().filename().string(),
                                    fs::path(next.Path()).parent_path().filename().string()};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(FileNames(system_temp_), expected);
}

}  // namespace
}  // namespace strevo
