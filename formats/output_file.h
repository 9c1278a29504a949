#pragma once

#include <string>
#include <string_view>

#include "table/command_error.h"

namespace strevo {

// "Cannot write file "PATH": REASON" for the system error `error`.
CommandError FileWriteError(const std::string& path, int error);

// A file written from its start, replacing any file of that name. Every
// failure throws CommandError naming the file; an abandoned file is closed
// without checks and left as far as it was written.
class OutputFile {
 public:
  OutputFile() = default;
  explicit OutputFile(std::string path);
  OutputFile(OutputFile&& other) noexcept;
  OutputFile& operator=(OutputFile&& other) noexcept;
  ~OutputFile() { Abandon(); }

  bool IsOpen() const { return fd_ >= 0; }
  const std::string& Path() const { return path_; }
  void Write(std::string_view text);
  void Close();
  void Abandon() noexcept;

 private:
  std::string path_;
  int fd_ = -1;
};

// Writes all of `text` to the descriptor; false with errno set on failure.
bool WriteAll(int fd, std::string_view text);

}  // namespace strevo
