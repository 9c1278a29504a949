/*
 * Wraps a POSIX descriptor opened for writing. The constructor creates or truncates the file,
 * Write loops until every byte is out, and Close reports a failed close as an error. A move hands
 * the descriptor over and leaves -1 behind, so one object closes it, and the destructor and
 * move-assignment close quietly through Abandon.
 */
#include "formats/output_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace strevo {

CommandError FileWriteError(const std::string& path, int error) {
  const std::string why = std::strerror(error);
  return CommandError({"Не удалось записать файл \"" + path + "\": " + why,
                       "Cannot write file \"" + path + "\": " + why});
}

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      // A write interrupted by a signal is retried, and a short count just advances the text and
      // loops.
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

OutputFile::OutputFile(std::string path) : path_(std::move(path)) {
  // The 0666 mode is reduced by the process umask.
  fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd_ < 0) throw FileWriteError(path_, errno);
}

OutputFile::OutputFile(OutputFile&& other) noexcept
    : path_(std::move(other.path_)), fd_(std::exchange(other.fd_, -1)) {}

OutputFile& OutputFile::operator=(OutputFile&& other) noexcept {
  if (this != &other) {
    Abandon();
    path_ = std::move(other.path_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

void OutputFile::Write(std::string_view text) {
  if (!WriteAll(fd_, text)) throw FileWriteError(path_, errno);
}

void OutputFile::Close() {
  // fd_ becomes -1 before the result is checked, so a failed Close is not followed by a second
  // close in the destructor.
  if (::close(std::exchange(fd_, -1)) != 0) throw FileWriteError(path_, errno);
}

void OutputFile::Abandon() noexcept {
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
}

}  // namespace strevo
