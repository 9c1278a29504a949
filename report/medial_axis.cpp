#include "report/medial_axis.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "report/brent_minimum.h"

namespace strevo {

namespace {

constexpr long double kInfinite = std::numeric_limits<long double>::infinity();

// Samples of the suction side in the search for the largest circle.
constexpr int kSuctionSamples = 32;
// Pressure knots tried first for each circle.
constexpr int kPressureSamples = 32;

TRealPoint PointOn(const std::vector<CubicPiece>& side, long double s, TRealPoint* tangent) {
  const auto last = static_cast<long double>(side.size() - 1);
  const long double index = std::clamp(std::floor(s), 0.0L, last);
  const CubicPiece& piece = side[static_cast<std::size_t>(index)];
  const long double t = std::clamp(s - index, 0.0L, 1.0L);
  if (tangent) *tangent = CubicTangent(piece, t);
  return CubicPoint(piece, t);
}

// A circle tangent to the suction side at q, its centre on the inward unit normal n.
struct Touch {
  TRealPoint q, n;
  // Radius of the circle tangent at q through f: it contains f exactly when its
  // radius exceeds this; points behind the tangent never enter it.
  long double RadiusThrough(const TRealPoint& f) const {
    const long double dx = f.x - q.x, dy = f.y - q.y;
    const long double ahead = n.x * dx + n.y * dy;
    if (!(ahead > 0)) return kInfinite;
    return (dx * dx + dy * dy) / (2 * ahead);
  }
};

TRealPoint Knot(const std::vector<CubicPiece>& side, std::size_t k) {
  return k < side.size() ? side[k].p[0] : side.back().p[3];
}

// The pressure point that bounds the circle tangent at the suction point: the
// least radius over the pressure side. A coarse scan of the knots finds the
// stretch, a walk over the knots its best knot, and Brent's method on the two
// pieces beside it the point itself.
long double PressureContact(const std::vector<CubicPiece>& pressure, const Touch& touch,
                            TRealPoint& contact) {
  const std::size_t knots = pressure.size() + 1;
  const std::size_t stride = std::max<std::size_t>(1, knots / kPressureSamples);
  const auto knot_radius = [&](std::size_t k) { return touch.RadiusThrough(Knot(pressure, k)); };
  std::size_t best = 0;
  long double best_radius = knot_radius(0);
  for (std::size_t k = stride; k < knots; k += stride) {
    const long double r = knot_radius(k);
    if (r < best_radius) best = k, best_radius = r;
  }
  if (const long double r = knot_radius(knots - 1); r < best_radius) {
    best = knots - 1, best_radius = r;
  }
  while (best > 0 && knot_radius(best - 1) < best_radius) best_radius = knot_radius(--best);
  while (best + 1 < knots && knot_radius(best + 1) < best_radius) {
    best_radius = knot_radius(++best);
  }
  contact = Knot(pressure, best);
  for (std::size_t piece = best > 0 ? best - 1 : 0; piece <= best && piece < pressure.size();
       ++piece) {
    const CubicPolynomial curve(pressure[piece]);
    const auto radius = [&](long double t) { return touch.RadiusThrough(curve.Point(t)); };
    long double least = kInfinite;
    const long double t = BrentMinimum(radius, 0, 1, 1e-10L, least);
    if (least < best_radius) {
      best_radius = least;
      contact = curve.Point(t);
    }
  }
  return best_radius;
}

}  // namespace

InscribedCircle InscribedCircleAt(const ClosedSection& section, long double s) {
  TRealPoint tangent;
  const TRealPoint q = PointOn(section.suction, s, &tangent);
  const long double length = std::hypot(tangent.x, tangent.y);
  // The inside lies to the left of the suction side when the loop turns counter-clockwise.
  const TRealPoint n{-section.turn * tangent.y / length, section.turn * tangent.x / length};
  InscribedCircle circle;
  circle.s = s;
  circle.suction_touch = q;
  circle.radius = PressureContact(section.pressure, Touch{q, n}, circle.pressure_touch);
  circle.centre = {q.x + circle.radius * n.x, q.y + circle.radius * n.y};
  return circle;
}

InscribedCircle LargestInscribedCircle(const ClosedSection& section) {
  const auto pieces = static_cast<long double>(section.suction.size());
  const int samples = std::min<int>(kSuctionSamples, static_cast<int>(section.suction.size()));
  const auto at = [&](int k) { return pieces * k / samples; };
  int best = 0;
  long double best_radius = -1;
  for (int k = 0; k <= samples; ++k) {
    const long double r = InscribedCircleAt(section, at(k)).radius;
    if (std::isfinite(r) && r > best_radius) best = k, best_radius = r;
  }
  const auto negative_radius = [&](long double s) {
    const long double r = InscribedCircleAt(section, s).radius;
    return std::isfinite(r) ? -r : kInfinite;
  };
  long double least = 0;
  const long double s = BrentMinimum(negative_radius, at(std::max(best - 1, 0)),
                                     at(std::min(best + 1, samples)), 1e-9L, least);
  const InscribedCircle refined = InscribedCircleAt(section, s);
  return refined.radius >= best_radius ? refined : InscribedCircleAt(section, at(best));
}

}  // namespace strevo
