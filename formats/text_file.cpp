/*
 * Loads whole text files as vectors of lines and reads free-format numbers from them. LoadTextFile
 * checks the path, reads all the bytes and hands them to TextFromString, which splits them at LF.
 * NumberStream walks those lines with a line index and a column and skips blanks and line ends
 * before each word. Each read leaves the position just after the word it returned.
 */
#include "formats/text_file.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "formats/text_reading.h"
#include "table/cell_number.h"
#include "table/command_error.h"

namespace strevo {

// "a\r\nb\n" gives {"a","b"} and "a\n\nb" gives {"a","","b"}. A final LF adds no empty line, and
// empty content gives no lines. A CR is dropped only before an LF.
TextFile TextFromString(std::string path, std::string_view content) {
  TextFile file{std::move(path), {}};
  size_t start = 0;
  while (start < content.size()) {
    size_t end = content.find('\n', start);
    const bool last = end == std::string_view::npos;
    if (last) end = content.size();
    size_t stop = end;
    if (!last && stop > start && content[stop - 1] == '\r') --stop;
    file.lines.emplace_back(content.substr(start, stop - start));
    start = end + 1;
  }
  return file;
}

TextFile LoadTextFile(const std::string& path) {
  if (path.empty()) throw CommandError({"Не задано имя файла", "No file name given"});
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(status)) {
    throw CannotOpen(path, "no such file", "нет такого файла");
  }
  if (!std::filesystem::is_regular_file(status)) {
    throw CannotOpen(path, "not a regular file", "это не обычный файл");
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) throw CannotOpen(path, "permission denied", "нет доступа");
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) throw CannotOpen(path, "read error", "ошибка чтения");
  return TextFromString(path, content.str());
}

bool NumberStream::SkipBlanks() {
  while (line_ < file_.lines.size()) {
    const std::string& text = file_.lines[line_];
    while (column_ < text.size() && IsBlank(text[column_])) ++column_;
    if (column_ < text.size()) return true;
    ++line_;
    column_ = 0;
  }
  return false;
}

bool NumberStream::AtEnd() {
  return !SkipBlanks();
}

std::string_view NumberStream::ReadWord(const char* what_en, const char* what_ru) {
  if (!SkipBlanks()) {
    const int last_line = static_cast<int>(file_.lines.size());
    throw EarlyEndError(file_.path, last_line == 0 ? 1 : last_line, what_en, what_ru);
  }
  const std::string& text = file_.lines[line_];
  const size_t start = column_;
  while (column_ < text.size() && !IsBlank(text[column_])) ++column_;
  // The view points into the TextFile's own line, so it stays valid as long as the file does.
  return std::string_view(text).substr(start, column_ - start);
}

long double NumberStream::ReadReal(const char* what_en, const char* what_ru) {
  const std::string_view word = ReadWord(what_en, what_ru);
  const auto value = ParseFileNumber(word);
  if (!value) throw ReadError(file_.path, LineNumber(), what_en, what_ru, std::string(word));
  return *value;
}

long long NumberStream::ReadInteger(const char* what_en, const char* what_ru) {
  const std::string_view word = ReadWord(what_en, what_ru);
  const auto value = ParseFileNumber(word);
  // "12" passes, but "12.0" and "1e3" fail even though their values are whole. The ±1e15 range
  // keeps the cast to long long from overflowing.
  const bool integral = value && word.find_first_of(".eE") == std::string_view::npos &&
                        *value >= -1e15L && *value <= 1e15L;
  if (!integral) throw ReadError(file_.path, LineNumber(), what_en, what_ru, std::string(word));
  return static_cast<long long>(*value);
}

void NumberStream::SkipRestOfLine() {
  if (line_ < file_.lines.size()) ++line_;
  column_ = 0;
}

size_t NumberStream::RemainingBytes() const {
  size_t bytes = 0;
  for (size_t i = line_; i < file_.lines.size(); ++i) bytes += file_.lines[i].size() + 1;
  return bytes;
}

}  // namespace strevo
