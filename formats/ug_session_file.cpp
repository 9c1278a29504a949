#include "formats/ug_session_file.h"

#include "table/cell_number.h"
#include "table/command_error.h"
#include "table/table_layout.h"

namespace strevo {

namespace {

constexpr const char* kWrongFile = "Неверный файл UG";
constexpr const char* kQuestion = "Читать файл UG?";
constexpr const char* kOverflowWindow =
    "Число точек больше чем число профилей, процесс чтения прекращен.";
constexpr const char* kOverflowConsole =
    "Число точек UG-файла оказалось больше чем число профилей, процесс чтения UG-файла "
    "прекращен.";
constexpr const char* kDoNotSave =
    "В таблицу были записаны неверные значения. Рекомендуется её НЕ сохранять!";

struct LineNames {
  const char* first_en;
  const char* first_ru;
  const char* second_en;
  const char* second_ru;
};

constexpr LineNames kRadii{"the leading-edge radius R", "радиус входной кромки R",
                           "the trailing-edge radius r", "радиус выходной кромки r"};
constexpr LineNames kLeadingCentre{"X_R", "X_R", "Y_R", "Y_R"};
constexpr LineNames kTrailingCentre{"X_r", "X_r", "Y_r", "Y_r"};

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A value as the table stores it: the file's decimal mark replaced by the
// user's separator. UG writes "."; "," is accepted as well, since such values
// were once stored unchanged and worked under a Russian locale.
std::string CellText(const TextFile& file, size_t line, std::string_view piece, const char* en,
                     const char* ru, char separator) {
  std::string text(Trimmed(piece));
  const char mark = ParseFileNumber(text) ? '.' : CellToNumber(text, ',') ? ',' : '\0';
  if (mark == '\0') {
    throw ReadError(file.path, static_cast<int>(line) + 1, en, ru, std::string(piece));
  }
  const size_t at = text.find(mark);
  if (at != std::string::npos) text[at] = separator;
  return text;
}

// A data line holds one leading character, a number, one blank, a number and
// one trailing character; the numbers are cut by those positions.
std::pair<std::string, std::string> CutLine(const TextFile& file, size_t line,
                                            const LineNames& names, char separator) {
  const std::string& text = file.lines[line];
  const size_t blank = text.find(' ');
  if (blank == std::string::npos || blank < 2 || text.size() < blank + 3) {
    throw ReadError(file.path, static_cast<int>(line) + 1,
                    std::string("a line with ") + names.first_en + " and " + names.second_en,
                    std::string("строка с ") + names.first_ru + " и " + names.second_ru, text);
  }
  const std::string_view view(text);
  return {
      CellText(file, line, view.substr(1, blank - 1), names.first_en, names.first_ru, separator),
      CellText(file, line, view.substr(blank + 1, text.size() - blank - 2), names.second_en,
               names.second_ru, separator)};
}

// Whether a line holds the two numbers of a centre line.
bool HoldsCentre(const TextFile& file, size_t line, const LineNames& names, char separator) {
  try {
    CutLine(file, line, names, separator);
    return true;
  } catch (const CommandError&) {
    return false;
  }
}

bool IsBlankLine(const std::string& line) {
  return Trimmed(line).empty();
}

}  // namespace

bool IsUgSessionHeader(const std::string& first_line) {
  return first_line.find("r2") == 5;
}

UgSessionContent ParseUgSessionFile(const TextFile& file, int column_count, TableLayout layout,
                                    char separator) {
  UgSessionContent content;
  const int step = layout == TableLayout::Viro ? 4 : 2;
  const size_t end = file.lines.size();
  const auto missing_end = [&] {
    return EarlyEndError(file.path, static_cast<int>(end),
                         "a line with \"y1\" after the radius lines",
                         "строка с \"y1\" после строк радиусов");
  };
  // Radius lines from the last profile down, up to the line holding "y1".
  size_t line = 1;
  int column = column_count - step;
  do {
    if (line >= end) throw missing_end();
    if (column < 2) {
      content.overflow = true;
      return content;
    }
    auto [leading, trailing] = CutLine(file, line, kRadii, separator);
    content.cells.push_back({column, kRowR, std::move(leading)});
    content.cells.push_back({column, kRowr, std::move(trailing)});
    column -= step;
    ++line;
    if (line >= end) throw missing_end();
  } while (file.lines[line].find("y1") == std::string::npos);
  // One line after it is skipped; then pairs of centre lines, last profile
  // first. Blank lines at the end are not pairs. The two lines that end the
  // file are a pair only when both hold numbers: UG may close the session
  // with two lines of its own.
  size_t last = end;
  while (last > line + 2 && IsBlankLine(file.lines[last - 1])) --last;
  column = column_count - step;
  for (size_t first = line + 2; first + 1 < last; first += 2) {
    const bool final_pair = first + 2 >= last;
    if (final_pair && !(HoldsCentre(file, first, kLeadingCentre, separator) &&
                        HoldsCentre(file, first + 1, kTrailingCentre, separator))) {
      break;
    }
    if (column < 2) {
      content.overflow = true;
      return content;
    }
    auto [xl, yl] = CutLine(file, first, kLeadingCentre, separator);
    auto [xt, yt] = CutLine(file, first + 1, kTrailingCentre, separator);
    content.cells.push_back({column, kRowXR, std::move(xl)});
    content.cells.push_back({column, kRowYR, std::move(yl)});
    content.cells.push_back({column, kRowXr, std::move(xt)});
    content.cells.push_back({column, kRowYr, std::move(yt)});
    column -= step;
  }
  return content;
}

bool ReadUgSessionFile(WindowState& state, Reporter& reporter) {
  return RunReadCommand(reporter, state.open_file_name, [&] {
    const TextFile file = LoadTextFile(state.open_file_name);
    if (file.lines.empty() || !IsUgSessionHeader(file.lines[0])) {
      reporter.Inform(Message::Same(kWrongFile));
      return false;
    }
    if (state.window_visible && !reporter.Ask(Message::Same(kQuestion))) return false;
    const UgSessionContent content = ParseUgSessionFile(file, state.table.ColumnCount(),
                                                        state.Layout(), state.decimal_separator);
    for (const UgCellValue& cell : content.cells) {
      state.table.SetCell(cell.column, cell.row, cell.text);
    }
    if (content.overflow) {
      // The console shows one line: a carriage return there would let the
      // second sentence overwrite the first.
      reporter.Inform({std::string(kOverflowWindow) + "\n" + kDoNotSave,
                       std::string(kOverflowConsole) + " " + kDoNotSave});
      return false;
    }
    return true;
  });
}

}  // namespace strevo
