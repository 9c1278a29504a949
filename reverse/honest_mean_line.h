#pragma once

#include <vector>

#include "geometry/profile_outline.h"
#include "geometry/real_point.h"
#include "reverse/reverse_parameters.h"
#include "table/reporter.h"

namespace strevo {

// The mean line as the chain of centres of circles inscribed in the profile, in
// the coordinates of the draw pass: the leading-edge circle, one inscribed
// circle per station (the kept suction points with a lead-in point before and
// after them), the trailing-edge circle. `intersection` is the last meeting
// point of a suction and a pressure normal; it carries over from station to
// station and from profile to profile within one draw command. A station whose
// iteration does not settle within 100 passes is reported and keeps its last pass.
// Throws CommandError (naming the profile) on a side too short or a degenerate segment.
std::vector<ChainEntry> HonestMeanLine(const ProfileOutline& outline, TRealPoint& intersection,
                                       Reporter& reporter);

}  // namespace strevo
