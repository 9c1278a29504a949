#pragma once

#include <array>
#include <vector>

#include "geometry/profile_outline.h"
#include "geometry/real_point.h"
#include "geometry/side_bezier.h"

namespace strevo {

// A cubic Bézier curve over the whole parameter range 0..1.
struct CubicPiece {
  std::array<TRealPoint, 4> p;
};

TRealPoint CubicPoint(const CubicPiece& piece, long double t);
// First derivative with respect to t.
TRealPoint CubicTangent(const CubicPiece& piece, long double t);

// The same cubic in powers of t, for evaluating it many times.
struct CubicPolynomial {
  explicit CubicPolynomial(const CubicPiece& piece);
  TRealPoint Point(long double t) const {
    return {((a[3].x * t + a[2].x) * t + a[1].x) * t + a[0].x,
            ((a[3].y * t + a[2].y) * t + a[1].y) * t + a[0].y};
  }
  TRealPoint Tangent(long double t) const {
    return {(3 * a[3].x * t + 2 * a[2].x) * t + a[1].x, (3 * a[3].y * t + 2 * a[2].y) * t + a[1].y};
  }
  std::array<TRealPoint, 4> a;  // coefficients of 1, t, t², t³
};

// The part of a side interval's local Bézier that the interval runs over,
// re-parametrised to 0..1 (a quadratic local Bézier is raised to a cubic).
CubicPiece IntervalPiece(const SideInterval& interval);

// An arc of a circle from angle `start` turning by `sweep` (radians,
// counter-clockwise when positive).
struct ArcPiece {
  TRealPoint centre;
  long double radius = 0;
  long double start = 0;
  long double sweep = 0;
};

TRealPoint ArcPoint(const ArcPiece& arc, long double angle);
// Unit tangent at `angle` in the direction the arc runs.
TRealPoint ArcTangent(const ArcPiece& arc, long double angle);

// The closed outline of a profile as curves: the suction side from LEs to TEs
// and the pressure side from LEp to TEp along the drawing's local Béziers, the
// trailing-edge arc from TEs to TEp and the leading-edge arc from LEp to LEs.
// Walking suction, trailing arc, pressure backwards, leading arc closes the loop.
struct ClosedSection {
  int profile_number = 0;
  std::vector<CubicPiece> suction;
  std::vector<CubicPiece> pressure;
  ArcPiece trailing_arc;
  ArcPiece leading_arc;
  // +1 when that loop runs counter-clockwise (the inside lies left of the
  // suction side as it runs), -1 otherwise.
  int turn = 1;
};

ClosedSection BuildClosedSection(const ProfileOutline& outline);

}  // namespace strevo
