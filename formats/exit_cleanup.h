#pragma once

#include <string>

namespace strevo {

// Removes the folder `path` (which holds files only) when the process ends by
// exit(), an uncaught exception or a terminating signal. One folder at a time.
void ArmExitCleanup(const std::string& path);

// Cancels the removal when the folder is `path`; the owner removes it itself.
void ForgetExitCleanup(const std::string& path) noexcept;

// Removes the file `path` (a half-written output) if a terminating signal ends
// the process before ForgetFileCleanup is called for it. Two files at a time.
void ArmFileCleanup(const std::string& path);
void ForgetFileCleanup(const std::string& path) noexcept;

}  // namespace strevo
