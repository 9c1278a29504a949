#include "formats/staged_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

#include "formats/exit_cleanup.h"
#include "formats/output_file.h"

namespace strevo {

namespace {

CommandError FileReadError(const std::string& path, int error) {
  const std::string why = std::strerror(error);
  return CommandError({"Не удалось прочитать файл \"" + path + "\": " + why,
                       "Cannot read file \"" + path + "\": " + why});
}

// The permissions of a file the user creates, not the owner-only ones of mkstemp.
void SetCreationMode(int fd) {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
}

// An existing target must be a writable file: renaming over a read-only file
// would replace what its owner protected.
void CheckReplaceable(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) throw FileWriteError(path, EISDIR);
  if (::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0) {
    throw FileWriteError(path, errno);
  }
}

}  // namespace

StagedFile::StagedFile(std::string target) : target_(std::move(target)) {
  CheckReplaceable(target_);
  temp_ = target_ + ".XXXXXX";
  fd_ = ::mkstemp(temp_.data());
  if (fd_ < 0) throw FileWriteError(target_, errno);
  ArmFileCleanup(temp_);
  SetCreationMode(fd_);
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
    if (!WriteAll(fd_, {piece.data(), static_cast<size_t>(got)})) {
      const int error = errno;
      ::close(in);
      throw FileWriteError(target_, error);
    }
  }
}

void StagedFile::Commit() {
  const int closed = ::close(std::exchange(fd_, -1));
  if (closed != 0 || std::rename(temp_.c_str(), target_.c_str()) != 0) {
    throw FileWriteError(target_, errno);
  }
  ForgetFileCleanup(temp_);
  temp_.clear();
}

void WriteFileAtomically(const std::string& path, std::string_view content) {
  StagedFile file(path);
  file.Write(content);
  file.Commit();
}

void PlaceFile(const std::string& source, const std::string& target) {
  CheckReplaceable(target);
  if (std::rename(source.c_str(), target.c_str()) == 0) return;
  if (errno != EXDEV) throw FileWriteError(target, errno);
  StagedFile staged(target);
  staged.CopyFrom(source);
  staged.Commit();
  ::unlink(source.c_str());
}

}  // namespace strevo
