#pragma once

#include <sys/types.h>

#include <cstddef>

namespace strevo {

// An unnamed temporary file that holds what a run keeps for later but need not
// keep in memory: nobody else can open it, and it is gone when closed.
class SpillFile {
 public:
  SpillFile() = default;
  ~SpillFile() { Close(); }
  SpillFile(const SpillFile&) = delete;
  SpillFile& operator=(const SpillFile&) = delete;

  // Starts a new, empty file; false when none can be made.
  bool Open();
  bool IsOpen() const { return fd_ >= 0; }
  // Appends the bytes and gives their offset; false when the file cannot take them.
  bool Append(const void* bytes, std::size_t size, off_t& offset);
  // Reads back bytes appended before; throws CommandError when it cannot.
  void Read(off_t offset, std::size_t size, void* into) const;
  void Close();

 private:
  int fd_ = -1;
  off_t end_ = 0;
};

}  // namespace strevo
