#pragma once

#include <vector>

#include "geometry/profile_outline.h"
#include "recording_reporter.h"

namespace strevo::testing {

// A section whose sides are the envelope of circles rolled along a
// circular-arc mean line (straight when camber is 0), with edge circles both
// sides touch: the closing points and lead-in points lie exactly on the shape.
struct AnalyticShape {
  long double chord = 60;   // mm, between the edge centres
  long double camber = 0;   // radians, turn of the mean line from edge to edge
  long double stagger = 0;  // radians, turn of the whole section
  long double le_radius = 2.7L;
  long double te_radius = 0.7L;
  long double thickness = 12;  // mm, about the largest circle's diameter
  TRealPoint origin{0, 0};     // where the leading-edge centre goes
  int points = 40;             // kept points per side
  int profile_number = 1;
  long double height = 0;
};

ProfileOutline AnalyticOutline(const AnalyticShape& shape);

// Point of the shape's suction (side +1) or pressure (side -1) envelope at
// mean-line fraction u, in the outline's coordinates.
TRealPoint AnalyticSidePoint(const AnalyticShape& shape, long double u, int side);

// Distance from p to the polyline through `curve`.
long double DistanceToPolyline(const TRealPoint& p, const std::vector<TRealPoint>& curve);

// A dense polyline of one side of the shape, edge to edge.
std::vector<TRealPoint> DenseSide(const AnalyticShape& shape, int side, int samples = 20000);

using test::RecordingReporter;

}  // namespace strevo::testing
