/*
 * Turns a list of sections into line-by-line text and parses that text back. Writing goes through
 * LineWriter, which appends words and numbers to one shared output string and ends each line with
 * a newline; WritePiece emits one line per piece. Reading goes through Lines, which hands out one
 * LineReader per line along with its 1-based number. ReadPiece then consumes exactly the words of
 * a piece line. Both directions keep the same order: the header line, then for each section a
 * section line followed by that many piece lines.
 */
#include "cad/cad_description.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "table/command_error.h"

namespace strevo {

namespace {

// Read back as two separate words, so a change here must be matched by the word comparison in
// ReadCadDescription.
constexpr std::string_view kHeader = "strevo-cad-sections 1";

class LineWriter {
 public:
  LineWriter(std::string& out, int profile) : out_(out), profile_(profile) {}
  void Word(std::string_view word) { out_.append(word); }
  // Every number goes through here, including profile numbers and piece counts. Each is narrowed
  // to double first, so the text never carries more than double precision.
  void Number(long double value) {
    const double v = static_cast<double>(value);
    if (!std::isfinite(v)) {
      const std::string n = std::to_string(profile_);
      throw CommandError({"Профиль " + n + ": координата не является конечным числом",
                          "Profile " + n + ": a coordinate is not a finite number"});
    }
    char buffer[32];
    // to_chars without a format gives the shortest text that reads back to the same double. Even
    // the longest such form, a negative number with an exponent, fits in 32 bytes.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    out_.push_back(' ');
    out_.append(buffer, result.ptr);
  }
  // The comma operator sequences the calls, so x is always written before y.
  void Point(const TRealPoint& p) { Number(p.x), Number(p.y); }
  void End() { out_.push_back('\n'); }

 private:
  std::string& out_;
  int profile_;
};

void WritePiece(LineWriter& line, const CadPiece& piece) {
  if (piece.kind == CadPiece::Kind::kBezier) {
    line.Word("bezier");
    for (const auto& pole : piece.poles) line.Point(pole);
  } else {
    line.Word("arc");
    line.Point(piece.centre);
    line.Number(piece.radius);
    // The sense is written as 1 or 0, the only two values ReadPiece accepts.
    line.Number(piece.counter_clockwise ? 1 : 0);
    line.Point(piece.start);
    line.Point(piece.end);
  }
  line.End();
}

// The words of one line of the description.
class LineReader {
 public:
  LineReader(std::string_view text, int line_number) : rest_(text), line_(line_number) {}
  // Only spaces separate words, so a tab or a carriage return becomes part of a word. The returned
  // word is never empty, because an exhausted line throws instead.
  std::string_view Word() {
    const size_t start = rest_.find_first_not_of(' ');
    if (start == std::string_view::npos) Fail("the line ends early");
    rest_.remove_prefix(start);
    // find gives npos when no space follows; min turns that into the length of the rest.
    const size_t end = std::min(rest_.find(' '), rest_.size());
    const std::string_view word = rest_.substr(0, end);
    rest_.remove_prefix(end);
    return word;
  }
  double Number() {
    const std::string_view word = Word();
    double value = 0;
    const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must parse. For example, "1.5x" stops early and fails the pointer check,
    // while "inf" and "nan" parse but fail the finiteness check.
    if (result.ec != std::errc() || result.ptr != word.data() + word.size() ||
        !std::isfinite(value)) {
      Fail("\"" + std::string(word) + "\" is not a finite number");
    }
    return value;
  }
  long Count() {
    const double value = Number();
    // "3" and "3.0" both give 3, while "2.5" and "-1" fail. The 1e9 cap keeps the cast to long,
    // and later to int, in range.
    if (value < 0 || value != std::floor(value) || value > 1e9) Fail("expected a count");
    return static_cast<long>(value);
  }
  TRealPoint Point() {
    const double x = Number();
    return {x, Number()};
  }
  void End() {
    // Trailing spaces are allowed, but any further word is an error.
    if (rest_.find_first_not_of(' ') != std::string_view::npos) Fail("more words than expected");
  }
  [[noreturn]] void Fail(const std::string& what) const {
    throw std::runtime_error("Section description, line " + std::to_string(line_) + ": " + what);
  }

 private:
  std::string_view rest_;
  int line_;
};

// Splits the text into lines, ending each at its "\n".
class Lines {
 public:
  explicit Lines(std::string_view text) : text_(text) {}
  LineReader Next() {
    ++number_;
    // Asking past the end names the line that would have come next.
    if (text_.empty()) LineReader("", number_).Fail("the description ends early");
    const size_t end = text_.find('\n');
    const std::string_view line = text_.substr(0, end);
    // The last line may lack its newline. A final "\n" leaves the text empty, so no empty line
    // follows it; a blank line in the middle fails in Word as ending early.
    text_.remove_prefix(end == std::string_view::npos ? text_.size() : end + 1);
    return LineReader(line, number_);
  }
  bool AtEnd() const { return text_.empty(); }
  int Number() const { return number_; }

 private:
  std::string_view text_;
  int number_ = 0;
};

CadPiece ReadPiece(LineReader line) {
  CadPiece piece;
  const std::string_view kind = line.Word();
  if (kind == "bezier") {
    // Start and end are not in the text; they are taken from the first and last pole.
    for (auto& pole : piece.poles) pole = line.Point();
    piece.start = piece.poles[0];
    piece.end = piece.poles[3];
  } else if (kind == "arc") {
    piece.kind = CadPiece::Kind::kArc;
    piece.centre = line.Point();
    piece.radius = line.Number();
    const double sense = line.Number();
    // The sense is parsed as a double, so "1.0" also counts as counter-clockwise.
    if (sense != 0 && sense != 1) line.Fail("the sense of an arc is 1 or 0");
    piece.counter_clockwise = sense == 1;
    piece.start = line.Point();
    piece.end = line.Point();
  } else {
    line.Fail("expected \"bezier\" or \"arc\", found \"" + std::string(kind) + "\"");
  }
  line.End();
  return piece;
}

}  // namespace

std::string CadDescription(const std::vector<CadSection>& sections) {
  std::string out(kHeader);
  out += '\n';
  for (const CadSection& section : sections) {
    // One writer per section so that a non-finite value names that section's profile; all writers
    // append to the same out.
    LineWriter line(out, section.profile_number);
    line.Word("section");
    line.Number(section.profile_number);
    line.Number(section.height);
    line.Number(static_cast<long double>(section.pieces.size()));
    line.End();
    for (const CadPiece& piece : section.pieces) WritePiece(line, piece);
  }
  return out;
}

std::vector<CadSection> ReadCadDescription(std::string_view text) {
  Lines lines(text);
  {
    LineReader header = lines.Next();
    // || short-circuits, so the second word is read only when the first matches.
    if (header.Word() != "strevo-cad-sections" || header.Word() != "1") {
      header.Fail("expected \"" + std::string(kHeader) + "\"");
    }
    header.End();
  }
  std::vector<CadSection> sections;
  while (!lines.AtEnd()) {
    LineReader line = lines.Next();
    if (line.Word() != "section") line.Fail("expected \"section\"");
    CadSection section;
    section.profile_number = static_cast<int>(line.Count());
    section.height = line.Number();
    const long count = line.Count();
    line.End();
    // Every piece takes a line of its own, so the text bounds the count.
    if (static_cast<size_t>(count) > text.size()) line.Fail("more pieces than the text holds");
    for (long k = 0; k < count; ++k) section.pieces.push_back(ReadPiece(lines.Next()));
    sections.push_back(std::move(section));
  }
  return sections;
}

}  // namespace strevo
