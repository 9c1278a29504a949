/*
 * Builds batch pictures. DrawPictureList draws every profile onto three recording canvases laid
 * out by LayoutPicture, reporting one curvature line per profile, and joins their calls into one
 * display list with each view offset to its box. SavePicture passes that list to the sibling
 * program strevo-picture, together with the format taken from the file's ending and the picture
 * size. It then writes the returned bytes to the save file name.
 */
#include "app/picture_command.h"

#include "app/draw_command.h"
#include "app/file_name_text.h"
#include "formats/sibling_program.h"
#include "formats/staged_file.h"
#include "geometry/display_list.h"
#include "table/command_error.h"

namespace strevo {

namespace {

// The width of the rules between the views.
constexpr int kRule = 2;

// "17, 18" or "none": the table's numbers of the wrong points, ascending.
std::string WrongPoints(const std::vector<bool>& wrong, const std::vector<int>& rows, int first) {
  // The index first + k is mapped to the table's number through rows, and the numbers are sorted
  // so the text is ascending whatever order rows gives.
  std::vector<int> numbers;
  for (size_t k = 0; k < wrong.size(); ++k) {
    if (wrong[k]) numbers.push_back(PointRowNumber(rows, first + static_cast<int>(k)));
  }
  if (numbers.empty()) return "none";
  std::sort(numbers.begin(), numbers.end());
  std::string text;
  // A comma and space go only between numbers, so {17, 18} gives "17, 18".
  for (const int n : numbers) text += (text.empty() ? "" : ", ") + std::to_string(n);
  return text;
}

}  // namespace

PictureLayout LayoutPicture(CanvasSize size) {
  // For 1000 x 1000: panel is 500, the main view is 1000 x 498, and the bottom row starts at y
  // 500. The leading view is 500 x 500 at x 0, and the trailing view is 498 x 500 at x 502.
  const int panel = size.width / 2;  // the bottom panel: half as high as it is wide
  // max keeps the height from going negative when the picture is less than half as high as it is
  // wide.
  const int main_height = std::max(0, size.height - panel - kRule);
  const int top = main_height + kRule;
  return {{0, 0, {size.width, main_height}},
          {0, top, {panel, panel}},
          {panel + kRule, top, {std::max(0, size.width - panel - kRule), panel}}};
}

std::string PictureFormatOf(const std::string& file_name) {
  const std::string name = LowerCase(file_name);
  // The name is lower-cased first, so "A.PNG" gives "png".
  if (EndsWith(name, ".png")) return "png";
  if (EndsWith(name, ".svg")) return "svg";
  return {};
}

Message CurvatureLine(const ProfileOutline& o, const CurvatureClasses& classes) {
  const std::string k = std::to_string(o.profile_number);
  const std::string suction = WrongPoints(classes.suction_wrong, o.suction_rows, o.first_suction);
  const std::string pressure =
      WrongPoints(classes.pressure_wrong, o.pressure_rows, o.first_pressure);
  Message line;
  line.severity = Severity::kInformation;
  // When both sides are clean, a short line is used. Otherwise each side lists its numbers or
  // "none", which the window text replaces with its own word.
  if (suction == "none" && pressure == "none") {
    line.window = "Профиль " + k + ": нет точек неправильной кривизны";
    line.console = "Profile " + k + ": no point of wrong curvature";
    return line;
  }
  const auto ru = [](const std::string& s) { return s == "none" ? std::string("нет") : s; };
  line.window = "Профиль " + k + ": неправильная кривизна в точках спинки " + ru(suction) +
                "; корытца " + ru(pressure);
  line.console = "Profile " + k + ": wrong curvature at suction points " + suction +
                 "; pressure points " + pressure;
  return line;
}

std::optional<std::string> DrawPictureList(WindowState& state, Reporter& reporter,
                                           CanvasSize size) {
  const PictureLayout layout = LayoutPicture(size);
  RecordingCanvas main(layout.main.size), leading(layout.leading.size),
      trailing(layout.trailing.size);
  // This overwrites the window's selection for every later step of the run too.
  state.selector.selected = 0;  // the picture shows every profile
  const bool drawn = DrawOnViews(state, reporter, {main, leading, trailing},
                                 [&](const ProfileOutline& outline, const CurvatureClasses& c) {
                                   reporter.Inform(CurvatureLine(outline, c));
                                 });
  // After a failure the partly drawn canvases are dropped, so neither a list nor a file is
  // produced.
  if (!drawn) return std::nullopt;
  std::string list;
  // Each view's calls are placed at its box's left and top in the shared list, with the main view
  // first.
  AppendDisplayList(list, layout.main.left, layout.main.top, layout.main.size, main.Calls());
  AppendDisplayList(list, layout.leading.left, layout.leading.top, layout.leading.size,
                    leading.Calls());
  AppendDisplayList(list, layout.trailing.left, layout.trailing.top, layout.trailing.size,
                    trailing.Calls());
  return list;
}

bool SavePicture(WindowState& state, Reporter& reporter) {
  return RunCommand(reporter, [&] {
    const std::optional<std::string> list = DrawPictureList(state, reporter, kPictureSize);
    // The failure was already reported by the draw pass; returning false makes the step print
    // FAILED.
    if (!list) return false;
    const std::string bytes =
        RunFilterProgram(SiblingProgramPath("strevo-picture"),
                         {PictureFormatOf(state.save_file_name), std::to_string(kPictureSize.width),
                          std::to_string(kPictureSize.height)},
                         *list);
    // Nothing is written until the rendered bytes exist, so a failure thrown by the renderer
    // leaves the old file in place.
    WriteFileAtomically(state.save_file_name, bytes);
    return true;
  });
}

}  // namespace strevo
