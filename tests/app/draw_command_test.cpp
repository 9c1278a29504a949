/*
 * Golden-file tests of DrawOnViews. Each case fills a WindowState with two profiles of the sample
 * blade and applies one option setter. It then draws onto three RecordingCanvas views, joins their
 * recorded calls into one text with AppendDisplayList, and compares that text with a checked-in
 * file named after the case. A second test checks that AppendDisplayList and ParseDisplayList
 * round-trip a list, and that malformed lists throw a runtime_error naming the offending line.
 */
#include "app/draw_command.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "geometry/display_list.h"
#include "tests/formats/reader_test_support.h"
#include "tests/geometry/analytic_profile.h"

namespace strevo {
namespace {

// The options of one golden call list.
struct GoldenCase {
  // Serves both as the suffix of the test name and as the golden file name, so it may hold only
  // letters, digits and underscores.
  const char* name;
  // Runs after the table is filled. The "splines" case changes nothing, so its list records the
  // default state.
  void (*set)(WindowState&);
};

// Two small profiles of a blade; one case per option the drawing reads.
const GoldenCase kCases[] = {
    {"splines", [](WindowState&) {}},
    {"polyline", [](WindowState& s) { s.draw_splines.checked = false; }},
    {"no_curvature", [](WindowState& s) { s.curvature.checked = false; }},
    {"global_system",
     [](WindowState& s) {
       s.global_system.checked = true;
       s.gcs_angle.text = "30";
       s.gcs_x.text = "5";
       s.gcs_y.text = "-2";
     }},
    {"honest_mean_line",
     [](WindowState& s) {
       s.reverse_engineering.checked = true;
       s.mean_line_spline.checked = false;
     }},
    {"spline_mean_line", [](WindowState& s) { s.reverse_engineering.checked = true; }},
    {"cubic_mean_line",
     [](WindowState& s) {
       s.reverse_engineering.checked = true;
       s.cubic_spline.checked = true;
     }},
};

// Reads in binary so CR LF bytes compare exactly. A missing file reads as an empty string, so the
// comparison fails instead of throwing.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class DrawCommandGoldenTest : public ::testing::TestWithParam<GoldenCase> {};

// The exact calls on the three views, checked in as display lists; run with
// STREVO_UPDATE_GOLDEN=1 to write them anew after a deliberate change.
TEST_P(DrawCommandGoldenTest, CallsMatchTheGoldenList) {
  WindowState state(',');
  const auto blade = testing::SampleBlade(6);
  // Only profiles 0 and 3 of the six are used, which keeps each golden list short.
  testing::FillTable(state, {blade[0], blade[3]});
  GetParam().set(state);
  // The view sizes are written into each list, so changing any of them changes every golden file.
  RecordingCanvas main({240, 150}), leading({100, 100}), trailing({98, 100});
  RecordingReporter reporter;
  // A successful draw must also report nothing.
  ASSERT_TRUE(DrawOnViews(state, reporter, {main, leading, trailing}));
  EXPECT_TRUE(reporter.messages.empty());

  std::string list;
  // The views go in a fixed order, each placed at left 0 and top 0, which is the order the golden
  // files hold.
  for (const RecordingCanvas* view : {&main, &leading, &trailing}) {
    AppendDisplayList(list, 0, 0, view->Size(), view->Calls());
  }
  const auto golden =
      std::filesystem::path(STREVO_FIXTURES) / "drawing" / (std::string(GetParam().name) + ".txt");
  // When the variable is set, the file is rewritten first and then read back, so the comparison
  // passes and the run only records.
  if (std::getenv("STREVO_UPDATE_GOLDEN")) std::ofstream(golden, std::ios::binary) << list;
  EXPECT_EQ(list, ReadText(golden)) << golden;
}

INSTANTIATE_TEST_SUITE_P(Options, DrawCommandGoldenTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DisplayListTest, ReadsBackWhatItWritesAndNamesTheLineOfAnythingElse) {
  // One call of each kind, with coordinates of plus and minus 4194304. The rejected cases below
  // show that larger magnitudes fail.
  const std::vector<CanvasCall> calls{{CanvasCall::Op::kPenColour, 128, 128, 0},
                                      {CanvasCall::Op::kPenStyle, 1},
                                      {CanvasCall::Op::kBrushStyle, 1},
                                      {CanvasCall::Op::kMoveTo, -5, 7},
                                      {CanvasCall::Op::kLineTo, 4194304, -4194304},
                                      {CanvasCall::Op::kEllipse, 1, 2, 7, 8},
                                      {CanvasCall::Op::kFillRect, 0, 0, 10, 20}};
  std::string text;
  AppendDisplayList(text, 3, 4, {10, 20}, calls);
  const auto views = ParseDisplayList(text);
  ASSERT_EQ(views.size(), 1u);
  EXPECT_EQ(views[0].left, 3);
  EXPECT_EQ(views[0].size, (CanvasSize{10, 20}));
  EXPECT_EQ(views[0].calls, calls);

  // Each text breaks one rule: a call before any view line, a colour component above 255, too few
  // or too many numbers, a word where a number belongs, a negative size, or an out-of-range
  // coordinate.
  for (const char* bad :
       {"move 1 2\n", "view 0 0 10 10\npen 256 0 0\n", "view 0 0 10 10\nline 1\n",
        "view 0 0 10 10\nline 1 2 3\n", "view 0 0 10 10\npen_style dashed\n", "view 0 0 -1 10\n",
        "view 0 0 10 10\nmove 99999999999 0\n", "view 0 0 10 10\nmove 0 -100000000\n"}) {
    // Only runtime_error is caught. A parse that succeeds, or one that throws any other type,
    // fails the test.
    try {
      ParseDisplayList(bad);
      ADD_FAILURE() << bad;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("display list, line "), std::string::npos) << bad;
    }
  }
}

}  // namespace
}  // namespace strevo
