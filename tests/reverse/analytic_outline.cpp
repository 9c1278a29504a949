/*
 * Builds a test section in closed form: a circular-arc mean line, a half-thickness law and their
 * envelope give exact side points, which AnalyticOutline gathers into a ProfileOutline. MeanFrame
 * supplies point, unit tangent and arc length at mean-line fraction u; HalfThickness supplies the
 * circle radius there; Place turns and shifts every result so the leading-edge centre lands on the
 * shape's origin. DenseSide and DistanceToPolyline let tests measure how far a rebuilt point lies
 * from the exact side.
 */
#include "analytic_outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/point_distance.h"

namespace strevo::testing {

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

// Half thickness along the mean line: the edge radii at the ends and a hump between.
long double HalfThickness(const AnalyticShape& s, long double u) {
  // The warped fraction w shifts the hump toward the leading edge; w is 0 at u = 0 and 1 at u = 1,
  // so the sine vanishes there and the ends give exactly the edge radii. With the defaults the
  // hump amplitude is 6 - (1.755 + 0.245) = 4 mm.
  const long double w = u + 0.6L * u * (1 - u);
  const long double hump = s.thickness / 2 - (s.le_radius * 0.65L + s.te_radius * 0.35L);
  return s.le_radius * (1 - u) + s.te_radius * u + hump * std::sin(kPi * w);
}

struct Frame {
  TRealPoint point, tangent;  // on the mean line, unit tangent
  long double length;         // of the mean line
};

Frame MeanFrame(const AnalyticShape& s, long double u) {
  if (s.camber == 0) return {{s.chord * u, 0}, {1, 0}, s.chord};
  // The chord spans the arc's ends, so at u = 0 the point is (-chord/2, 0) and at u = 1 (chord/2,
  // 0); Place later removes that offset.
  const long double radius = s.chord / (2 * std::sin(s.camber / 2));
  const long double phi = -s.camber / 2 + u * s.camber;
  return {{radius * std::sin(phi), radius * (std::cos(phi) - std::cos(s.camber / 2))},
          {std::cos(phi), -std::sin(phi)},
          radius * s.camber};
}

TRealPoint Place(const AnalyticShape& s, const TRealPoint& p) {
  const long double c = std::cos(s.stagger), sn = std::sin(s.stagger);
  const Frame start = MeanFrame(s, 0);
  const long double x = p.x - start.point.x, y = p.y - start.point.y;
  return {s.origin.x + x * c - y * sn, s.origin.y + x * sn + y * c};
}

}  // namespace

TRealPoint AnalyticSidePoint(const AnalyticShape& s, long double u, int side) {
  const long double h = 1e-6L;
  const Frame f = MeanFrame(s, u);
  // Central difference of the radius per unit u, divided by the mean-line length to give its rate
  // per millimetre along the line; u is proportional to arc length on both the straight and the
  // circular line.
  const long double slope =
      (HalfThickness(s, u + h) - HalfThickness(s, u - h)) / (2 * h) / f.length;
  const TRealPoint normal{-f.tangent.y, f.tangent.x};
  // The pressure side mirrors the suction side's formula exactly, so a straight
  // mean line gives sides that are exact mirror images.
  const long double along = -slope, across = std::sqrt(1 - slope * slope);
  const long double rho = HalfThickness(s, u);
  const long double ax = rho * along * f.tangent.x, ay = rho * along * f.tangent.y;
  const long double cx = rho * across * normal.x, cy = rho * across * normal.y;
  return Place(s, {f.point.x + ax + side * cx, f.point.y + ay + side * cy});
}

ProfileOutline AnalyticOutline(const AnalyticShape& s) {
  ProfileOutline o;
  o.profile_number = s.profile_number;
  o.section_height = s.height;
  o.leading_centre = Place(s, MeanFrame(s, 0).point);
  o.trailing_centre = Place(s, MeanFrame(s, 1).point);
  o.leading_radius = HalfThickness(s, 0);
  o.trailing_radius = HalfThickness(s, 1);
  for (int j = 0; j < s.points; ++j) {
    const long double w = 0.5L * (1 - std::cos(kPi * j / (s.points - 1)));
    // Cosine spacing crowds points toward both ends, and the 0.01 to 0.99 range keeps kept points
    // off the edge circles.
    const long double u = 0.01L + 0.98L * w;
    o.suction.push_back(AnalyticSidePoint(s, u, +1));
    o.pressure.push_back(AnalyticSidePoint(s, u, -1));
  }
  o.first_suction = o.first_pressure = 0;
  o.last_suction = o.last_pressure = s.points - 1;
  o.le_suction = AnalyticSidePoint(s, 0, +1);
  o.le_pressure = AnalyticSidePoint(s, 0, -1);
  o.te_suction = AnalyticSidePoint(s, 1, +1);
  o.te_pressure = AnalyticSidePoint(s, 1, -1);
  for (int k = 0; k < 2; ++k) {
    // Lead-in points at fractions 0.0005 and 0.001 from each end, both still on the exact
    // envelope.
    const long double t = 0.0005L * (k + 1);
    o.le_suction_lead[static_cast<size_t>(k)] = AnalyticSidePoint(s, t, +1);
    o.le_pressure_lead[static_cast<size_t>(k)] = AnalyticSidePoint(s, t, -1);
    o.te_suction_lead[static_cast<size_t>(k)] = AnalyticSidePoint(s, 1 - t, +1);
    o.te_pressure_lead[static_cast<size_t>(k)] = AnalyticSidePoint(s, 1 - t, -1);
  }
  return o;
}

std::vector<TRealPoint> DenseSide(const AnalyticShape& shape, int side, int samples) {
  std::vector<TRealPoint> curve;
  for (int i = 0; i <= samples; ++i) {
    curve.push_back(AnalyticSidePoint(shape, static_cast<long double>(i) / samples, side));
  }
  return curve;
}

long double DistanceToPolyline(const TRealPoint& p, const std::vector<TRealPoint>& curve) {
  long double best = INFINITY;
  for (size_t i = 0; i + 1 < curve.size(); ++i) {
    const TRealPoint& a = curve[i];
    const TRealPoint& b = curve[i + 1];
    const long double dx = b.x - a.x, dy = b.y - a.y;
    const long double len2 = dx * dx + dy * dy;
    // A zero-length segment measures to its start point; an empty or one-point curve leaves the
    // result at infinity.
    long double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0L, 1.0L);
    best = std::min(best, PointDistance(p, {a.x + t * dx, a.y + t * dy}));
  }
  return best;
}

}  // namespace strevo::testing
