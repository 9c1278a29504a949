#pragma once

#include <vector>

#include "geometry/profile_outline.h"

namespace strevo {

// Two hand-made outlines whose exported files are the golden fixtures:
// profile 1 at height 40 with no Z offset, holding the point (12.345678, -1.2345)
// (whose Y in metres, 0.0012345, rounds up only in 80-bit arithmetic);
// profile 2 at a negative height with a Z offset of 2.5 and one coordinate too
// long for any column width.
std::vector<ProfileOutline> SampleBlade();

// An outline of `kept` kept points on each side, for counting lines.
ProfileOutline CountingOutline(int profile_number, int kept);

}  // namespace strevo
