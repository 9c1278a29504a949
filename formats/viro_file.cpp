/*
 * Reads a VIRO blade file into a ProfileTable and then into the window. ParseViroFile reads the
 * title, the counts, one dropped value per profile and then the profile blocks, last profile
 * first, into a ViroFileContent without touching the window. ApplyViroFile then moves that content
 * in, and OpenViroFile asks, parses and applies inside RunReadCommand, so a value that cannot be
 * read throws before the window changes.
 */
#include "formats/viro_file.h"

#include <climits>

#include "formats/described_number.h"
#include "formats/title_text.h"
#include "table/cell_number.h"
#include "table/command_error.h"
#include "table/table_layout.h"

namespace strevo {

namespace {

// The two header counts, already checked to fit the column and row arithmetic below.
struct ViroCounts {
  int profiles = 0;
  int points = 0;
};

// Appends the profile number to both texts of a description, e.g. ("R", "R", 3) gives "R of
// profile 3" and "R профиля 3".
Expected OfProfile(const std::string& en, const std::string& ru, int profile) {
  const std::string k = std::to_string(profile);
  return {en + " of profile " + k, ru + " профиля " + k};
}

// A ReadError carrying the count as text through std::to_string, so a count beyond int is shown as
// it was read.
CommandError CountError(const std::string& path, int line, const char* en, const char* ru,
                        long long count) {
  return ReadError(path, line, en, ru, std::to_string(count));
}

// nProfiles, nPoints and two ignored integers. The counts allocate nothing by
// themselves: the values they announce are read one by one, so a count larger
// than the file ends the read at the first missing value.
ViroCounts ReadCounts(TextStream& numbers) {
  const long long profiles = numbers.ReadInteger("the profile count", "число профилей");
  // Each line number is taken right after its count, so an error points at that count's line and
  // not at where the header ends.
  const int profiles_line = numbers.LineNumber();
  const long long points = numbers.ReadInteger("the point count", "число точек");
  const int points_line = numbers.LineNumber();
  for (int i = 0; i < 2; ++i) {
    numbers.ReadInteger("an integer of the header", "целое число заголовка");
  }
  // Keeps 4 * profile + 1, the last column of the last profile, within int: with a 32-bit int this
  // allows up to 536870911 profiles.
  if (profiles < 0 || profiles > (INT_MAX - 2) / 4) {
    throw CountError(numbers.Path(), profiles_line, "a profile count the file can hold",
                     "число профилей, которое может быть в файле", profiles);
  }
  // Keeps kFirstPointRow - 1 + points, the row of the last point, within int.
  if (points < 0 || points > INT_MAX - ProfileTable::kFirstPointRow) {
    throw CountError(numbers.Path(), points_line, "a point count the file can hold",
                     "число точек, которое может быть в файле", points);
  }
  return {static_cast<int>(profiles), static_cast<int>(points)};
}

// One profile block, read straight into the profile's four columns and parameter cells.
void ReadProfileBlock(TextStream& numbers, ProfileTable& table, int profile, int points,
                      char separator) {
  static const char* const kListEn[] = {"suction-side X", "suction-side Y", "pressure-side X",
                                        "pressure-side Y"};
  static const char* const kListRu[] = {"X_сп", "Y_сп", "X_кор", "Y_кор"};
  static const char* const kEdges[] = {"R", "r", "X_R", "X_r", "Y_R", "Y_r"};
  static const int kEdgeRows[] = {kRowR, kRowr, kRowXR, kRowXr, kRowYR, kRowYr};
  // Profile k owns columns 4k - 2 to 4k + 1, e.g. profile 1 has columns 2 to 5 and profile 3 has
  // 10 to 13; the edge values and h go in its first column.
  const int column = 4 * profile - 2;
  // Four lists of `points` values each, one list per column, with point j in row kFirstPointRow -
  // 1 + j.
  for (int list = 0; list < 4; ++list) {
    for (int j = 1; j <= points; ++j) {
      const long double value = ReadDescribedReal(numbers, [&] {
        const std::string point = std::to_string(j);
        return OfProfile(std::string("the ") + kListEn[list] + " of point " + point,
                         std::string(kListRu[list]) + " точки " + point, profile);
      });
      table.SetCell(column + list, ProfileTable::kFirstPointRow - 1 + j,
                    NumberToCell(value, separator));
    }
  }
  // The six edge values, in file order, go to the rows paired with kEdges by index in kEdgeRows.
  for (int i = 0; i < 6; ++i) {
    const long double value =
        ReadDescribedReal(numbers, [&] { return OfProfile(kEdges[i], kEdges[i], profile); });
    table.SetCell(column, kEdgeRows[i], NumberToCell(value, separator));
  }
  // Six values with no cell in the table, read only to keep the stream in step.
  for (int i = 0; i < 6; ++i) {
    ReadDescribedReal(
        numbers, [&] { return OfProfile("an ignored value", "пропускаемое значение", profile); });
  }
  const long double height = ReadDescribedReal(
      numbers, [&] { return OfProfile("the section height h", "высота сечения h", profile); });
  table.SetCell(column, kRowH, NumberToCell(height, separator));
}

}  // namespace

ViroFileContent ParseViroFile(TextStream& numbers, char separator) {
  ViroFileContent content;
  numbers.ReadLine(content.title, 1 << 16);
  const ViroCounts counts = ReadCounts(numbers);
  // One header value per profile is read and dropped; a file too short for the announced count
  // fails here, before SetUpViro runs.
  for (int k = 1; k <= counts.profiles; ++k) {
    ReadDescribedReal(numbers, [&] {
      return Expected{"header value " + std::to_string(k),
                      "значение заголовка " + std::to_string(k)};
    });
  }
  // The file has held a value per profile: the columns are worth setting up.
  content.profile_count = counts.profiles;
  SetUpViro(content.table, counts.profiles);
  // Blocks run from the last profile down to the first. The point numbers
  // follow the first block, which has shown that the file holds the points.
  for (int k = counts.profiles; k >= 1; --k) {
    ReadProfileBlock(numbers, content.table, k, counts.points, separator);
    // Point numbers 1..points are written to column 1 once, after the highest profile's block,
    // which is the first one read.
    if (k == counts.profiles) {
      for (int j = 1; j <= counts.points; ++j) {
        content.table.SetCell(1, ProfileTable::kFirstPointRow - 1 + j, std::to_string(j));
      }
    }
  }
  return content;
}

// Rejoins the lines, each ended by '\n', into one text so the stream parser also serves a file
// that is already split.
ViroFileContent ParseViroFile(const TextFile& file, char separator) {
  std::string text;
  for (const std::string& line : file.lines) {
    text += line;
    text += '\n';
  }
  TextStream stream(file.path, text);
  return ParseViroFile(stream, separator);
}

void ApplyViroFile(WindowState& state, ViroFileContent content) {
  // Allocated first: running out of memory leaves the window as it was.
  ProfileSelector selector;
  selector.SetUp(content.profile_count);
  SetViroLayout(state, true, /*force_rule=*/true);
  state.selector = std::move(selector);
  ReplaceTable(state, std::move(content.table));
}

Message ViroQuestion(const std::string& title) {
  return Message::Same("Читать файл RAVO " + TitleForDisplay(title) + "?");
}

bool OpenViroFile(WindowState& state, Reporter& reporter) {
  const std::string path = state.open_file_name;
  return RunReadCommand(reporter, path, [&] {
    if (state.window_visible) {
      std::string title;
      TextStream::OpenFile(path).ReadLine(title, 1 << 16);
      if (!reporter.Ask(ViroQuestion(title))) return false;
    }
    TextStream stream = TextStream::OpenFile(path);
    ApplyViroFile(state, ParseViroFile(stream, state.decimal_separator));
    SetCaptionForFile(state, path);
    return true;
  });
}

}  // namespace strevo
