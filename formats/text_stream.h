#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace strevo {

// A text file read front to back through a small buffer, so that reading it
// takes memory independent of its length: whole lines where a format has
// them, and numbers free-format (blanks, tabs and line ends separate them)
// where it has a stream of numbers. CR LF and LF both end a line. Every
// failure names the file and the 1-based line.
class TextStream {
 public:
  // Opens the file; a missing, unreadable or non-regular file is a CommandError.
  static TextStream OpenFile(const std::string& path);
  // The same reading over text already in memory.
  TextStream(std::string path, std::string_view content);
  TextStream(TextStream&& other) noexcept;
  TextStream& operator=(TextStream&&) = delete;
  ~TextStream();

  const std::string& Path() const { return path_; }

  // The rest of the current line, without its line end, cut after `limit`
  // bytes (the whole line is passed); false at the end of the file.
  bool ReadLine(std::string& line, size_t limit = std::string::npos);

  long double ReadReal(const char* what_en, const char* what_ru);
  long long ReadInteger(const char* what_en, const char* what_ru);
  // Next blank-separated word, or an early-end error; valid until the next read.
  // Only the word is kept, however long the file.
  std::string_view ReadWord(const char* what_en, const char* what_ru);
  // Moves to the start of the next line (the rest of the current one is dropped).
  void SkipRestOfLine();
  // True when only blanks and line ends remain.
  bool AtEnd();
  // 1-based number of the line the stream stands in.
  int LineNumber() const { return line_ + 1; }
  // Bytes from the current position to the end: an upper bound for counts.
  size_t RemainingBytes() const;

 private:
  TextStream(std::string path, int fd, size_t size);
  // Makes at least one byte available; false at the end of the file.
  bool Fill();
  bool SkipBlanks();
  // The line an early end is reported at: the last line of the file.
  int EndLine() const;

  std::string path_;
  int fd_ = -1;
  std::string buffer_;  // holds the file's next bytes (all of them for in-memory text)
  size_t at_ = 0;       // next byte in `buffer_`
  size_t total_ = 0;    // bytes in the file
  size_t read_ = 0;     // bytes taken from the file into `buffer_` so far
  int line_ = 0;        // line ends passed
  bool after_newline_ = false;
  std::string word_;  // the last word read
};

}  // namespace strevo
