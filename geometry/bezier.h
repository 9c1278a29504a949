#pragma once

#include "geometry/real_point.h"

namespace strevo {

// One curve segment by its four control points. When P2 and P3 lie closer than
// kDegenerateDistance the segment is the quadratic (P0, P1, P2) and P3 is ignored.
struct TBezier {
  TRealPoint P0, P1, P2, P3;
};

// The line a*x + b*y + c = 0 (not normalised).
struct TLine {
  long double a = 0, b = 0, c = 0;
};

inline constexpr long double kDegenerateDistance = 1e-20L;

// True when the segment is a quadratic (P2 and P3 coincide).
bool IsQuadratic(const TBezier& bez);

TRealPoint BezierPoint(const TBezier& bez, long double t);

// The line through v whose normal is the segment's tangent at t.
TLine BezierNormalLine(const TBezier& bez, const TRealPoint& v, long double t);

// The segment through a (at 0), b (at s), c (at t) and d (at 1), 0 < s < t < 1;
// the quadratic through a, b, c, returned as (a, M, c, c), when d repeats c.
TBezier BezierThroughPoints(const TRealPoint& a, const TRealPoint& b, const TRealPoint& c,
                            const TRealPoint& d, long double s, long double t);

// The segment through four consecutive points, parameters by chord length.
TBezier BezierByChordLength(const TRealPoint& a, const TRealPoint& b, const TRealPoint& c,
                            const TRealPoint& d);

}  // namespace strevo
