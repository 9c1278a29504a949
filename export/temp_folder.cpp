#include "export/temp_folder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

#include "table/command_error.h"
#include "formats/exit_cleanup.h"

namespace strevo {

TempFolder TempFolder::Create() {
  const char* system_temp = std::getenv("TMPDIR");
  std::string pattern = system_temp != nullptr && *system_temp != '\0' ? system_temp : "/tmp";
  if (pattern.back() != '/') pattern += '/';
  pattern += "strevo-XXXXXX";
  // mkdtemp picks a fresh random name and creates the folder with mode 0700.
  if (::mkdtemp(pattern.data()) == nullptr) {
    const std::string why = std::strerror(errno);
    throw CommandError({"Не удалось создать временную папку \"" + pattern + "\": " + why,
                        "Cannot create the temporary folder \"" + pattern + "\": " + why});
  }
  return TempFolder(pattern + "/");
}

TempFolder::TempFolder(TempFolder&& other) noexcept : path_(std::exchange(other.path_, {})) {}

TempFolder& TempFolder::operator=(TempFolder&& other) noexcept {
  if (this != &other) {
    Remove();
    path_ = std::exchange(other.path_, {});
  }
  return *this;
}

void TempFolder::Remove() noexcept {
  if (path_.empty()) return;
  ForgetExitCleanup(path_);
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
  path_.clear();
}

void RemoveAtAbnormalExit(const TempFolder& folder) {
  if (!folder.Path().empty()) ArmExitCleanup(folder.Path());
}

}  // namespace strevo
