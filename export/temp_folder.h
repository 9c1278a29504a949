#pragma once

#include <string>

namespace strevo {

// The folder of one process's intermediate files: created under the system's
// temporary directory (TMPDIR where set) with an unpredictable name and
// owner-only access, so that no other run or user can see or clobber its
// files, and removed with its content when destroyed. The process holds a
// lock on it while it lives, so that a later run can tell the folder of a
// killed process from a live one and remove it.
class TempFolder {
 public:
  // Throws CommandError when the folder cannot be created.
  static TempFolder Create();

  TempFolder(TempFolder&& other) noexcept;
  TempFolder& operator=(TempFolder&& other) noexcept;
  ~TempFolder() { Remove(); }

  // The folder's path with a trailing "/"; empty once removed.
  const std::string& Path() const { return path_; }
  // Removes the folder and everything in it; further calls do nothing.
  void Remove() noexcept;

 private:
  explicit TempFolder(std::string path) : path_(std::move(path)) {}
  std::string path_;
  int lock_ = -1;
};

// Makes sure `folder` is removed even when the process ends without unwinding
// its stack: on exit(), on an exception nobody catches, and on SIGINT, SIGTERM,
// SIGHUP and SIGQUIT. One folder at a time; removing it cancels the arrangement.
void RemoveAtAbnormalExit(const TempFolder& folder);

}  // namespace strevo
