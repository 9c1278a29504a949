/*
 * Reads a text file front to back in pieces of 64 KiB refilled by Fill; text already in memory is
 * one buffer with no descriptor. Each reader calls Fill before touching `buffer_[at_]`. Each
 * reader also updates the count of line ends passed and whether the last byte taken was a line
 * end, and the reported line numbers are derived from these two. ReadWord copies each word into
 * `word_`, so a word may span a refill.
 */
#include "formats/text_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "formats/text_reading.h"
#include "table/cell_number.h"
#include "table/command_error.h"

namespace strevo {

namespace {

constexpr size_t kPiece = 1 << 16;

}  // namespace

TextStream TextStream::OpenFile(const std::string& path) {
  if (path.empty()) throw CommandError({"Не задано имя файла", "No file name given"});
  // O_NONBLOCK keeps the open from hanging on a FIFO, which fstat then refuses anyway.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) {
      throw CannotOpen(path, "no such file", "нет такого файла");
    }
    throw CannotOpen(path, "permission denied", "нет доступа");
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    throw CannotOpen(path, "not a regular file", "это не обычный файл");
  }
  return TextStream(path, fd, static_cast<size_t>(info.st_size));
}

TextStream::TextStream(std::string path, int fd, size_t size)
    : path_(std::move(path)), fd_(fd), total_(size) {}

TextStream::TextStream(std::string path, std::string_view content)
    : path_(std::move(path)), buffer_(content), total_(content.size()), read_(content.size()) {}

// The moved-from stream is left without a descriptor, so only one destructor closes it.
TextStream::TextStream(TextStream&& other) noexcept
    : path_(std::move(other.path_)),
      fd_(std::exchange(other.fd_, -1)),
      buffer_(std::move(other.buffer_)),
      at_(other.at_),
      total_(other.total_),
      read_(other.read_),
      line_(other.line_),
      after_newline_(other.after_newline_) {}

TextStream::~TextStream() {
  if (fd_ >= 0) ::close(fd_);
}

bool TextStream::Fill() {
  if (at_ < buffer_.size()) return true;
  if (fd_ < 0) return false;
  buffer_.resize(kPiece);
  at_ = 0;
  for (;;) {
    // The buffer is reused for each piece and its earlier bytes are lost, which is why ReadWord
    // copies the word.
    const ssize_t got = ::read(fd_, buffer_.data(), kPiece);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      buffer_.clear();
      throw CannotOpen(path_, "read error", "ошибка чтения");
    }
    buffer_.resize(static_cast<size_t>(got));
    read_ += static_cast<size_t>(got);
    // A file that grows while we read counts as long as it has become.
    if (read_ > total_) total_ = read_;
    return got > 0;
  }
}

size_t TextStream::RemainingBytes() const {
  // The bytes taken from the file minus those still unused in the buffer give the position. With a
  // total of 100000, 65536 read and 1536 unused, 100000 − 64000 = 36000 bytes remain.
  return total_ - (read_ - (buffer_.size() - at_));
}

int TextStream::EndLine() const {
  // When the stream ended just after a line end, the last line is the one that end closed: "1 2\n"
  // gives 1, "1 2" gives 0 + 1 = 1, and "1\n2" gives 2.
  return after_newline_ && line_ > 0 ? line_ : line_ + 1;
}

bool TextStream::ReadLine(std::string& line, size_t limit) {
  line.clear();
  if (!Fill()) return false;
  for (;;) {
    const char* start = buffer_.data() + at_;
    const size_t left = buffer_.size() - at_;
    const void* newline = std::memchr(start, '\n', left);
    const size_t take = newline ? static_cast<const char*>(newline) - start : left;
    // Bytes beyond `limit` are consumed but not kept; the inner min keeps the subtraction from
    // wrapping once the line already holds `limit` bytes.
    line.append(start, std::min(take, limit - std::min(limit, line.size())));
    at_ += take;
    if (newline != nullptr) {
      ++at_;
      ++line_;
      after_newline_ = true;
      break;
    }
    after_newline_ = false;
    if (!Fill()) break;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

bool TextStream::SkipBlanks() {
  while (Fill()) {
    const char c = buffer_[at_];
    if (c == '\n') {
      ++line_;
      after_newline_ = true;
    } else if (IsBlank(c)) {
      after_newline_ = false;
    } else {
      return true;
    }
    ++at_;
  }
  return false;
}

bool TextStream::AtEnd() {
  return !SkipBlanks();
}

std::string_view TextStream::ReadWord(const char* what_en, const char* what_ru) {
  if (!SkipBlanks()) throw EarlyEndError(path_, EndLine(), what_en, what_ru);
  word_.clear();
  after_newline_ = false;
  do {
    const size_t start = at_;
    while (at_ < buffer_.size() && buffer_[at_] != '\n' && !IsBlank(buffer_[at_])) ++at_;
    word_.append(buffer_, start, at_ - start);
    // Stopping before the buffer's end means a separator was found; otherwise the word may
    // continue in the next piece, until end of file.
    if (at_ < buffer_.size()) break;
  } while (Fill());
  return word_;
}

long double TextStream::ReadReal(const char* what_en, const char* what_ru) {
  const std::string_view word = ReadWord(what_en, what_ru);
  const auto value = ParseFileNumber(word);
  if (!value) throw ReadError(path_, LineNumber(), what_en, what_ru, std::string(word));
  return *value;
}

long long TextStream::ReadInteger(const char* what_en, const char* what_ru) {
  const std::string_view word = ReadWord(what_en, what_ru);
  const auto value = ParseFileNumber(word);
  const bool integral = value && word.find_first_of(".eE") == std::string_view::npos &&
                        *value >= -1e15L && *value <= 1e15L;
  if (!integral) throw ReadError(path_, LineNumber(), what_en, what_ru, std::string(word));
  return static_cast<long long>(*value);
}

void TextStream::SkipRestOfLine() {
  while (Fill()) {
    const char* start = buffer_.data() + at_;
    // Everything up to and including the next LF is dropped; without one the stream simply reaches
    // its end.
    const void* newline = std::memchr(start, '\n', buffer_.size() - at_);
    if (newline != nullptr) {
      at_ += static_cast<const char*>(newline) - start + 1;
      ++line_;
      after_newline_ = true;
      return;
    }
    at_ = buffer_.size();
    after_newline_ = false;
  }
}

}  // namespace strevo
