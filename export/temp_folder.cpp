/*
 * Creates a process's scratch folder with mkdtemp under TMPDIR or /tmp and holds a lock on it. The
 * folder and its content are removed when the owner is destroyed or calls Remove. A move hands
 * over both the path and the lock and leaves the source empty, so a given folder is removed by one
 * object only.
 */
#include "export/temp_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <utility>

#include "formats/exit_cleanup.h"
#include "formats/locked_folders.h"
#include "table/command_error.h"

namespace strevo {

namespace {

constexpr const char* kPrefix = "strevo-";

std::string SystemTemp() {
  const char* system_temp = std::getenv("TMPDIR");
  // An unset or empty TMPDIR falls back to /tmp, and a missing trailing slash is added so the
  // prefix joins directly.
  std::string folder = system_temp != nullptr && *system_temp != '\0' ? system_temp : "/tmp";
  if (folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace

TempFolder TempFolder::Create() {
  const std::string system_temp = SystemTemp();
  // Leftovers are looked for under the same folder and prefix that the new name is built from.
  RemoveStaleFolders(system_temp, kPrefix);
  std::string pattern = system_temp + kPrefix + "XXXXXX";
  // mkdtemp picks a fresh random name and creates the folder with mode 0700.
  if (::mkdtemp(pattern.data()) == nullptr) {
    const std::string why = std::strerror(errno);
    throw CommandError({"Не удалось создать временную папку \"" + pattern + "\": " + why,
                        "Cannot create the temporary folder \"" + pattern + "\": " + why});
  }
  // The object exists before the lock is taken, so if LockFolder throws, its destructor still
  // removes the new folder.
  TempFolder folder(pattern + "/");
  folder.lock_ = LockFolder(pattern);
  return folder;
}

TempFolder::TempFolder(TempFolder&& other) noexcept
    : path_(std::exchange(other.path_, {})), lock_(std::exchange(other.lock_, -1)) {}

TempFolder& TempFolder::operator=(TempFolder&& other) noexcept {
  if (this != &other) {
    // The folder this object held is removed first; overwriting path_ without that would leave it
    // behind.
    Remove();
    path_ = std::exchange(other.path_, {});
    lock_ = std::exchange(other.lock_, -1);
  }
  return *this;
}

void TempFolder::Remove() noexcept {
  if (lock_ >= 0) ::close(std::exchange(lock_, -1));
  if (path_.empty()) return;
  // Any exit-time removal armed for this path is cancelled, since the folder is removed here.
  ForgetExitCleanup(path_);
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
  path_.clear();
}

void RemoveAtAbnormalExit(const TempFolder& folder) {
  if (!folder.Path().empty()) ArmExitCleanup(folder.Path());
}

}  // namespace strevo
