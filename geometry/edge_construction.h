#pragma once

#include "geometry/profile_outline.h"

namespace strevo {

// The closing iteration of both edges of a profile shares one count.
inline constexpr int kClosingIterationLimit = 9999;
// Total move of both closing points of an edge below which the iteration stops.
inline constexpr long double kClosingTolerance = 1e-10L;

// Finds the four closing points and the eight lead-in points of a profile
// whose kept ranges are set. Returns the iteration count of both edges; above
// kClosingIterationLimit the points did not settle. Throws the arithmetic
// fault message when a closing point becomes NaN or infinite.
int FindClosingPoints(ProfileOutline& outline);

// The 13 points of each edge arc between its closing points, point 0 next to
// the suction side.
void BuildEdgeArcs(ProfileOutline& outline);

// Closing points, lead-in points and edge arcs; throws the hang message when
// the closing points do not settle within the iteration limit.
void BuildEdges(ProfileOutline& outline);

}  // namespace strevo
