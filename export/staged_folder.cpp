#include "export/staged_folder.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "formats/exit_cleanup.h"
#include "formats/locked_folders.h"
#include "formats/output_file.h"
#include "formats/output_target.h"
#include "formats/staged_file.h"
#include "table/command_error.h"

namespace strevo {

namespace {

namespace fs = std::filesystem;

CommandError FolderError(const std::string& path, int error) {
  const std::string why = std::strerror(error);
  return CommandError({"Не удалось создать папку \"" + path + "\": " + why,
                       "Cannot create folder \"" + path + "\": " + why});
}

mode_t CreationMode(mode_t wanted) {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return wanted & ~mask;
}

bool Exchange(const std::string& first, const std::string& second) {
  return ::syscall(SYS_renameat2, AT_FDCWD, first.c_str(), AT_FDCWD, second.c_str(),
                   RENAME_EXCHANGE) == 0;
}

// Hard links share the old files' data at no cost; a file we may not link is copied.
void CloneEntry(const fs::path& from, const fs::path& to) {
  const fs::file_status status = fs::symlink_status(from);
  if (fs::is_directory(status)) {
    fs::create_directory(to, from);
    for (const auto& entry : fs::directory_iterator(from)) {
      CloneEntry(entry.path(), to / entry.path().filename());
    }
    return;
  }
  if (::link(from.c_str(), to.c_str()) == 0) return;
  if (errno == ENOENT)
    throw fs::filesystem_error("link", from,
                               std::make_error_code(std::errc::no_such_file_or_directory));
  if (fs::is_symlink(status)) {
    fs::copy_symlink(from, to);
  } else {
    fs::copy_file(from, to);
  }
}

}  // namespace

StagedFolder::StagedFolder(std::string target) : target_(std::move(target)) {
  const OutputTarget resolved = ResolveOutputTarget(target_);
  final_ = resolved.path;
  if (resolved.exists && !S_ISDIR(resolved.info.st_mode)) throw FolderError(target_, EEXIST);
  had_old_ = resolved.exists;
  old_info_ = resolved.info;
  // Replacing the content of a read-only folder would undo what its owner protected.
  if (had_old_ && ::access(final_.c_str(), W_OK) != 0) throw FolderError(target_, errno);
  // Staged folders of runs that were killed (SIGKILL cleans nothing up) go first.
  RemoveStaleFolders(FolderOf(final_), kStagingPrefix);
  for (int attempt = 0; staged_.empty(); ++attempt) {
    std::string name = StagingNameIn(FolderOf(final_));
    if (::mkdir(name.c_str(), 0700) == 0) {
      staged_ = std::move(name);
    } else if (errno != EEXIST || attempt == 100) {
      throw FolderError(target_, errno);
    }
  }
  ArmFolderCleanup(staged_);
  staged_lock_ = LockFolder(staged_);
  if (had_old_) CloneOldContent();
}

void StagedFolder::CloneOldContent() {
  std::error_code error;
  for (fs::directory_iterator it(final_, error), end; !error && it != end; it.increment(error)) {
    try {
      CloneEntry(it->path(), fs::path(staged_) / it->path().filename());
    } catch (const fs::filesystem_error& failure) {
      // A file that another run removed meanwhile is simply not there any more.
      if (failure.code() != std::errc::no_such_file_or_directory) {
        throw FolderError(target_, failure.code().value());
      }
    }
  }
  if (error && error != std::errc::no_such_file_or_directory) {
    throw FolderError(target_, error.value());
  }
}

StagedFolder::~StagedFolder() {
  SwapBack();
  for (const int lock : {staged_lock_, old_lock_}) {
    if (lock >= 0) ::close(lock);
  }
  if (staged_.empty()) return;
  ForgetFolderCleanup(staged_);
  std::error_code ignored;
  fs::remove_all(staged_, ignored);
}

void StagedFolder::Add(const std::string& name, const std::string& source) {
  const std::string path = staged_ + "/" + name;
  const std::string shown = target_ + "/" + name;
  struct stat old {};
  const bool replaces = ::lstat(path.c_str(), &old) == 0;
  if (replaces && S_ISDIR(old.st_mode)) throw FileWriteError(shown, EISDIR);
  if (replaces && !S_ISREG(old.st_mode)) {
    throw CommandError({"Отказано: \"" + shown + "\" - не обычный файл",
                        "Refused: \"" + shown + "\" is not a regular file"});
  }
  if (replaces && ::unlink(path.c_str()) != 0) throw FileWriteError(shown, errno);
  // Written under its final name: the whole folder is invisible until Swap().
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) throw FileWriteError(shown, errno);
  if (replaces && ::geteuid() == 0) (void)::fchown(fd, old.st_uid, old.st_gid);
  ::fchmod(fd, replaces ? old.st_mode & 07777 : CreationMode(0666));
  try {
    AppendFileTo(fd, source, shown);
  } catch (...) {
    ::close(fd);
    throw;
  }
  if (::close(fd) != 0) throw FileWriteError(shown, errno);
}

void StagedFolder::Swap() {
  if (had_old_) {
    if (::geteuid() == 0) (void)::chown(staged_.c_str(), old_info_.st_uid, old_info_.st_gid);
    ::chmod(staged_.c_str(), old_info_.st_mode & 07777);
    const HeldSignals held;
    if (Exchange(staged_, final_)) {
      ArmSwapBack(staged_, final_);
      exchanged_ = true;
    } else {
      // Without an exchange in one step the old folder steps aside first.
      ForgetSwapBack();
      const std::string aside = StagingNameIn(FolderOf(final_));
      if (std::rename(final_.c_str(), aside.c_str()) != 0) throw FolderError(target_, errno);
      if (std::rename(staged_.c_str(), final_.c_str()) != 0) {
        const int error = errno;
        std::rename(aside.c_str(), final_.c_str());
        throw FolderError(target_, error);
      }
      // The old content is never removed by a signal: it waits at `aside`.
      ForgetFolderCleanup(staged_);
      staged_ = aside;
    }
  } else {
    ::chmod(staged_.c_str(), CreationMode(0777));
    const HeldSignals held;
    if (std::rename(staged_.c_str(), final_.c_str()) == 0) {
      // Until Finish() the new folder is what an abnormal end removes.
      ForgetFolderCleanup(staged_);
      ArmFolderCleanup(final_);
    } else if ((errno == EEXIST || errno == ENOTEMPTY) && Exchange(staged_, final_)) {
      // Another run made the folder meanwhile: the last one to finish wins.
      ArmSwapBack(staged_, final_);
      had_old_ = true;
      exchanged_ = true;
    } else {
      throw FolderError(target_, errno);
    }
  }
  swapped_ = true;
  if (old_lock_ < 0) old_lock_ = LockFolder(staged_);
}

void StagedFolder::SwapBack() noexcept {
  if (!swapped_) return;
  const HeldSignals held;
  swapped_ = false;
  ForgetSwapBack();
  if (!had_old_) {
    ForgetFolderCleanup(final_);
    std::rename(final_.c_str(), staged_.c_str());
    ArmFolderCleanup(staged_);
  } else if (exchanged_) {
    Exchange(staged_, final_);  // `staged_` holds the new content again, still armed
  } else {
    const std::string aside = staged_;
    staged_ = StagingNameIn(FolderOf(final_));
    std::rename(final_.c_str(), staged_.c_str());
    ArmFolderCleanup(staged_);
    std::rename(aside.c_str(), final_.c_str());
  }
}

void StagedFolder::Finish() noexcept {
  if (!swapped_) return;
  {
    const HeldSignals held;
    ForgetSwapBack();
    ForgetFolderCleanup(final_);
  }
  // The old content, still removed by an abnormal end until it is gone.
  if (had_old_) {
    std::error_code ignored;
    fs::remove_all(staged_, ignored);
  }
  ForgetFolderCleanup(staged_);
  swapped_ = false;
  staged_.clear();
}

}  // namespace strevo
