#pragma once

#include "geometry/profile_outline.h"

namespace strevo {

// Reverses each side whose first point lies farther from the leading edge
// centre than its last, so that both sides run from the leading edge.
void OrientSides(ProfileOutline& outline);

}  // namespace strevo
