#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "formats/output_file.h"

namespace strevo {

// An OutputFile written in blocks of about 1 MiB: text is gathered in memory
// and handed to the file when its owner has a block and at Close, so that long
// files of short lines cost few system calls. Failures throw as OutputFile's do.
class BlockOutputFile {
 public:
  static constexpr std::size_t kBlockSize = std::size_t{1} << 20;

  BlockOutputFile() = default;
  // Room for a block and the text that fills it, so that the pending text
  // never grows by doubling (pages not written to take no memory).
  explicit BlockOutputFile(std::string path) : file_(std::move(path)) {
    pending_.reserve(kBlockSize + kBlockSize / 4);
  }

  bool IsOpen() const { return file_.IsOpen(); }
  // The text not yet written: writers append to it, and the owner calls
  // WritePending once it makes a block.
  std::string& Pending() { return pending_; }
  void WritePending() {
    file_.Write(pending_);
    pending_.clear();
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
  OutputFile file_;
  std::string pending_;
};

}  // namespace strevo
