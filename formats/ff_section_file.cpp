/*
 * Reads a section file of point coordinates and two edge circles and turns it into a new profile
 * of a VIRO table in the window. ParseFfSectionFile yields an FfSection. MakeProfileCells converts
 * it to cell texts, shifts coordinates to the chosen centre and throws on bad input before the
 * window changes. Only then does AddProfile widen the table and write the cells. ReadFfSectionFile
 * runs both inside RunReadCommand and does nothing when the dialog was not accepted.
 */
#include "formats/ff_section_file.h"

#include <climits>
#include <cmath>

#include "formats/described_number.h"
#include "formats/title_text.h"
#include "table/cell_number.h"
#include "table/command_error.h"
#include "table/table_layout.h"

namespace strevo {

namespace {

// Numbers between the trailing-edge circle and the leading-edge circle.
constexpr int kSkippedBetweenEdges = 32;

// The count ends at the first blank or tab after its leading blanks.
int ReadPointCount(const TextFile& file) {
  if (file.lines.empty()) {
    throw EarlyEndError(file.path, 1, "the point count", "число точек");
  }
  const std::string& line = file.lines[0];
  // On a blank line find returns npos, which is clamped to the line's length and gives an empty
  // word.
  const size_t start = std::min(line.find_first_not_of(" \t"), line.size());
  const size_t stop = std::min(line.find_first_of(" \t", start), line.size());
  const std::string word = line.substr(start, stop - start);
  const auto value = ParseFileNumber(word);
  // A fraction or exponent is refused, and so is a count above INT_MAX minus the first point row,
  // so that point rows still fit an int; "12" passes while "12.0" and "1e1" do not.
  if (!value || word.find_first_of(".eE") != std::string::npos || *value < 0 ||
      *value > INT_MAX - ProfileTable::kFirstPointRow) {
    throw ReadError(file.path, 1, "the point count at the start of the line",
                    "число точек в начале строки", word.empty() ? line : word);
  }
  return static_cast<int>(*value);
}

long double ReadNamed(NumberStream& numbers, const TextFile& file, const char* name) {
  return ReadDescribedReal(numbers, file, [&] { return Expected{name, name}; });
}

}  // namespace

FfSection ParseFfSectionFile(const TextFile& file) {
  FfSection section;
  const int count = ReadPointCount(file);
  section.title = file.lines[0];
  static const char* const kEn[] = {"suction-side X", "suction-side Y", "pressure-side X",
                                    "pressure-side Y"};
  static const char* const kRu[] = {"X_сп", "Y_сп", "X_кор", "Y_кор"};
  // Nothing is reserved for the count: a count the file cannot hold ends the
  // read at its first missing number.
  NumberStream numbers(file, 1);
  for (int j = 1; j <= count; ++j) {
    std::array<long double, 4> point;
    // Each point is four numbers in order: suction X, suction Y, pressure X, pressure Y.
    for (int k = 0; k < 4; ++k) {
      point[static_cast<size_t>(k)] = ReadDescribedReal(numbers, file, [&] {
        const std::string number = std::to_string(j);
        return Expected{std::string("the ") + kEn[k] + " of point " + number,
                        std::string(kRu[k]) + " точки " + number};
      });
    }
    section.points.push_back(point);
  }
  numbers.SkipRestOfLine();
  numbers.SkipRestOfLine();
  // The trailing-edge circle (X_r, Y_r, r) comes first, then 32 values that are read but not kept,
  // then the leading-edge circle (X_R, Y_R, R).
  section.trailing_x = ReadNamed(numbers, file, "X_r");
  section.trailing_y = ReadNamed(numbers, file, "Y_r");
  section.trailing_radius = ReadNamed(numbers, file, "r");
  for (int i = 1; i <= kSkippedBetweenEdges; ++i) {
    ReadDescribedReal(numbers, file, [&] {
      const std::string number = std::to_string(i);
      return Expected{"skipped value " + number + " of 32",
                      "пропускаемое значение " + number + " из 32"};
    });
  }
  section.leading_x = ReadNamed(numbers, file, "X_R");
  section.leading_y = ReadNamed(numbers, file, "Y_R");
  section.leading_radius = ReadNamed(numbers, file, "R");
  return section;
}

std::string FfDialogLabel(const std::string& path) {
  const TextFile file = LoadTextFile(path);
  const std::string title = file.lines.empty() ? std::string() : file.lines[0];
  // A file with no lines gives an empty title rather than an error.
  return "Читать файл " + TitleForDisplay(title) + " ?";
}

namespace {

// The new profile's cells, computed before the window changes.
struct FfProfileCells {
  std::string parameters[7];  // h, R, X_R, Y_R, r, X_r, Y_r
  std::vector<std::array<std::string, 4>> points;
};

long double FieldNumber(const std::string& text, const char* name_en, const char* name_ru,
                        char separator) {
  const auto value = CellToNumber(text, separator);
  if (!value) {
    throw CommandError(
        {std::string("Поле \"") + name_ru + "\" содержит не число: \"" + text + "\"",
         std::string("The field \"") + name_en + "\" holds no number: \"" + text + "\""});
  }
  return *value;
}

// A coordinate as the table holds it (15 significant digits) less the centre.
class CentreShift {
 public:
  CentreShift(const std::string& path, char separator) : path_(path), separator_(separator) {}

  // The value makes a round trip through its cell text, so centres and coordinates are subtracted
  // at the precision the table keeps.
  long double Stored(long double value) const {
    return *CellToNumber(NumberToCell(value, separator_), separator_);
  }
  std::string Cell(long double value, long double centre) const {
    const long double shifted = Stored(value) - centre;
    // Two large values of opposite sign can subtract to infinity, and that case is refused rather
    // than written.
    if (!std::isfinite(shifted)) {
      const std::string name = FileNameOnly(path_);
      throw CommandError({"Сдвиг сечения из файла \"" + name + "\" к центру даёт переполнение",
                          "Shifting the section of file \"" + name + "\" to the centre overflows"});
    }
    return NumberToCell(shifted, separator_);
  }

 private:
  // Only a reference is held, so a CentreShift must not outlive the path it was given.
  const std::string& path_;
  char separator_;
};

FfProfileCells MakeProfileCells(const FfSection& section, const FfAnswers& answers,
                                const std::string& path, char separator) {
  const long double height =
      FieldNumber(answers.height, "section height", "Высота сечения", separator);
  const CentreShift shift(path, separator);
  // Any other centring leaves the centre at 0, so coordinates keep their place but are still
  // rounded to table precision.
  long double cx = 0, cy = 0;
  if (answers.centring == kCentreOnLeadingEdges) {
    // Centring on the leading edge uses its stored centre, so the leading-edge cells themselves
    // become exactly 0.
    cx = shift.Stored(section.leading_x);
    cy = shift.Stored(section.leading_y);
  } else if (answers.centring == kCentreOnMassCentres) {
    cx = FieldNumber(answers.mass_x, "mass-centre X", "X центра масс", separator);
    cy = FieldNumber(answers.mass_y, "mass-centre Y", "Y центра масс", separator);
  }
  FfProfileCells cells;
  for (const auto& point : section.points) {
    cells.points.push_back({shift.Cell(point[0], cx), shift.Cell(point[1], cy),
                            shift.Cell(point[2], cx), shift.Cell(point[3], cy)});
  }
  cells.parameters[kRowH - 1] = NumberToCell(height, separator);
  cells.parameters[kRowR - 1] = NumberToCell(section.leading_radius, separator);
  cells.parameters[kRowXR - 1] = shift.Cell(section.leading_x, cx);
  cells.parameters[kRowYR - 1] = shift.Cell(section.leading_y, cy);
  cells.parameters[kRowr - 1] = NumberToCell(section.trailing_radius, separator);
  cells.parameters[kRowXr - 1] = shift.Cell(section.trailing_x, cx);
  cells.parameters[kRowYr - 1] = shift.Cell(section.trailing_y, cy);
  return cells;
}

// Columns for profile m of a VIRO table: its four columns emptied, and its
// titles and fillers and those of column 1 as a table set up for m profiles has them.
void SetUpViroProfileColumns(ProfileTable& table, int m) {
  // A throwaway table set up for m profiles supplies the column count and the title rows to copy.
  ProfileTable frame;
  SetUpViro(frame, m);
  table.SetColumnCount(frame.ColumnCount());
  // Profile m owns columns 4m-2 to 4m+1, so profile 1 uses 2 to 5 and profile 2 uses 6 to 9;
  // column 1 holds the point numbers.
  const int first = 4 * m - 2;
  for (int col = first; col <= first + 3; ++col) table.ClearColumn(col);
  for (const int col : {1, first, first + 1, first + 2, first + 3}) {
    for (int row = 0; row <= ProfileTable::kTitleRow; ++row) {
      table.SetCell(col, row, frame.Cell(col, row));
    }
  }
}

// The next profile of a VIRO table, or profile 1 of a new one.
void AddProfile(WindowState& state, FfProfileCells cells) {
  int m = 1;
  if (state.viro_layout.checked) {
    // With 3 selector items the new profile is 3 and its label "3" becomes item 3, so the selected
    // index equals the profile number.
    m = static_cast<int>(state.selector.items.size());
    state.selector.items.push_back(std::to_string(m));
  } else {
    // Otherwise the selector is reset for one profile and m stays 1.
    state.selector.SetUp(1);
  }
  state.selector.selected = m;
  SetViroLayout(state, true, /*force_rule=*/true);
  // A new table starts from nothing: the X column of a shared-X table is no
  // point-number column.
  if (m == 1) SetUpViro(state.table, 0);
  SetUpViroProfileColumns(state.table, m);
  const int column = 4 * m - 2;
  for (int row = kRowH; row <= kRowYr; ++row) {
    state.table.SetCell(column, row, cells.parameters[row - 1]);
  }
  for (size_t j = 0; j < cells.points.size(); ++j) {
    // Point j, counted from 0, goes to row kFirstPointRow + j with its 1-based number in column 1;
    // the INT_MAX bound in ReadPointCount keeps this sum in range.
    const int row = ProfileTable::kFirstPointRow + static_cast<int>(j);
    state.table.SetCell(1, row, std::to_string(j + 1));
    for (int k = 0; k < 4; ++k) state.table.SetCell(column + k, row, cells.points[j][k]);
  }
}

}  // namespace

bool ReadFfSectionFile(WindowState& state, Reporter& reporter, const FfAnswers& answers) {
  if (!answers.accepted) return false;
  const std::string path = state.open_file_name;
  return RunReadCommand(reporter, path, [&] {
    const FfSection section = ParseFfSectionFile(LoadTextFile(path));
    // The cells are computed in full, overflow errors included, before AddProfile touches the
    // window.
    AddProfile(state, MakeProfileCells(section, answers, path, state.decimal_separator));
    SetCaptionForFile(state, path);
    return true;
  });
}

}  // namespace strevo
