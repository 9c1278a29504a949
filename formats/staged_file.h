#pragma once

#include <string>
#include <string_view>

namespace strevo {

// A file written beside `target` under an unpredictable name and renamed over
// the target only by Commit(), so that an existing file is replaced only by a
// complete one. An uncommitted file is removed, also when a signal ends the
// process. A read-only target is refused. Failures throw CommandError.
class StagedFile {
 public:
  explicit StagedFile(std::string target);
  ~StagedFile();
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;

  void Write(std::string_view text);
  // Appends the whole content of the file `source`, piece by piece.
  void CopyFrom(const std::string& source);
  void Commit();

 private:
  std::string target_;
  std::string temp_;
  int fd_ = -1;
};

// Writes `content` as the whole new file `path`, replaced only when complete.
void WriteFileAtomically(const std::string& path, std::string_view content);

// Puts the finished file `source` at `target`: renamed when both lie on one file
// system, else copied beside the target and renamed. The source is gone afterwards.
void PlaceFile(const std::string& source, const std::string& target);

}  // namespace strevo
