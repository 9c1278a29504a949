/*
 * Tests MoveSettingAside in three steps. Moving onto an existing file replaces its contents. A
 * move from a missing source throws CommandError and leaves the old target as it was. Moving onto
 * a name that does not exist yet simply creates it. After each of the first two steps, the folder
 * holds only the target, with no set-aside copy left behind.
 */
#include "export/set_aside_move.h"

#include <gtest/gtest.h>

#include <fstream>

#include "export_test_support.h"
#include "table/command_error.h"

namespace strevo {
namespace {

namespace fs = std::filesystem;

TEST(MoveSettingAside, ReplacesAnExistingFileAndKeepsItWhenTheMoveFails) {
  const fs::path dir = TestFolder("aside");
  std::ofstream(dir / "new") << "new";
  std::ofstream(dir / "old") << "old";
  MoveSettingAside((dir / "new").string(), (dir / "old").string());
  EXPECT_EQ(ReadFile(dir / "old"), "new");
  EXPECT_EQ(FileNames(dir), std::vector<std::string>{"old"});  // nothing set aside is left

  EXPECT_THROW(MoveSettingAside((dir / "missing").string(), (dir / "old").string()), CommandError);
  EXPECT_EQ(ReadFile(dir / "old"), "new");
  EXPECT_EQ(FileNames(dir), std::vector<std::string>{"old"});

  std::ofstream(dir / "first") << "first";
  MoveSettingAside((dir / "first").string(), (dir / "fresh").string());  // nothing to set aside
  EXPECT_EQ(ReadFile(dir / "fresh"), "first");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace strevo
