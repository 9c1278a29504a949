/*
 * Takes folder locks with flock and sweeps away prefixed folders whose lock is free, so folders of
 * runs that died are removed while folders of live runs are kept. A run locks its folders with
 * LockFolder and keeps the descriptor open, and RemoveStaleFolders tries the same non-blocking
 * lock, which fails on any folder a live run still holds.
 */
#include "formats/locked_folders.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <filesystem>

namespace strevo {

namespace {

constexpr time_t kGraceSeconds = 10;

}  // namespace

int LockFolder(const std::string& path) {
  // O_NOFOLLOW makes the open fail when the last path component is a symbolic link, so only a real
  // folder gets locked.
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  // Never waits: a folder another run holds stays that run's, and ours are new.
  if (fd >= 0) ::flock(fd, LOCK_EX | LOCK_NB);
  return fd;
}

void RemoveStaleFolders(const std::string& parent, const std::string& prefix) {
  DIR* dir = ::opendir(parent.c_str());
  if (dir == nullptr) return;
  // A slash is added only when missing: "/tmp" and "/tmp/" both give "/tmp/NAME".
  const std::string folder = parent.empty() || parent.back() == '/' ? parent : parent + "/";
  const time_t now = std::time(nullptr);
  while (const dirent* entry = ::readdir(dir)) {
    if (std::strncmp(entry->d_name, prefix.c_str(), prefix.size()) != 0) continue;
    const std::string path = folder + entry->d_name;
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat info {};
    // The lock is tried last, after the owner and age checks. When it is taken, it is held through
    // the removal and released by the close below.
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

}  // namespace strevo
