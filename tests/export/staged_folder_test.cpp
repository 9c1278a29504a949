/*
 * Tests StagedFolder, which collects files for a target folder with Add, puts them in place with
 * Swap, and then either keeps the result with Finish or restores the old folder through SwapBack
 * or its destructor. The fixture builds out_UG holding an old 1_C.dat of mode 0600 and an
 * unrelated notes.txt, with the folder itself at mode 0750, plus new.dat as the source of every
 * Add. Each test then checks the folder's listing, contents and modes once the StagedFolder is
 * gone.
 */
#include "export/staged_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "export_test_support.h"
#include "table/command_error.h"

namespace strevo {
namespace {

namespace fs = std::filesystem;

class StagedFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ofstream(dir_ / "new.dat") << "new";
    fs::create_directories(dir_ / "out_UG");
    std::ofstream(dir_ / "out_UG" / "1_C.dat") << "old";
    std::ofstream(dir_ / "out_UG" / "notes.txt") << "mine";
    ::chmod((dir_ / "out_UG" / "1_C.dat").c_str(), 0600);
    ::chmod((dir_ / "out_UG").c_str(), 0750);
  }

  std::string Folder() const { return (dir_ / "out_UG").string(); }
  std::string Source() const { return (dir_ / "new.dat").string(); }

  const test::TestFolder test_folder_{"staged"};
  const fs::path dir_ = test_folder_.Path();
};

// Whatever happens before Finish(), the old folder comes back whole, and no
// staging folder stays beside it.
TEST_F(StagedFolderTest, SwappingBackOrGivingUpRestoresTheOldFolder) {
  // Without a swap, the destructor alone has to discard the staged files. With a swap, SwapBack
  // and then the destructor have to put the old folder back.
  for (const bool swap : {false, true}) {
    {
      StagedFolder folder(Folder());
      folder.Add("1_C.dat", Source());
      folder.Add("2_C.dat", Source());
      if (swap) {
        folder.Swap();
        EXPECT_EQ(ReadFile(dir_ / "out_UG" / "1_C.dat"), "new");
        folder.SwapBack();
      }
    }
    EXPECT_EQ(FileNames(dir_ / "out_UG"), (std::vector<std::string>{"1_C.dat", "notes.txt"}));
    EXPECT_EQ(ReadFile(dir_ / "out_UG" / "1_C.dat"), "old");
    // The parent holds only what the fixture made, so no staging or set-aside folder is left
    // beside out_UG.
    EXPECT_EQ(FileNames(dir_), (std::vector<std::string>{"new.dat", "out_UG"}));
  }
}

TEST_F(StagedFolderTest, FinishKeepsOtherFilesModesAndTheFoldersMode) {
  {
    StagedFolder folder(Folder());
    folder.Add("1_C.dat", Source());
    folder.Add("2_C.dat", Source());
    folder.Swap();
    folder.Finish();
  }
  EXPECT_EQ(FileNames(dir_ / "out_UG"),
            (std::vector<std::string>{"1_C.dat", "2_C.dat", "notes.txt"}));
  EXPECT_EQ(ReadFile(dir_ / "out_UG" / "1_C.dat"), "new");
  EXPECT_EQ(ReadFile(dir_ / "out_UG" / "notes.txt"), "mine");
  struct stat info {};
  ::stat((dir_ / "out_UG" / "1_C.dat").c_str(), &info);
  // The replaced 1_C.dat keeps the 0600 of the file it replaced, although its contents came from
  // new.dat.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  ::stat((dir_ / "out_UG").c_str(), &info);
  EXPECT_EQ(info.st_mode & 0777, 0750u);
  EXPECT_EQ(FileNames(dir_), (std::vector<std::string>{"new.dat", "out_UG"}));
}

TEST_F(StagedFolderTest, ANewFolderAppearsOnlyAtTheSwap) {
  // With no old folder at all, Swap has to create out_UG, and leaving without Finish has to remove
  // it again.
  fs::remove_all(dir_ / "out_UG");
  {
    StagedFolder folder(Folder());
    folder.Add("1_K.dat", Source());
    EXPECT_FALSE(fs::exists(dir_ / "out_UG"));
    folder.Swap();
    EXPECT_TRUE(fs::exists(dir_ / "out_UG" / "1_K.dat"));
  }  // never finished: the folder goes again
  EXPECT_EQ(FileNames(dir_), (std::vector<std::string>{"new.dat"}));
}

}  // namespace
}  // namespace strevo
