#pragma once

#include "geometry/profile_outline.h"

namespace strevo {

// Both mean-line methods build local segments that reach two points beyond the
// first and before the last kept point of a side: a side with fewer than three
// kept points ends the pass with a CommandError naming the profile and the side.
void RequireMeanLineSides(const ProfileOutline& outline);

}  // namespace strevo
