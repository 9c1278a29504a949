#pragma once

#include <signal.h>

#include <string>

namespace strevo {

// Removes the folder `path` (which holds files only) when the process ends by
// exit(), an uncaught exception or a terminating signal. One folder at a time.
void ArmExitCleanup(const std::string& path);

// Cancels the removal when the folder is `path`; the owner removes it itself.
void ForgetExitCleanup(const std::string& path) noexcept;

// Removes the file `path` (a half-written output) if the process ends before
// ForgetFileCleanup is called for it. A few files at a time.
void ArmFileCleanup(const std::string& path);
void ForgetFileCleanup(const std::string& path) noexcept;

// Removes the folder `path` and the files in it (a half-built output folder)
// if the process ends before ForgetFolderCleanup is called for it.
void ArmFolderCleanup(const std::string& path);
void ForgetFolderCleanup(const std::string& path) noexcept;

// While armed, an abnormal end exchanges the folders `first` and `second`
// again before anything else is removed: it undoes a swap whose command has
// not finished. One pair at a time.
void ArmSwapBack(const std::string& first, const std::string& second);
void ForgetSwapBack() noexcept;

// Holds back the terminating signals while it lives, so that a step and the
// arrangement that undoes it happen together.
class HeldSignals {
 public:
  HeldSignals();
  ~HeldSignals();
  HeldSignals(const HeldSignals&) = delete;
  HeldSignals& operator=(const HeldSignals&) = delete;

 private:
  sigset_t previous_;
};

}  // namespace strevo
