#pragma once

#include <vector>

#include "analytic_profile.h"
#include "export_test_support.h"
#include "geometry/draw_pass.h"

namespace strevo::testing {

// The outlines of analytic profiles as the draw pass builds them, optionally
// mirrored in the x axis.
inline std::vector<ProfileOutline> DrawnOutlines(const std::vector<AnalyticShape>& shapes,
                                                 bool mirrored = false) {
  struct Collect final : OutlineSink {
    void BeginPass(int, int) override {}
    void AddProfile(const ProfileOutline& outline) override { outlines.push_back(outline); }
    void EndPass(bool) override {}
    std::vector<ProfileOutline> outlines;
  } sink;
  WindowState state('.');
  FillTable(state, shapes);
  state.invert_y.checked = mirrored;
  state.global_system.checked = mirrored;
  RecordingReporter reporter;
  EXPECT_TRUE(DrawProfiles(state, reporter, {&sink}));
  return sink.outlines;
}

}  // namespace strevo::testing
