#pragma once

#include <vector>

#include "geometry/profile_outline.h"
#include "table/reporter.h"
#include "table/window_state.h"

namespace strevo {

// The draw command: builds the closed outline of every profile of the range the
// selector chooses and hands each, in order, to the sinks. Returns false when a
// failure (reported) ended the pass; the sinks then see EndPass(false).
bool DrawProfiles(WindowState& state, Reporter& reporter, const std::vector<OutlineSink*>& sinks);

}  // namespace strevo
