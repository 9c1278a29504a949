// The sample blade drawn with reverse engineering on, its file read back and
// drawn again: the second outline must lie on the first.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "analytic_outline.h"
#include "formats/native_file.h"
#include "formats/text_file.h"
#include "geometry/draw_pass.h"
#include "geometry/point_distance.h"
#include "reverse/reverse_engineering_sink.h"
#include "reverse/reverse_file_reader.h"
#include "test_folder.h"

namespace strevo {
namespace {

using testing::DistanceToPolyline;
using testing::RecordingReporter;

struct RecordingSink : OutlineSink {
  std::vector<ProfileOutline> outlines;
  void BeginPass(int, int) override { outlines.clear(); }
  void AddProfile(const ProfileOutline& outline) override { outlines.push_back(outline); }
  void EndPass(bool) override {}
};

// The closed outline as one polyline: suction walk, trailing arc, pressure walk
// backwards, leading arc.
std::vector<TRealPoint> ClosedOutline(const ProfileOutline& o) {
  std::vector<TRealPoint> loop = SuctionWalk(o);
  loop.insert(loop.end(), o.trailing_arc.begin(), o.trailing_arc.end());
  const std::vector<TRealPoint> pressure = PressureWalk(o);
  loop.insert(loop.end(), pressure.rbegin(), pressure.rend());
  loop.insert(loop.end(), o.leading_arc.rbegin(), o.leading_arc.rend());
  loop.push_back(loop.front());
  return loop;
}

// Largest distance of a point of either outline from the other one.
long double OutlineGap(const ProfileOutline& a, const ProfileOutline& b) {
  const auto loop_a = ClosedOutline(a), loop_b = ClosedOutline(b);
  long double gap = 0;
  for (const TRealPoint& p : loop_a) gap = std::max(gap, DistanceToPolyline(p, loop_b));
  for (const TRealPoint& p : loop_b) gap = std::max(gap, DistanceToPolyline(p, loop_a));
  for (const TRealPoint& p : loop_b) gap = std::max(gap, DistanceToPolyline(p, loop_a));
  return gap;
}

class DrawPassRoundTrip : public ::testing::Test {
 protected:
  void SetUp() override {
    const TextFile sample = LoadTextFile(std::string(STREVO_SAMPLES) + "/blade.txt");
    ApplyNativeFile(original_, ParseNativeFile(sample, ','));
    original_.temp_folder = dir_.string() + "/";
    original_.reverse_engineering.checked = true;
  }

  // Draws the sample with reverse engineering on, reads the file into a new
  // window and draws that; returns the worst gap between the outlines.
  long double RoundTrip() {
    RecordingSink before, after;
    ReverseEngineeringSink reverse(original_, reporter_);
    EXPECT_TRUE(DrawProfiles(original_, reporter_, {&before, &reverse}));
    WindowState rebuilt(',');
    RecordingReporter quiet;
    EXPECT_TRUE(
        OpenReverseEngineeringFile(rebuilt, LoadTextFile(ReverseFilePath(original_)), quiet));
    EXPECT_TRUE(DrawProfiles(rebuilt, quiet, {&after}));
    EXPECT_TRUE(quiet.messages.empty()) << quiet.messages.front().ConsoleText();
    EXPECT_EQ(after.outlines.size(), before.outlines.size());
    long double worst = 0;
    for (size_t i = 0; i < std::min(before.outlines.size(), after.outlines.size()); ++i) {
      worst = std::max(worst, OutlineGap(before.outlines[i], after.outlines[i]));
      EXPECT_EQ(after.outlines[i].section_height, before.outlines[i].section_height);
    }
    return worst;
  }

  const test::TestFolder test_folder_{"reverse_draw"};
  const std::filesystem::path dir_ = test_folder_.Path();
  WindowState original_{','};
  RecordingReporter reporter_;
};

// Version 2.2 gives back every kept point within 1e-5 mm (see the round trips
// of the file alone); the pass then finds the closing points anew from points
// that moved that little: 4e-5 mm measured, 1e-4 mm allowed.
TEST_F(DrawPassRoundTrip, Version22RebuildsTheSampleBlade) {
  for (const bool cubic : {false, true}) {
    for (const bool approximate : {false, true}) {
      original_.cubic_spline.checked = cubic;
      original_.tangent_spline.checked = approximate;
      const long double gap = RoundTrip();
      EXPECT_LT(gap, 1e-4L) << cubic << approximate;
      RecordProperty(std::string("gap_mm_") + (cubic ? "c" : "q") + (approximate ? "a" : "i"),
                     std::to_string(static_cast<double>(gap)));
    }
  }
}

// Version 1 keeps the inscribed circles only, and the sides come back as their
// envelope (see the file round trip: 0.008 mm). On the sample blade the circles
// themselves are the limit: both sides have their points at the same stations,
// so many circles touch the pressure side right at a point where two local
// segments meet, and the inscribed-circle iteration swings between them until
// its pass limit (25 stations, each reported). The last pass's circle can be
// off by a few tenths of a millimetre there: 0.31 mm measured, 0.35 mm allowed;
// 0.03 mm elsewhere.
TEST_F(DrawPassRoundTrip, Version1RebuildsTheSampleBlade) {
  original_.mean_line_spline.checked = false;
  const long double gap = RoundTrip();
  EXPECT_LT(gap, 0.35L);
  RecordProperty("limit_messages", static_cast<int>(reporter_.messages.size()));
  RecordProperty("gap_mm_v1", std::to_string(static_cast<double>(gap)));
}

}  // namespace
}  // namespace strevo
