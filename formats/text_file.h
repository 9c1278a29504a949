#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace strevo {

// A text file split into lines; CR LF and LF both end a line and are not part of it.
struct TextFile {
  std::string path;
  std::vector<std::string> lines;
};

// Reads the whole file; a missing, unreadable or non-regular file is a CommandError.
TextFile LoadTextFile(const std::string& path);
TextFile TextFromString(std::string path, std::string_view content);

// Numbers read free-format from a position in a text file: blanks, tabs and
// line ends separate them. Every failure names the file and the 1-based line.
class NumberStream {
 public:
  explicit NumberStream(const TextFile& file, size_t first_line = 0)
      : file_(file), line_(first_line) {}

  long double ReadReal(const char* what_en, const char* what_ru);
  long long ReadInteger(const char* what_en, const char* what_ru);
  // Next blank-separated word, or an early-end error.
  std::string_view ReadWord(const char* what_en, const char* what_ru);
  // Moves to the start of the next line (the rest of the current one is dropped).
  void SkipRestOfLine();
  // True when only blanks and line ends remain.
  bool AtEnd();
  // 1-based number of the line the stream stands in.
  int LineNumber() const { return static_cast<int>(line_) + 1; }
  size_t LineIndex() const { return line_; }
  // Bytes from the current position to the end: an upper bound for counts.
  size_t RemainingBytes() const;

 private:
  bool SkipBlanks();

  const TextFile& file_;
  size_t line_;
  size_t column_ = 0;
};

}  // namespace strevo
