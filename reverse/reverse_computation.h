#pragma once

#include "geometry/profile_outline.h"
#include "reverse/reverse_parameters.h"
#include "reverse/spline_mean_line.h"
#include "table/reporter.h"

namespace strevo {

struct ReverseOptions {
  bool spline = true;  // "spline": a spline mean line instead of the inscribed circles
  SplineOptions spline_options;
};

// Everything reverse engineering derives from one profile outline: the mean
// line by the chosen method, its placement onto the chord and the edge angles.
// `intersection` carries the honest method's normal intersection through the
// draw command. Throws CommandError naming the profile on a zero denominator
// or a value out of range; no result holds NaN or infinity.
ReverseParameters ComputeReverseParameters(const ProfileOutline& outline,
                                           const ReverseOptions& options, TRealPoint& intersection,
                                           Reporter& reporter);

}  // namespace strevo
