/*
 * Implements SpillFile over a raw descriptor. Open makes an unnamed file in the system temporary
 * folder. Append writes at the tracked end with pwrite and reports where the bytes went, and Read
 * fetches them with pread. end_ advances only after a whole append succeeds.
 */
#include "export/spill_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "table/command_error.h"

namespace strevo {

namespace {

// O_TMPFILE where the file system has it, else a fresh name removed at once.
int OpenUnnamedFile() {
  std::error_code ec;
  const std::string folder = std::filesystem::temp_directory_path(ec).string();
  if (ec) return -1;
  const int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd >= 0) return fd;
  std::string name = folder + "/strevo_spill.XXXXXX";
  const int named = ::mkostemp(name.data(), O_CLOEXEC);
  // Unlinking right after creation leaves the file reachable only through the descriptor, so it
  // vanishes on close.
  if (named >= 0) ::unlink(name.c_str());
  return named;
}

}  // namespace

bool SpillFile::Open() {
  // Closing first discards any earlier file and resets end_ to zero, so offsets restart with the
  // new file.
  Close();
  fd_ = OpenUnnamedFile();
  return fd_ >= 0;
}

void SpillFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  end_ = 0;
}

bool SpillFile::Append(const void* bytes, std::size_t size, off_t& offset) {
  if (fd_ < 0) return false;
  const auto* data = static_cast<const char*>(bytes);
  for (std::size_t done = 0; done < size;) {
    const ssize_t written =
        ::pwrite(fd_, data + done, size - done, end_ + static_cast<off_t>(done));
    // Interrupted writes are retried; a zero or failed write returns false, and bytes already
    // written past end_ are overwritten by the next append.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    done += static_cast<std::size_t>(written);
  }
  offset = end_;
  end_ += static_cast<off_t>(size);
  return true;
}

void SpillFile::Read(off_t offset, std::size_t size, void* into) const {
  auto* data = static_cast<char*>(into);
  for (std::size_t done = 0; done < size;) {
    const ssize_t got =
        fd_ < 0 ? -1 : ::pread(fd_, data + done, size - done, offset + static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      const std::string why = got < 0 ? std::strerror(errno) : "file too short";
      throw CommandError({"Не удалось прочитать сохранённые результаты построения: " + why,
                          "Cannot read the kept results of the draw pass back: " + why});
    }
    done += static_cast<std::size_t>(got);
  }
}

}  // namespace strevo
