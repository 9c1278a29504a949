/*
 * Reads a reverse-engineering file's lines through a 0-based index into the TextFile. Next is the
 * one place that consumes a line, and it throws EarlyEndError when none is left. The key readers
 * take the text after the line's first blank. The numeric readers parse it with ParseFileNumber
 * and report failures on the line just consumed.
 */
#include "reverse/reverse_file_cursor.h"

#include <cmath>

#include "table/command_error.h"
#include "table/cell_number.h"

namespace strevo {

namespace {

// Strips only blanks and tabs; a line made of them alone gives an empty string.
std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

}  // namespace

const std::string& ReverseFileCursor::Next(Expected what) {
  if (line_ >= file_.lines.size()) {
    const int last = static_cast<int>(file_.lines.size());
    throw EarlyEndError(file_.path, last == 0 ? 1 : last, what.en, what.ru);
  }
  return file_.lines[line_++];
}

void ReverseFileCursor::SkipLine(Expected what) {
  Next(what);
}

const std::string& ReverseFileCursor::WholeLine(Expected what) {
  return Next(what);
}

std::string ReverseFileCursor::KeyText(Expected what) {
  const std::string& line = Next(what);
  const size_t blank = line.find(' ');
  // A line without a blank is its own value; "#Number_of_profiles: 3" gives "3".
  return Trimmed(blank == std::string::npos ? line : line.substr(blank + 1));
}

long double ReverseFileCursor::KeyReal(Expected what) {
  const std::string text = KeyText(what);
  const auto value = ParseFileNumber(text);
  // Next has already advanced, so the line just read is LineNumber() − 1.
  if (!value) throw ReadError(file_.path, LineNumber() - 1, what.en, what.ru, text);
  return *value;
}

int ReverseFileCursor::KeyCount(Expected what, size_t lines_per_item) {
  const std::string text = KeyText(what);
  const auto value = ParseFileNumber(text);
  // "3" is accepted, while "3.0", "1e2" or "-1" are not counts.
  const bool integral = value && text.find_first_of(".eE") == std::string::npos && *value >= 0;
  // Each item needs its lines: a count the rest of the file cannot hold is no count.
  if (!integral) throw ReadError(file_.path, LineNumber() - 1, what.en, what.ru, text);
  // With 20 lines left and 8 per item, at most 2 items fit.
  const size_t most = (file_.lines.size() - line_) / lines_per_item;
  if (*value > static_cast<long double>(most)) {
    const std::string limit = std::to_string(most);
    throw ReadError(file_.path, LineNumber() - 1,
                    std::string(what.en) + " of at most " + limit + " (the lines that follow)",
                    std::string(what.ru) + " не больше " + limit + " (по числу строк далее)", text);
  }
  return static_cast<int>(*value);
}

}  // namespace strevo
