#include "geometry/edge_circle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace strevo {

TRealPoint CirclePointToward(const TEdgeCircle& circle, long double dx, long double dy) {
  const long double k = circle.radius / std::sqrt(dx * dx + dy * dy);
  return {circle.centre.x + dx * k, circle.centre.y + dy * k};
}

namespace {

// Squared distances below this from the origin mean a closing point not yet set.
constexpr long double kUnsetClosingPoints = 1e-8L;

long double Length(const TRealPoint& v) {
  return std::sqrt(v.x * v.x + v.y * v.y);
}

// The old closing point moved halfway towards the candidate, put back on the circle.
TRealPoint Relax(const TEdgeCircle& circle, const TRealPoint& old, const TRealPoint& candidate) {
  return CirclePointToward(circle, (old.x + candidate.x) / 2 - circle.centre.x,
                           (old.y + candidate.y) / 2 - circle.centre.y);
}

}  // namespace

void EdgeClosingPoints(const TEdgeCircle& circle, const TBezier& suction, const TBezier& pressure,
                       TRealPoint& j1, TRealPoint& j2) {
  const TRealPoint& p0 = suction.P0;
  const TRealPoint& p1 = suction.P1;
  const TRealPoint& q0 = pressure.P0;
  const TRealPoint& q1 = pressure.P1;
  // Start tangents turned by +90 degrees.
  const TRealPoint n1{p0.y - p1.y, p1.x - p0.x};
  const TRealPoint n2{q0.y - q1.y, q1.x - q0.x};
  // Bisector line b.X + c = 0 through the midpoint of both start points; the
  // side of it on which the suction start lies decides where the normals point.
  const long double len1 = Length(n1), len2 = Length(n2);
  const TRealPoint b{n1.x / len1 + n2.x / len2, n1.y / len1 + n2.y / len2};
  const long double c = -(b.x * (p0.x + q0.x) + b.y * (p0.y + q0.y)) / 2;
  const long double v = b.x * p0.x + b.y * p0.y + c;
  const TRealPoint k1 = CirclePointToward(circle, v * n1.x, v * n1.y);
  const TRealPoint k2 = CirclePointToward(circle, -v * n2.x, -v * n2.y);
  if (j1.x * j1.x + j1.y * j1.y + j2.x * j2.x + j2.y * j2.y < kUnsetClosingPoints) {
    j1 = k1;
    j2 = k2;
    return;
  }
  j1 = Relax(circle, j1, k1);
  j2 = Relax(circle, j2, k2);
}

long double PolarAngle(const TEdgeCircle& circle, const TRealPoint& q) {
  // Rounding may put the cosine of a point on the circle a hair beyond +-1.
  const long double cosine = std::clamp((q.x - circle.centre.x) / circle.radius, -1.0L, 1.0L);
  const long double angle = std::acos(cosine);
  return q.y < circle.centre.y ? 2 * std::numbers::pi_v<long double> - angle : angle;
}

}  // namespace strevo
