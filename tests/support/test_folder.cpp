/*
 * Gives each test its own temporary folder, named after the tag, the process id and the current
 * test, if one is running. The folder is emptied and created by the constructor and removed by the
 * destructor.
 */
#include "test_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace strevo::test {

TestFolder::TestFolder(const std::string& tag) {
  std::string name = "strevo_" + tag + "_" + std::to_string(::getpid());
  if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info()) {
    name += std::string("_") + info->test_suite_name() + "_" + info->name();
  }
  // Parameterised tests have '/' in their names.
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  path_ = std::filesystem::temp_directory_path() / name;
  // Clears anything left under the same name by an earlier process.
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TestFolder::~TestFolder() {
  std::error_code ignored;
  // The error_code overload keeps the destructor from throwing.
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace strevo::test
