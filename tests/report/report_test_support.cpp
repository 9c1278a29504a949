/*
 * Builds inputs and reference measurements for the report tests. It supplies outlines taken from
 * the real draw pass, outlines laid by hand on circular arcs with edge arcs built as the pass
 * builds them, and dense polygons sampled from a closed section's cubic pieces and arcs. It also
 * provides brute-force distance and even-odd inside tests on those polygons. The medial-axis and
 * figures tests compare the report's results against these polygons.
 */
#include "report_test_support.h"

#include <algorithm>
#include <cmath>

#include "geometry/draw_pass.h"
#include "geometry/edge_construction.h"
#include "geometry/point_distance.h"

namespace strevo::testing {

namespace {

struct KeepingSink : OutlineSink {
  std::vector<ProfileOutline> outlines;
  // Clearing at the start of each pass leaves the sink holding only the latest pass's outlines.
  void BeginPass(int, int) override { outlines.clear(); }
  void AddProfile(const ProfileOutline& outline) override { outlines.push_back(outline); }
  void EndPass(bool) override {}
};

TRealPoint OnCircle(const TRealPoint& c, long double r, long double angle) {
  return {c.x + r * std::cos(angle), c.y + r * std::sin(angle)};
}

// Angles step over points + 1 intervals and leave out both ends. For 3 points from 0 to 1 radian,
// the angles are 0.25, 0.5 and 0.75, so the closing points are not in the list.
std::vector<TRealPoint> ArcPoints(const TRealPoint& c, long double r, long double from,
                                  long double to, int points) {
  std::vector<TRealPoint> side;
  for (int k = 1; k <= points; ++k)
    side.push_back(OnCircle(c, r, from + (to - from) * k / (points + 1)));
  return side;
}

}  // namespace

std::vector<ProfileOutline> DrawnOutlines(WindowState& state) {
  KeepingSink sink;
  RecordingReporter log;
  DrawProfiles(state, log, {&sink});
  return sink.outlines;
}

ProfileOutline ArcSidedOutline(const ArcSides& a) {
  ProfileOutline o;
  o.profile_number = a.profile_number;
  o.suction = ArcPoints(a.suction_centre, a.suction_radius, a.suction_from, a.suction_to, a.points);
  o.pressure =
      ArcPoints(a.pressure_centre, a.pressure_radius, a.pressure_from, a.pressure_to, a.points);
  o.first_suction = o.first_pressure = 0;
  // The kept ranges are indices 0 to points - 1, which is the whole side.
  o.last_suction = o.last_pressure = a.points - 1;
  o.le_suction = OnCircle(a.suction_centre, a.suction_radius, a.suction_from);
  o.te_suction = OnCircle(a.suction_centre, a.suction_radius, a.suction_to);
  o.le_pressure = OnCircle(a.pressure_centre, a.pressure_radius, a.pressure_from);
  o.te_pressure = OnCircle(a.pressure_centre, a.pressure_radius, a.pressure_to);
  o.leading_centre = a.leading_centre;
  o.trailing_centre = a.trailing_centre;
  o.leading_radius = a.leading_radius;
  o.trailing_radius = a.trailing_radius;
  // Called last, once every centre, radius and closing point has been set.
  BuildEdgeArcs(o);
  return o;
}

ProfileOutline LensOutline(int profile_number, int points) {
  const long double rho = 50, d = 45, r = 1;
  // An edge circle of radius 1 inside an arc of radius 50 has its centre 49 from the arc's centre.
  // With d = 45, that gives xe = sqrt(49² - 45²) = sqrt(376), about 19.39.
  const long double xe = std::sqrt((rho - r) * (rho - r) - d * d);
  // Seen from an arc's centre, the edge centres lie at ±atan(xe / d) off its axis.
  const long double touch = std::atan2(xe, d);
  const long double up = std::acos(-1.0L) / 2;
  ArcSides a;
  a.profile_number = profile_number;
  a.points = points;
  a.suction_centre = {0, -d};
  a.pressure_centre = {0, d};
  a.suction_radius = a.pressure_radius = rho;
  // Both sides run from negative x to positive x: the suction side over the top of its lower
  // centre, and the pressure side under the bottom of its upper centre.
  a.suction_from = up + touch;
  a.suction_to = up - touch;
  a.pressure_from = -up - touch;
  a.pressure_to = -up + touch;
  a.leading_centre = {-xe, 0};
  a.trailing_centre = {xe, 0};
  a.leading_radius = a.trailing_radius = r;
  return ArcSidedOutline(a);
}

std::vector<TRealPoint> DenseSide(const std::vector<CubicPiece>& side, int per_piece) {
  std::vector<TRealPoint> line;
  for (const CubicPiece& piece : side) {
    // Each piece contributes t = k / per_piece for k below per_piece, so the shared end of
    // neighbouring pieces appears once. The final end is added after the loop, which needs a
    // non-empty side.
    for (int k = 0; k < per_piece; ++k) {
      line.push_back(CubicPoint(piece, static_cast<long double>(k) / per_piece));
    }
  }
  line.push_back(CubicPoint(side.back(), 1));
  return line;
}

std::vector<TRealPoint> DenseLoop(const ClosedSection& s, int per_piece, int per_arc) {
  std::vector<TRealPoint> loop = DenseSide(s.suction, per_piece);
  const auto arc = [&](const ArcPiece& a) {
    // Arc samples skip k = 0 and k = per_arc, so the arc's own end points are not added.
    for (int k = 1; k < per_arc; ++k) loop.push_back(ArcPoint(a, a.start + a.sweep * k / per_arc));
  };
  arc(s.trailing_arc);
  const std::vector<TRealPoint> pressure = DenseSide(s.pressure, per_piece);
  // The pressure side is reversed so the loop runs back from the trailing arc to the leading one.
  loop.insert(loop.end(), pressure.rbegin(), pressure.rend());
  arc(s.leading_arc);
  return loop;
}

long double DistanceToPolyline(const TRealPoint& p, const std::vector<TRealPoint>& line,
                               bool closed) {
  long double best = INFINITY;
  // A closed line adds the last-to-first segment, which the modulo below supplies.
  const std::size_t segments = closed ? line.size() : line.size() - 1;
  for (std::size_t i = 0; i < segments; ++i) {
    const TRealPoint& a = line[i];
    const TRealPoint& b = line[(i + 1) % line.size()];
    const long double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    // The projection is clamped to the segment, and a zero-length segment uses its start point.
    const long double t =
        len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0L, 1.0L) : 0;
    best = std::min(best, PointDistance(p, {a.x + t * dx, a.y + t * dy}));
  }
  return best;
}

bool InsidePolygon(const TRealPoint& p, const std::vector<TRealPoint>& loop) {
  bool inside = false;
  for (std::size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
    const TRealPoint& a = loop[i];
    const TRealPoint& b = loop[j];
    // Even-odd crossing rule along a ray to +x. The first test makes a.y and b.y differ, so the
    // division cannot be by zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
      inside = !inside;
    }
  }
  return inside;
}

}  // namespace strevo::testing
