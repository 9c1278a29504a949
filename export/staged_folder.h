#pragma once

#include <sys/stat.h>

#include <string>

namespace strevo {

// A folder of output files replaced all at once. The new folder is built
// beside the old one as a copy of it (files hard-linked where possible) with
// the new files in place of the old ones; Swap() exchanges the two folders in
// one step, SwapBack() (or destruction) undoes that, Finish() drops the old
// content. A folder
// that did not exist appears only at Swap(). Until Finish() an abnormal end of
// the process, or destruction, leaves the old folder as it was. Failures throw
// CommandError; a symbolic link to the folder is followed unless another user
// planted it in a shared folder, which is refused.
class StagedFolder {
 public:
  explicit StagedFolder(std::string target);
  ~StagedFolder();
  StagedFolder(const StagedFolder&) = delete;
  StagedFolder& operator=(const StagedFolder&) = delete;

  // Puts a copy of the file `source` into the new folder as `name`, in place of
  // the old file of that name (whose mode it keeps). An old folder or link of
  // that name is refused.
  void Add(const std::string& name, const std::string& source);
  void Swap();
  void SwapBack() noexcept;
  void Finish() noexcept;

 private:
  void CloneOldContent();

  std::string target_;  // as named, for messages
  std::string final_;   // links followed
  std::string staged_;  // the new folder until Swap(), the old one after it
  bool had_old_ = false;
  struct stat old_info_ {};
  bool swapped_ = false;
  bool exchanged_ = false;  // swapped in one step: SwapBack() exchanges again
  // Locks on the staged folder and, after a swap, on the old one beside it, so
  // that another run never takes them for leftovers of a killed run.
  int staged_lock_ = -1;
  int old_lock_ = -1;
};

}  // namespace strevo
