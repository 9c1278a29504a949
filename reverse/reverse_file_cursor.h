#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "formats/text_file.h"

namespace strevo {

// What the reader expects at a place in the file, for its error messages.
struct Expected {
  const char* en;
  const char* ru;
};

// Walks a reverse-engineering file line by line. Every failure is a
// CommandError that names the file and the 1-based line.
class ReverseFileCursor {
 public:
  ReverseFileCursor(const TextFile& file, size_t first_line) : file_(file), line_(first_line) {}

  // Moves past one line, which must exist.
  void SkipLine(Expected what);
  // The next line as it stands.
  const std::string& WholeLine(Expected what);

  // The value of a key line: the text after the line's first blank, trimmed.
  std::string KeyText(Expected what);
  long double KeyReal(Expected what);
  // A count of items that follow, each taking at least `lines_per_item` lines.
  int KeyCount(Expected what, size_t lines_per_item);

  // N numbers read free-format from the next line on (line ends separate them
  // like blanks); the rest of the line of the last number is skipped.
  template <size_t N>
  std::array<long double, N> PointLine(Expected what) {
    std::array<long double, N> values;
    NumberStream numbers(file_, line_);
    for (long double& value : values) value = numbers.ReadReal(what.en, what.ru);
    numbers.SkipRestOfLine();
    line_ = numbers.LineIndex();
    return values;
  }

  // Free-format numbers from the next line on; ContinueAfter skips the rest of
  // the line of the stream's last number and goes on from the line after it.
  NumberStream NumbersHere() const { return NumberStream(file_, line_); }
  void ContinueAfter(NumberStream& numbers) {
    numbers.SkipRestOfLine();
    line_ = numbers.LineIndex();
  }

  // 1-based number of the next line to read.
  int LineNumber() const { return static_cast<int>(line_) + 1; }
  const std::string& Path() const { return file_.path; }

 private:
  const std::string& Next(Expected what);

  const TextFile& file_;
  size_t line_;
};

}  // namespace strevo
