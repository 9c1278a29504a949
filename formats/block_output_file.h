#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "formats/output_file.h"

namespace strevo {

// An OutputFile written in blocks of about 1 MiB: text is gathered in memory
// and handed to the file when a block is full and at Close, so that long files
// of short lines cost few system calls. Failures throw as OutputFile's do.
class BlockOutputFile {
 public:
  static constexpr std::size_t kBlockSize = std::size_t{1} << 20;

  BlockOutputFile() = default;
  // Room for a block and the profile's text that fills it, so that the
  // pending text never grows by doubling.
  explicit BlockOutputFile(std::string path) : file_(std::move(path)) {
    pending_.reserve(kBlockSize + kBlockSize / 4);
  }

  bool IsOpen() const { return file_.IsOpen(); }
  // The text not yet written; writers append to it and then call WriteFullBlock.
  std::string& Pending() { return pending_; }
  // Writes the pending text once it has reached a block.
  void WriteFullBlock() {
    if (pending_.size() >= kBlockSize) WritePending();
  }
  void Write(std::string_view text) {
    pending_ += text;
    WriteFullBlock();
  }
  // Writes what is pending and closes the file.
  void Close() {
    WritePending();
    file_.Close();
  }
  // Closes without writing what is pending.
  void Abandon() noexcept {
    pending_.clear();
    file_.Abandon();
  }

 private:
  void WritePending() {
    file_.Write(pending_);
    pending_.clear();
  }

  OutputFile file_;
  std::string pending_;
};

}  // namespace strevo
