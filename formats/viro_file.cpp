#include "formats/viro_file.h"

#include <climits>
#include <vector>

#include "formats/described_number.h"
#include "formats/title_text.h"
#include "table/cell_number.h"
#include "table/command_error.h"
#include "table/table_layout.h"

namespace strevo {

namespace {

struct ViroCounts {
  int profiles = 0;
  int points = 0;
};

// One profile block as the file gives it.
struct ProfileBlock {
  std::vector<long double> lists;  // suction X, suction Y, pressure X, pressure Y
  long double edges[6];            // R, r, X_R, X_r, Y_R, Y_r
  long double height;
};

Expected OfProfile(const std::string& en, const std::string& ru, int profile) {
  const std::string k = std::to_string(profile);
  return {en + " of profile " + k, ru + " профиля " + k};
}

// nProfiles, nPoints and two ignored integers. Nothing is allocated for the
// counts: the blocks are read value by value, so a count larger than the file
// ends the read at the first missing value.
ViroCounts ReadCounts(NumberStream& numbers, const TextFile& file) {
  const long long profiles = numbers.ReadInteger("the profile count", "число профилей");
  const int profiles_line = numbers.LineNumber();
  const long long points = numbers.ReadInteger("the point count", "число точек");
  const int points_line = numbers.LineNumber();
  for (int i = 0; i < 2; ++i) {
    numbers.ReadInteger("an integer of the header", "целое число заголовка");
  }
  if (profiles < 0 || profiles > (INT_MAX - 2) / 4) {
    throw ReadError(file.path, profiles_line, "a profile count the file can hold",
                    "число профилей, которое может быть в файле", std::to_string(profiles));
  }
  if (points < 0 || points > INT_MAX - ProfileTable::kFirstPointRow) {
    throw ReadError(file.path, points_line, "a point count the file can hold",
                    "число точек, которое может быть в файле", std::to_string(points));
  }
  return {static_cast<int>(profiles), static_cast<int>(points)};
}

ProfileBlock ReadProfileBlock(NumberStream& numbers, const TextFile& file, int profile,
                              int points) {
  static const char* const kListEn[] = {"suction-side X", "suction-side Y", "pressure-side X",
                                        "pressure-side Y"};
  static const char* const kListRu[] = {"X_сп", "Y_сп", "X_кор", "Y_кор"};
  static const char* const kEdges[] = {"R", "r", "X_R", "X_r", "Y_R", "Y_r"};
  ProfileBlock block;
  for (int list = 0; list < 4; ++list) {
    for (int j = 1; j <= points; ++j) {
      block.lists.push_back(ReadDescribedReal(numbers, file, [&] {
        const std::string point = std::to_string(j);
        return OfProfile(std::string("the ") + kListEn[list] + " of point " + point,
                         std::string(kListRu[list]) + " точки " + point, profile);
      }));
    }
  }
  for (int i = 0; i < 6; ++i) {
    block.edges[i] =
        ReadDescribedReal(numbers, file, [&] { return OfProfile(kEdges[i], kEdges[i], profile); });
  }
  for (int i = 0; i < 6; ++i) {
    ReadDescribedReal(numbers, file, [&] {
      return OfProfile("an ignored value", "пропускаемое значение", profile);
    });
  }
  block.height = ReadDescribedReal(numbers, file, [&] {
    return OfProfile("the section height h", "высота сечения h", profile);
  });
  return block;
}

void WriteProfile(ProfileTable& table, int profile, int points, const ProfileBlock& block,
                  char separator) {
  const int column = 4 * profile - 2;
  for (int list = 0; list < 4; ++list) {
    for (int j = 1; j <= points; ++j) {
      table.SetCell(
          column + list, ProfileTable::kFirstPointRow - 1 + j,
          NumberToCell(block.lists[static_cast<size_t>(list * points + j - 1)], separator));
    }
  }
  static const int kEdgeRows[] = {kRowR, kRowr, kRowXR, kRowXr, kRowYR, kRowYr};
  for (int i = 0; i < 6; ++i) {
    table.SetCell(column, kEdgeRows[i], NumberToCell(block.edges[i], separator));
  }
  table.SetCell(column, kRowH, NumberToCell(block.height, separator));
}

}  // namespace

ViroFileContent ParseViroFile(const TextFile& file, char separator) {
  ViroFileContent content;
  if (!file.lines.empty()) content.title = file.lines[0];
  NumberStream numbers(file, 1);
  const ViroCounts counts = ReadCounts(numbers, file);
  for (int k = 1; k <= counts.profiles; ++k) {
    ReadDescribedReal(numbers, file, [&] {
      return Expected{"header value " + std::to_string(k),
                      "значение заголовка " + std::to_string(k)};
    });
  }
  // Blocks run from the last profile down to the first.
  std::vector<ProfileBlock> blocks;
  for (int k = counts.profiles; k >= 1; --k) {
    blocks.push_back(ReadProfileBlock(numbers, file, k, counts.points));
  }
  content.profile_count = counts.profiles;
  SetUpViro(content.table, counts.profiles);
  if (counts.profiles > 0) {
    for (int j = 1; j <= counts.points; ++j) {
      content.table.SetCell(1, ProfileTable::kFirstPointRow - 1 + j, std::to_string(j));
    }
  }
  for (int k = counts.profiles; k >= 1; --k) {
    WriteProfile(content.table, k, counts.points, blocks[static_cast<size_t>(counts.profiles - k)],
                 separator);
  }
  return content;
}

void ApplyViroFile(WindowState& state, ViroFileContent content) {
  // Allocated first: running out of memory leaves the window as it was.
  ProfileSelector selector;
  selector.SetUp(content.profile_count);
  SetViroLayout(state, true, /*force_rule=*/true);
  state.selector = std::move(selector);
  state.table = std::move(content.table);
}

Message ViroQuestion(const std::string& title) {
  return Message::Same("Читать файл RAVO " + TitleForDisplay(title) + "?");
}

bool OpenViroFile(WindowState& state, Reporter& reporter) {
  const std::string path = state.open_file_name;
  return RunReadCommand(reporter, path, [&] {
    const TextFile file = LoadTextFile(path);
    if (state.window_visible) {
      const std::string title = file.lines.empty() ? std::string() : file.lines[0];
      if (!reporter.Ask(ViroQuestion(title))) return false;
    }
    ApplyViroFile(state, ParseViroFile(file, state.decimal_separator));
    SetCaptionForFile(state, path);
    return true;
  });
}

}  // namespace strevo
