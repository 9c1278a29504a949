#pragma once

#include <string>

namespace strevo {

// Removes the folder `path` (which holds files only) when the process ends by
// exit(), an uncaught exception or a terminating signal. One folder at a time.
void ArmExitCleanup(const std::string& path);

// Cancels the removal when the folder is `path`; the owner removes it itself.
void ForgetExitCleanup(const std::string& path) noexcept;

}  // namespace strevo
