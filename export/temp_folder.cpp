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
#include "table/command_error.h"

namespace strevo {

namespace {

constexpr const char* kPrefix = "strevo-";
// A folder younger than this may belong to a run that has not locked it yet.
constexpr time_t kGraceSeconds = 10;

std::string SystemTemp() {
  const char* system_temp = std::getenv("TMPDIR");
  std::string folder = system_temp != nullptr && *system_temp != '\0' ? system_temp : "/tmp";
  if (folder.back() != '/') folder += '/';
  return folder;
}

// Every live run holds a lock on its folder; the kernel drops it when the run
// ends in any way, SIGKILL included. A folder of ours that nobody locks is
// the leftover of a run that was killed.
void RemoveStaleFolders(const std::string& system_temp) {
  DIR* dir = ::opendir(system_temp.c_str());
  if (dir == nullptr) return;
  const time_t now = std::time(nullptr);
  while (const dirent* entry = ::readdir(dir)) {
    if (std::strncmp(entry->d_name, kPrefix, std::strlen(kPrefix)) != 0) continue;
    const std::string path = system_temp + entry->d_name;
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat info {};
    const bool stale = ::fstat(fd, &info) == 0 && info.st_uid == ::geteuid() &&
                       now - info.st_mtime > kGraceSeconds && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (stale) {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
    ::close(fd);
  }
  ::closedir(dir);
}

}  // namespace

TempFolder TempFolder::Create() {
  const std::string system_temp = SystemTemp();
  RemoveStaleFolders(system_temp);
  std::string pattern = system_temp + kPrefix + "XXXXXX";
  // mkdtemp picks a fresh random name and creates the folder with mode 0700.
  if (::mkdtemp(pattern.data()) == nullptr) {
    const std::string why = std::strerror(errno);
    throw CommandError({"Не удалось создать временную папку \"" + pattern + "\": " + why,
                        "Cannot create the temporary folder \"" + pattern + "\": " + why});
  }
  TempFolder folder(pattern + "/");
  folder.lock_ = ::open(pattern.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder.lock_ >= 0) ::flock(folder.lock_, LOCK_EX);
  return folder;
}

TempFolder::TempFolder(TempFolder&& other) noexcept
    : path_(std::exchange(other.path_, {})), lock_(std::exchange(other.lock_, -1)) {}

TempFolder& TempFolder::operator=(TempFolder&& other) noexcept {
  if (this != &other) {
    Remove();
    path_ = std::exchange(other.path_, {});
    lock_ = std::exchange(other.lock_, -1);
  }
  return *this;
}

void TempFolder::Remove() noexcept {
  if (lock_ >= 0) ::close(std::exchange(lock_, -1));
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
