#pragma once

#include "geometry/profile_outline.h"

namespace strevo {

// A mean-line point of the profile at fraction t of the chord between the edge
// centres (0 at the leading, 1 at the trailing edge centre): the midpoint of
// the kept suction point nearest to the chord normal there and the kept
// pressure point nearest to that suction point.
TRealPoint ChordStationMidpoint(const ProfileOutline& outline, long double t);

}  // namespace strevo
