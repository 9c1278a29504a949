#pragma once

#include <vector>

#include "geometry/profile_outline.h"
#include "table/reporter.h"
#include "table/window_state.h"

namespace strevo {

// The draw command: builds the closed outline of every profile of the range the
// selector chooses and hands each, in order, to the sinks. Returns false when a
// failure (reported) ended the pass; the sinks then see EndPass(false).
// A failure before the range is known (an unreadable GCS field) comes before any
// BeginPass: the sinks then see only EndPass(false) and keep what earlier passes left.
bool DrawProfiles(WindowState& state, Reporter& reporter, const std::vector<OutlineSink*>& sinks);

// A completed pass as its sinks saw it: the processed range and every outline.
struct DrawnPass {
  int first_profile = 1, last_profile = 0;
  std::vector<ProfileOutline> outlines;
};

// Hands a pass drawn before to the sinks as DrawProfiles handed it, without
// reading the table again. Returns false when a sink failed (reported).
bool ReplayDrawnPass(const DrawnPass& pass, Reporter& reporter,
                     const std::vector<OutlineSink*>& sinks);

}  // namespace strevo
