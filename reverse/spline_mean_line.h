#pragma once

#include <vector>

#include "geometry/bezier.h"
#include "geometry/profile_outline.h"
#include "reverse/reverse_parameters.h"
#include "table/reporter.h"

namespace strevo {

// How the spline mean line is built: options "^3" and "%", and the share of
// the edge-tangent intersection used when both are on (0.01 .. 0.99).
struct SplineOptions {
  bool cubic = false;        // "^3": four control points instead of three
  bool approximate = false;  // "%": through the intersection of the edge tangents
  long double share = 0.5L;
};

struct SplineMeanLineResult {
  TBezier mean_line;  // from the leading- to the trailing-edge centre
  // (0, R), one sample per kept suction point, (1, r); the pressure list
  // likewise with -R and -r. Distances are positive, in millimetres.
  std::vector<ThicknessSample> suction, pressure;
};

// The mean line as one Bezier segment and the thickness of both sides as the
// distance of every kept point from it, in the coordinates of the draw pass.
// A point whose projection does not settle within 500 passes is reported and
// keeps its last pass. Throws CommandError (naming the profile) on a side too
// short, parallel edge tangents or a degenerate curve.
SplineMeanLineResult SplineMeanLine(const ProfileOutline& outline, const SplineOptions& options,
                                    Reporter& reporter);

}  // namespace strevo
