#pragma once

#include <filesystem>
#include <string>

namespace strevo::test {

// A fresh empty folder of the running test's own under the system's temporary
// directory, named after `tag`, the process and the test; removed afterwards.
class TestFolder {
 public:
  explicit TestFolder(const std::string& tag);
  ~TestFolder();
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace strevo::test
