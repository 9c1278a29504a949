/*
 * Writes output files so that a target is replaced only once its whole content is in place. The
 * constructor resolves the target and opens a device, FIFO or own descriptor directly. For any
 * other target it stages the content in the target's folder: an O_TMPFILE file without a name, or
 * a freshly named file registered for cleanup at exit. Write and CopyFrom append to that
 * descriptor. Commit names an unnamed stage, closes it and renames it over the final path. The
 * destructor closes the descriptor and removes a named stage that was never committed.
 */
#include "formats/staged_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "formats/exit_cleanup.h"
#include "formats/output_file.h"
#include "formats/output_target.h"

namespace strevo {

namespace {

CommandError FileReadError(const std::string& path, int error) {
  const std::string why = std::strerror(error);
  return CommandError({"Не удалось прочитать файл \"" + path + "\": " + why,
                       "Cannot read file \"" + path + "\": " + why});
}

// An existing file's mode and, when we may, its owner; a new file gets the
// usual mode under the umask, not the owner-only one of a staged file.
void SetFinalMode(int fd, const OutputTarget& target) {
  // Only root copies owner and group, and a failing fchown is ignored; the 07777 mask also keeps
  // the setuid, setgid and sticky bits.
  if (target.exists) {
    if (::geteuid() == 0) {
      (void)::fchown(fd, target.info.st_uid, target.info.st_gid);
    }
    ::fchmod(fd, target.info.st_mode & 07777);
    return;
  }
  // The umask can be read only by setting it, so it is set to 0 and restored at once; a umask of
  // 022 gives 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
}

// A device or FIFO is opened as it is; a descriptor of our own (a redirected
// stdout) is shared, so that the output continues where the console text stands.
int OpenDirect(const std::string& path) {
  static const std::string kOwnDescriptors = "/proc/self/fd/";
  if (path.rfind(kOwnDescriptors, 0) == 0) {
    const std::string number = path.substr(kOwnDescriptors.size());
    // At most five decimal digits keep std::stoi from overflowing; any other name falls through to
    // an ordinary open.
    if (!number.empty() && number.size() < 6 &&
        number.find_first_not_of("0123456789") == std::string::npos) {
      return ::fcntl(std::stoi(number), F_DUPFD_CLOEXEC, 0);
    }
  }
  return ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
}

// Checked once per process: LinkStageInPlace names an unnamed file through /proc/self/fd, so
// without it O_TMPFILE is not tried.
bool ProcFdAvailable() {
  static const bool available = ::access("/proc/self/fd", X_OK) == 0;
  return available;
}

}  // namespace

StagedFile::StagedFile(std::string target) : target_(std::move(target)) {
  const OutputTarget resolved = ResolveOutputTarget(target_);
  final_ = resolved.path;
  if (resolved.exists && S_ISDIR(resolved.info.st_mode)) throw FileWriteError(target_, EISDIR);
  if (resolved.special) {
    direct_ = true;
    fd_ = OpenDirect(final_);
    if (fd_ < 0) throw FileWriteError(target_, errno);
    return;
  }
  // Renaming over a read-only file would replace what its owner protected.
  if (resolved.exists && ::access(final_.c_str(), W_OK) != 0) throw FileWriteError(target_, errno);
  OpenStage();
  SetFinalMode(fd_, resolved);
}

void StagedFile::OpenStage() {
  const std::string folder = FolderOf(final_);
  if (ProcFdAvailable()) {
    // A file made with O_TMPFILE vanishes with its last descriptor, so no exit cleanup is armed
    // for it.
    fd_ = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd_ >= 0) {
      unnamed_ = true;
      return;
    }
    // These errors mean O_TMPFILE is not supported here, and named staging is used instead; any
    // other error fails.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
      throw FileWriteError(target_, errno);
    }
  }
  // O_EXCL turns a name clash into EEXIST instead of opening an existing file; after 100 clashes
  // in a row it gives up.
  for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
    temp_ = StagingNameIn(folder);
    fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd_ < 0 && errno != EEXIST) throw FileWriteError(target_, errno);
  }
  if (fd_ < 0) throw FileWriteError(target_, EEXIST);
  ArmFileCleanup(temp_);
}

StagedFile::~StagedFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!temp_.empty()) {
    ::unlink(temp_.c_str());
    ForgetFileCleanup(temp_);
  }
}

void StagedFile::Write(std::string_view text) {
  if (!WriteAll(fd_, text)) throw FileWriteError(target_, errno);
}

void StagedFile::CopyFrom(const std::string& source) {
  AppendFileTo(fd_, source, target_);
}

void AppendFileTo(int fd, const std::string& source, const std::string& target) {
  const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) throw FileReadError(source, errno);
  std::vector<char> piece(1 << 20);
  for (;;) {
    const ssize_t got = ::read(in, piece.data(), piece.size());
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      const int error = errno;
      ::close(in);
      if (got < 0) throw FileReadError(source, error);
      return;
    }
    if (!WriteAll(fd, {piece.data(), static_cast<size_t>(got)})) {
      const int error = errno;
      ::close(in);
      throw FileWriteError(target, error);
    }
  }
}

// Gives the unnamed file a name of its own beside the target, ready to be renamed.
void StagedFile::LinkStageInPlace() {
  char proc_path[64];
  std::snprintf(proc_path, sizeof proc_path, "/proc/self/fd/%d", fd_);
  const std::string folder = FolderOf(final_);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp_ = StagingNameIn(folder);
    // Cleanup is armed before linkat, so a signal right after the link leaves no stray file; it is
    // forgotten again if the link fails.
    ArmFileCleanup(temp_);
    // AT_SYMLINK_FOLLOW links the file the /proc entry points to, not the entry itself.
    if (::linkat(AT_FDCWD, proc_path, AT_FDCWD, temp_.c_str(), AT_SYMLINK_FOLLOW) == 0) return;
    const int error = errno;
    ForgetFileCleanup(temp_);
    temp_.clear();
    if (error != EEXIST) throw FileWriteError(target_, error);
  }
  throw FileWriteError(target_, EEXIST);
}

void StagedFile::Commit() {
  if (direct_) {
    if (::close(std::exchange(fd_, -1)) != 0) throw FileWriteError(target_, errno);
    return;
  }
  if (unnamed_) LinkStageInPlace();
  // The close is checked because a failed delayed write can be reported only there. The rename
  // runs only after a successful close and stays within one folder.
  if (::close(std::exchange(fd_, -1)) != 0 || std::rename(temp_.c_str(), final_.c_str()) != 0) {
    throw FileWriteError(target_, errno);
  }
  // The stage is now the final file, so neither exit cleanup nor the destructor may remove it.
  ForgetFileCleanup(temp_);
  temp_.clear();
}

void WriteFileAtomically(const std::string& path, std::string_view content) {
  StagedFile file(path);
  file.Write(content);
  file.Commit();
}

void PlaceFile(const std::string& source, const std::string& target) {
  StagedFile staged(target);
  staged.CopyFrom(source);
  staged.Commit();
  ::unlink(source.c_str());
}

}  // namespace strevo
