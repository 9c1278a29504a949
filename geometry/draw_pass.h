#pragma once

#include <cstddef>
#include <functional>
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

// Fills `outline` with the outline of the index-th profile of a kept pass.
using OutlineLoader = std::function<void(std::size_t index, ProfileOutline& outline)>;

// Hands a pass drawn before to the sinks as DrawProfiles handed it, without
// reading the table: the range first ... last and its `count` outlines, which
// `load` gives one at a time. Returns false when a failure (reported) ended it.
bool ReplayDrawnPass(int first_profile, int last_profile, std::size_t count,
                     const OutlineLoader& load, Reporter& reporter,
                     const std::vector<OutlineSink*>& sinks);

}  // namespace strevo
