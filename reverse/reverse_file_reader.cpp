/*
 * Reads a reverse-engineering file into a ReverseFileContent and then applies it to the window.
 * The exact first line fixes the version. Versions 2.1 and 2.2 start with three variation blocks
 * fitted against their section heights, and every 2.x file has a coordinate-system part. A profile
 * count and one section per profile follow: chain sections in version 1, spline sections
 * otherwise, each written into the table through a RebuiltProfile. OpenReverseEngineeringFile
 * parses the whole file before ApplyReverseFile touches the window, and runs both through
 * RunReadCommand.
 */
#include "reverse/reverse_file_reader.h"

#include <array>

#include "reverse/profile_section_readers.h"
#include "reverse/reverse_file_format.h"
#include "table/cell_number.h"
#include "table/command_error.h"
#include "table/table_layout.h"
#include "table/window_rules.h"

namespace strevo {

namespace {

enum class Version { V1, V2, V21, V22 };

// A profile section has at least this many lines, whatever its version.
constexpr size_t kLeastProfileLines = 8;

Version VersionOf(const TextFile& file) {
  const std::string first = file.lines.empty() ? std::string() : file.lines[0];
  if (first == kReverseVersion1) return Version::V1;
  if (first == kReverseVersion2) return Version::V2;
  if (first == kReverseVersion21) return Version::V21;
  if (first == kReverseVersion22) return Version::V22;
  throw ReadError(file.path, 1, "the first line of a reverse-engineering file",
                  "первая строка файла реверс-инжиниринга", first);
}

// One variation block: the section height, the four placement deltas and the
// deltas of the spline points (the fourth copies the third when three are given).
struct VariationBlock {
  long double height;
  std::array<long double, 4> placement;
  std::array<long double, 4> dx, dy;
};

VariationBlock ReadVariationBlock(ReverseFileCursor& cursor, int b) {
  VariationBlock block;
  const std::string height_en = "the height of variation block " + std::to_string(b);
  const std::string height_ru = "высота " + std::to_string(b) + "-го блока вариаций";
  block.height = cursor.KeyReal({height_en.c_str(), height_ru.c_str()});
  static const char* const kKeys[] = {"dShift_X:", "dShift_Y:", "dRotate_angle(deg)", "dB:"};
  for (size_t i = 0; i < 4; ++i) {
    const std::string en = std::string("the value of \"") + kKeys[i] + "\"";
    const std::string ru = std::string("значение \"") + kKeys[i] + "\"";
    block.placement[i] = cursor.KeyReal({en.c_str(), ru.c_str()});
  }
  const std::string count =
      cursor.KeyText({"the line \"dSpline_points:\"", "строка \"dSpline_points:\""});
  const Expected point{"a spline point delta (two numbers)", "вариация точки сплайна (два числа)"};
  // Any text other than exactly "4" reads three points, so both "3" and "x" read three.
  const size_t points = count == "4" ? 4 : 3;
  for (size_t k = 0; k < points; ++k) {
    const auto d = cursor.PointLine<2>(point);
    block.dx[k] = d[0];
    block.dy[k] = d[1];
  }
  // With three points the fourth delta copies the third, so every fit below has four values to
  // work on.
  if (points == 3) {
    block.dx[3] = block.dx[2];
    block.dy[3] = block.dy[2];
  }
  return block;
}

VariationFits ReadVariations(ReverseFileCursor& cursor) {
  cursor.SkipLine({"the variations title line", "строка заголовка вариаций"});
  std::array<VariationBlock, 3> blocks;
  for (int b = 0; b < 3; ++b) blocks[static_cast<size_t>(b)] = ReadVariationBlock(cursor, b + 1);
  cursor.SkipLine({"the line \"#Parameters of others sections:\"",
                   "строка \"#Parameters of others sections:\""});
  // The three block heights are the abscissas for every fit.
  const std::array<long double, 3> z{blocks[0].height, blocks[1].height, blocks[2].height};
  const auto fit = [&](auto value) {
    return FitDeltas(z, {value(blocks[0]), value(blocks[1]), value(blocks[2])});
  };
  VariationFits fits;
  DeltaFit* placement[] = {&fits.shift_x, &fits.shift_y, &fits.rotate, &fits.chord};
  // Twelve fits in all: four placement deltas and four x and four y point deltas, each across the
  // three heights.
  for (size_t i = 0; i < 4; ++i) {
    *placement[i] = fit([i](const VariationBlock& b) { return b.placement[i]; });
    fits.dx[i] = fit([i](const VariationBlock& b) { return b.dx[i]; });
    fits.dy[i] = fit([i](const VariationBlock& b) { return b.dy[i]; });
  }
  return fits;
}

// "#GSK:" and the coordinate-system line: angle, X0, Y0, Z0 and, in version
// 2.2, the two inversion flags.
void ReadGcs(ReverseFileCursor& cursor, bool with_flags, char separator,
             ReverseFileContent& content) {
  cursor.SkipLine({"the line \"#GSK:\"", "строка \"#GSK:\""});
  NumberStream numbers = cursor.NumbersHere();
  const char* en = "a coordinate-system number";
  const char* ru = "число системы координат";
  content.gcs_angle = NumberToCell(numbers.ReadReal(en, ru), separator);
  content.gcs_x = NumberToCell(numbers.ReadReal(en, ru), separator);
  content.gcs_y = NumberToCell(numbers.ReadReal(en, ru), separator);
  content.gcs_z = NumberToCell(numbers.ReadReal(en, ru), separator);
  if (with_flags) {
    // Only exactly 1 turns an inversion on; 0 and 2 both leave it off.
    content.invert_x = numbers.ReadInteger("an inversion flag", "признак инверсии") == 1;
    content.invert_y = numbers.ReadInteger("an inversion flag", "признак инверсии") == 1;
  }
  // Drops the rest of the last number's line, so the profile count is read from the next line.
  cursor.ContinueAfter(numbers);
}

}  // namespace

// Accepts the same four headers as VersionOf, but gives false instead of throwing.
bool IsReverseFileHeader(const std::string& first_line) {
  return first_line == kReverseVersion2 || first_line == kReverseVersion21 ||
         first_line == kReverseVersion22 || first_line == kReverseVersion1;
}

ReverseFileContent ReadReverseFile(const TextFile& file, char separator) {
  const Version version = VersionOf(file);
  // Index 1 skips the version line already checked.
  ReverseFileCursor cursor(file, 1);
  ReverseFileContent content;
  VariationFits fits;
  // Version 2 files carry no variations, so fits keep their defaults.
  if (version == Version::V21 || version == Version::V22) fits = ReadVariations(cursor);
  if (version != Version::V1) ReadGcs(cursor, version == Version::V22, separator, content);
  content.profile_count = cursor.KeyCount({"the number of profiles (\"#Number_of_profiles:\")",
                                           "число профилей (\"#Number_of_profiles:\")"},
                                          kLeastProfileLines);
  SetUpViro(content.table, content.profile_count);
  for (int i = 1; i <= content.profile_count; ++i) {
    // The section's first line goes into every fault this profile raises.
    RebuiltProfile profile(content.table, i, separator, file.path, cursor.LineNumber());
    if (version == Version::V1) {
      ReadChainProfile(cursor, profile);
    } else {
      ReadSplineProfile(cursor, fits, profile);
    }
  }
  return content;
}

void ApplyReverseFile(WindowState& state, ReverseFileContent content) {
  // The option goes off, and with it the options that depend on it.
  state.reverse_engineering.checked = false;
  ApplyOptionRule(state, OptionBox::kReverseEngineering);
  SetViroLayout(state, true);
  state.selector.SetUp(content.profile_count);
  ReplaceTable(state, std::move(content.table));
  // Fields are replaced only where the file gave them, so a version 1 file leaves the coordinate
  // system as it was and only 2.2 sets the inversions.
  if (content.gcs_angle) state.gcs_angle.text = *content.gcs_angle;
  if (content.gcs_x) state.gcs_x.text = *content.gcs_x;
  if (content.gcs_y) state.gcs_y.text = *content.gcs_y;
  if (content.gcs_z) state.gcs_z.text = *content.gcs_z;
  if (content.invert_x) state.invert_x.checked = *content.invert_x;
  if (content.invert_y) state.invert_y.checked = *content.invert_y;
}

bool OpenReverseEngineeringFile(WindowState& state, const TextFile& file, Reporter& reporter) {
  return RunReadCommand(reporter, file.path, [&] {
    ApplyReverseFile(state, ReadReverseFile(file, state.decimal_separator));
    SetCaptionForFile(state, file.path);
    return true;
  });
}

}  // namespace strevo
