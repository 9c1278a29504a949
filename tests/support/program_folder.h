#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <string>

#include "test_folder.h"

namespace strevo::test {

std::string ReadFile(const std::filesystem::path& path);

// The user whose runs show what file permissions do to a program that root's
// runs would not feel: nobody.
inline constexpr uid_t kUnprivilegedUser = 65534;

struct RunResult {
  int status = -1;
  std::string console;  // standard output and error
};

// Runs the shell command in `folder`, with TMPDIR pointing at `tmpdir` unless
// that is empty, as `kUnprivilegedUser` when asked; "strevo" in the command
// is the built program.
RunResult RunInFolder(const std::filesystem::path& folder, const std::string& command,
                      const std::filesystem::path& tmpdir = {}, bool unprivileged = false);

// A folder of the test's own (see TestFolder) with a "tmp" folder inside that
// serves the runs as TMPDIR.
class ProgramFolder {
 public:
  explicit ProgramFolder(const std::string& tag);
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
  void Write(const std::string& name, const std::string& content) const;

  using Result = RunResult;
  // Runs the shell command in the folder with its "tmp" as TMPDIR (see RunInFolder).
  Result Run(const std::string& command, bool unprivileged = false) const {
    return RunInFolder(path_, command, path_ / "tmp", unprivileged);
  }
  // Gives the folder and everything in it to `kUnprivilegedUser`.
  void HandOver() const;
  bool TempIsEmpty() const;
  // Every entry below the folder but "tmp": its type, mode, owner, and its
  // content or link target, to show that a run changed nothing.
  std::map<std::string, std::string> Snapshot() const;

 private:
  TestFolder folder_;
  std::filesystem::path path_;
};

}  // namespace strevo::test
