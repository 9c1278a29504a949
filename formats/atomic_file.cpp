/*
 * Replaces files whole. Content goes into a uniquely named sibling made by mkstemp, which is
 * written out, given the user's usual creation mode, closed and then renamed over the target. On a
 * failure after the sibling exists, the sibling is unlinked and a two-language CommandError names
 * the target.
 */
#include "formats/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "formats/command_error.h"

namespace strevo {

namespace {

CommandError WriteFailure(const std::string& path, int error) {
  const std::string why = std::strerror(error);
  return CommandError({"Не удалось записать файл \"" + path + "\": " + why,
                       "Cannot write file \"" + path + "\": " + why});
}

// A fresh, uniquely named file beside `target`; returns its name and descriptor.
std::pair<std::string, int> CreateSibling(const std::string& target) {
  std::string pattern = target + ".XXXXXX";
  // mkstemp replaces XXXXXX with a unique name and creates the file with mode 0600, which is why
  // the mode is set again afterwards.
  const int fd = mkstemp(pattern.data());
  if (fd < 0) throw WriteFailure(target, errno);
  return {pattern, fd};
}

void WriteAll(int fd, std::string_view content, const std::string& target,
              const std::string& temp) {
  while (!content.empty()) {
    // A short write is not an error: the written prefix is dropped and the loop writes the rest,
    // and EINTR simply retries.
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      ::unlink(temp.c_str());
      throw WriteFailure(target, error);
    }
    content.remove_prefix(static_cast<size_t>(written));
  }
}

// Gives the new file the usual permissions of a file the user creates.
void SetCreationMode(int fd) {
  // umask can only be read by setting it, so it is set to 0 and restored at once; with a mask of
  // 022 the file gets 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
}

void CloseAndRename(int fd, const std::string& temp, const std::string& target) {
  // rename is tried only after a clean close, because a failed close can report a write that was
  // lost.
  if (::close(fd) != 0 || std::rename(temp.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    throw WriteFailure(target, error);
  }
}

}  // namespace

namespace {

// An existing target must be a writable file: renaming over a read-only file
// would replace what its owner protected.
void CheckReplaceable(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) throw WriteFailure(path, EISDIR);
  if (::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0) {
    throw WriteFailure(path, errno);
  }
}

}  // namespace

void WriteFileAtomically(const std::string& path, std::string_view content) {
  CheckReplaceable(path);
  auto [temp, fd] = CreateSibling(path);
  SetCreationMode(fd);
  WriteAll(fd, content, path, temp);
  CloseAndRename(fd, temp, path);
}

void MoveFileAtomically(const std::string& source, const std::string& target) {
  CheckReplaceable(target);
  if (std::rename(source.c_str(), target.c_str()) == 0) return;
  // Only a move across file systems falls back to copying; any other rename error is reported as
  // is.
  if (errno != EXDEV) throw WriteFailure(target, errno);
  std::ifstream in(source, std::ios::binary);
  if (!in) throw WriteFailure(target, ENOENT);
  const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  WriteFileAtomically(target, content);
  std::remove(source.c_str());
}

}  // namespace strevo
