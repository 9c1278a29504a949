#pragma once

#include <string>
#include <vector>

#include "geometry/profile_outline.h"
#include "recording_reporter.h"
#include "report/closed_section.h"
#include "table/window_state.h"

namespace strevo::testing {

// The outlines the draw pass builds for the profiles of the table.
std::vector<ProfileOutline> DrawnOutlines(WindowState& state);

// A profile whose sides lie on circles about one centre: the suction side on
// the circle of radius `suction_radius` from angle `from` to angle `to`
// (radians), the pressure side likewise, each with `points` points between
// its closing points, which lie exactly where the edge circles touch the sides.
// Kept ranges are the whole sides; the edge arcs are built as the pass builds them.
struct ArcSides {
  TRealPoint suction_centre, pressure_centre;
  long double suction_radius = 0, pressure_radius = 0;
  long double suction_from = 0, suction_to = 0, pressure_from = 0, pressure_to = 0;
  TRealPoint leading_centre, trailing_centre;
  long double leading_radius = 0, trailing_radius = 0;
  int points = 600;
  int profile_number = 1;
};
ProfileOutline ArcSidedOutline(const ArcSides& sides);

// A symmetric lens of two circular arcs of radius 50 whose centres lie 45 mm
// either side of the x axis (thickness 10), with edge circles of radius 1 on
// the x axis touching both arcs.
ProfileOutline LensOutline(int profile_number = 1, int points = 600);

// The closed section as a polygon of `per_piece` points per piece and `per_arc` per arc.
std::vector<TRealPoint> DenseLoop(const ClosedSection& section, int per_piece, int per_arc = 4000);
std::vector<TRealPoint> DenseSide(const std::vector<CubicPiece>& side, int per_piece);

// Distance from p to the polyline (closed when `closed` is set).
long double DistanceToPolyline(const TRealPoint& p, const std::vector<TRealPoint>& line,
                               bool closed);

// Whether p lies inside the closed polygon.
bool InsidePolygon(const TRealPoint& p, const std::vector<TRealPoint>& loop);

using test::RecordingReporter;

}  // namespace strevo::testing
