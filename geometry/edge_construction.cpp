#include "geometry/edge_construction.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "geometry/bezier.h"
#include "geometry/edge_circle.h"
#include "geometry/geometry_errors.h"
#include "geometry/point_distance.h"

namespace strevo {

namespace {

// What the closing iteration of one edge reads and writes.
struct EdgeClosing {
  TEdgeCircle circle;
  // The four kept points of each side nearest to this edge, in order away from it.
  std::array<TRealPoint, 4> suction, pressure;
  TRealPoint& suction_point;
  TRealPoint& pressure_point;
  std::array<TRealPoint, 2>& suction_lead;
  std::array<TRealPoint, 2>& pressure_lead;
  ProfileEdge which;
};

// Four points of a side from index `from` on, in steps of +1 or -1.
std::array<TRealPoint, 4> FourPoints(const std::vector<TRealPoint>& side, int from, int step) {
  std::array<TRealPoint, 4> points;
  for (size_t k = 0; k < 4; ++k) {
    points[k] = side[static_cast<size_t>(from + static_cast<int>(k) * step)];
  }
  return points;
}

EdgeClosing LeadingEdge(ProfileOutline& o) {
  return {LeadingCircle(o),
          FourPoints(o.suction, o.first_suction, 1),
          FourPoints(o.pressure, o.first_pressure, 1),
          o.le_suction,
          o.le_pressure,
          o.le_suction_lead,
          o.le_pressure_lead,
          ProfileEdge::Leading};
}

EdgeClosing TrailingEdge(ProfileOutline& o) {
  return {TrailingCircle(o),
          FourPoints(o.suction, o.last_suction, -1),
          FourPoints(o.pressure, o.last_pressure, -1),
          o.te_suction,
          o.te_pressure,
          o.te_suction_lead,
          o.te_pressure_lead,
          ProfileEdge::Trailing};
}

CommandError ClosingArithmeticError(int profile, ProfileEdge edge) {
  return ArithmeticFaultError(
      profile, edge == ProfileEdge::Leading
                   ? Message{"при поиске замыкающих точек на входной кромке",
                             "while searching for the closing points at the leading edge"}
                   : Message{"при поиске замыкающих точек на выходной кромке",
                             "while searching for the closing points at the trailing edge"});
}

// First estimate from the four kept points of each side next to the edge.
void EstimateClosingPoints(EdgeClosing& edge) {
  const auto& s = edge.suction;
  const auto& p = edge.pressure;
  EdgeClosingPoints(edge.circle, BezierByChordLength(s[0], s[1], s[2], s[3]),
                    BezierByChordLength(p[0], p[1], p[2], p[3]), edge.suction_point,
                    edge.pressure_point);
}

std::array<TRealPoint, 2> LeadInPoints(const TBezier& closing_spline) {
  return {BezierPoint(closing_spline, 1.0L / 300), BezierPoint(closing_spline, 2.0L / 300)};
}

// Moves the closing points of one edge until they settle or the shared count
// passes its limit; the body runs at least once. No allocation in here.
void IterateClosingPoints(EdgeClosing& edge, int& count, int profile) {
  TRealPoint& js = edge.suction_point;
  TRealPoint& jp = edge.pressure_point;
  const auto& s = edge.suction;
  const auto& p = edge.pressure;
  TBezier suction_spline, pressure_spline;
  long double move = 0;
  do {
    suction_spline = BezierByChordLength(js, s[0], s[1], s[2]);
    pressure_spline = BezierByChordLength(jp, p[0], p[1], p[2]);
    EdgeClosingPoints(edge.circle, suction_spline, pressure_spline, js, jp);
    ++count;
    move = PointDistance(suction_spline.P0, js) + PointDistance(pressure_spline.P0, jp);
    if (!std::isfinite(move)) throw ClosingArithmeticError(profile, edge.which);
  } while (move >= kClosingTolerance && count <= kClosingIterationLimit);
  // Lead-in points from the splines of the last pass.
  edge.suction_lead = LeadInPoints(suction_spline);
  edge.pressure_lead = LeadInPoints(pressure_spline);
}

// Sign of x against the line through a and b (positive on the left of a -> b).
long double LineSide(const TRealPoint& a, const TRealPoint& b, const TRealPoint& x) {
  return (a.y - b.y) * x.x + (b.x - a.x) * x.y + (a.x * b.y - b.x * a.y);
}

// 13 points at 1%, 2%, 10% ... 90%, 98% and 99% of the arc from angle u up to w.
std::array<TRealPoint, 13> ArcPoints(const TEdgeCircle& circle, long double u, long double w) {
  const long double small = (w - u) / 100, step = (w - u) / 10;
  std::array<long double, 13> angles;
  angles[0] = u + small;
  angles[1] = u + 2 * small;
  for (int i = 1; i <= 9; ++i) angles[static_cast<size_t>(i + 1)] = u + i * step;
  angles[11] = w - 2 * small;
  angles[12] = w - small;
  std::array<TRealPoint, 13> points;
  for (size_t i = 0; i < angles.size(); ++i) {
    points[i] = {circle.centre.x + circle.radius * std::cos(angles[i]),
                 circle.centre.y + circle.radius * std::sin(angles[i])};
  }
  return points;
}

// The arc between two closing points on the side away from the profile body,
// which `inner` (a kept point near the edge) tells; point 0 next to the suction side.
std::array<TRealPoint, 13> EdgeArc(const TEdgeCircle& circle, const TRealPoint& from,
                                   const TRealPoint& to, const TRealPoint& inner,
                                   const TRealPoint& suction_point,
                                   const TRealPoint& pressure_point) {
  long double start = PolarAngle(circle, from), end = PolarAngle(circle, to);
  if (LineSide(from, to, inner) < 0) std::swap(start, end);
  if (start > end) end += 2 * std::numbers::pi_v<long double>;
  std::array<TRealPoint, 13> arc = ArcPoints(circle, start, end);
  if (PointDistance(suction_point, arc[0]) > PointDistance(pressure_point, arc[0])) {
    std::reverse(arc.begin(), arc.end());
  }
  return arc;
}

}  // namespace

int FindClosingPoints(ProfileOutline& outline) {
  // Closing points at the origin tell the first estimate that none is known yet.
  outline.le_suction = outline.le_pressure = outline.te_suction = outline.te_pressure = {};
  EdgeClosing leading = LeadingEdge(outline);
  EdgeClosing trailing = TrailingEdge(outline);
  EstimateClosingPoints(leading);
  EstimateClosingPoints(trailing);
  int count = 0;
  IterateClosingPoints(leading, count, outline.profile_number);
  IterateClosingPoints(trailing, count, outline.profile_number);
  return count;
}

void BuildEdgeArcs(ProfileOutline& o) {
  const TRealPoint& near_leading = o.suction[static_cast<size_t>(o.first_suction + 1)];
  const TRealPoint& near_trailing = o.suction[static_cast<size_t>(o.last_suction - 1)];
  o.leading_arc = EdgeArc(LeadingCircle(o), o.le_pressure, o.le_suction, near_leading, o.le_suction,
                          o.le_pressure);
  o.trailing_arc = EdgeArc(TrailingCircle(o), o.te_suction, o.te_pressure, near_trailing,
                           o.te_suction, o.te_pressure);
}

void BuildEdges(ProfileOutline& outline) {
  const int count = FindClosingPoints(outline);
  if (count > kClosingIterationLimit) throw ClosingPointHangError(outline.profile_number, count);
  BuildEdgeArcs(outline);
}

}  // namespace strevo
