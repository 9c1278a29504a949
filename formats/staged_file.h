#pragma once

#include <string>
#include <string_view>

namespace strevo {

// An output file that replaces `target` only when complete. It is written as
// an unnamed file in the target's folder (or, where the file system has none,
// under a short random name) and put in place by Commit(), keeping the mode
// (and, for root, the owner) of the file it replaces; an uncommitted file
// vanishes, also when a signal ends the process. A symbolic link is written
// through, and stays; a device or FIFO is written directly. A read-only file,
// a folder, an empty name and a link planted by another user in a shared
// folder are refused. Failures throw CommandError.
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

  // The file Commit() replaces or creates: the target with its links followed.
  const std::string& FinalPath() const { return final_; }

 private:
  void OpenStage();
  void LinkStageInPlace();

  std::string target_;  // as the user named it, for messages
  std::string final_;
  std::string temp_;  // the staged file's name while it has one
  int fd_ = -1;
  bool direct_ = false;   // a device or FIFO, written in place
  bool unnamed_ = false;  // O_TMPFILE: no name until Commit()
};

// Appends the whole content of the file `source` to the descriptor `fd`;
// failures name `source` or `target`.
void AppendFileTo(int fd, const std::string& source, const std::string& target);

// Writes `content` as the whole new file `path`, replaced only when complete.
void WriteFileAtomically(const std::string& path, std::string_view content);

// Puts the finished file `source` at `target` as a StagedFile would write it.
// The source is gone afterwards.
void PlaceFile(const std::string& source, const std::string& target);

}  // namespace strevo
