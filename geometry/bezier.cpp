/*
 * Evaluates and fits Bezier segments whose last two control points may coincide; the evaluators
 * then treat the segment as the quadratic (P0, P1, P2). BezierPoint and BezierNormalLine choose
 * the Bernstein form through IsQuadratic. BezierThroughPoints solves for control points so the
 * curve passes four points at parameters 0, s, t and 1, and BezierByChordLength derives s and t
 * from the distances between those points.
 */
#include "geometry/bezier.h"

#include "geometry/bernstein.h"
#include "geometry/point_distance.h"

namespace strevo {

bool IsQuadratic(const TBezier& bez) {
  return PointDistance(bez.P2, bez.P3) < kDegenerateDistance;
}

TRealPoint BezierPoint(const TBezier& bez, long double t) {
  if (IsQuadratic(bez)) {
    return {QuadraticBernstein(bez.P0.x, bez.P1.x, bez.P2.x, t),
            QuadraticBernstein(bez.P0.y, bez.P1.y, bez.P2.y, t)};
  }
  return {CubicBernstein(bez.P0.x, bez.P1.x, bez.P2.x, bez.P3.x, t),
          CubicBernstein(bez.P0.y, bez.P1.y, bez.P2.y, bez.P3.y, t)};
}

TLine BezierNormalLine(const TBezier& bez, const TRealPoint& v, long double t) {
  TLine line;
  if (IsQuadratic(bez)) {
    line.a = QuadraticBernsteinDerivative(bez.P0.x, bez.P1.x, bez.P2.x, t);
    line.b = QuadraticBernsteinDerivative(bez.P0.y, bez.P1.y, bez.P2.y, t);
  } else {
    line.a = CubicBernsteinDerivative(bez.P0.x, bez.P1.x, bez.P2.x, bez.P3.x, t);
    line.b = CubicBernsteinDerivative(bez.P0.y, bez.P1.y, bez.P2.y, bez.P3.y, t);
  }
  // c places v on the line: a * v.x + b * v.y + c = 0. Since (a, b) is the tangent at t, the line
  // crosses the curve at right angles there.
  line.c = -(line.a * v.x + line.b * v.y);
  return line;
}

namespace {

// Middle control point of the quadratic from a to c that passes through b at s.
long double QuadraticMiddle(long double a, long double b, long double c, long double s) {
  // Solves (1-s)^2 a + 2s(1-s) M + s^2 c = b for M, so it needs 0 < s < 1; for example, s = 0.5
  // gives M = 2b - (a + c) / 2.
  return (b - (1 - s) * (1 - s) * a - s * s * c) / (2 * s * (1 - s));
}

}  // namespace

TBezier BezierThroughPoints(const TRealPoint& a, const TRealPoint& b, const TRealPoint& c,
                            const TRealPoint& d, long double s, long double t) {
  if (PointDistance(c, d) < kDegenerateDistance) {
    const TRealPoint m{QuadraticMiddle(a.x, b.x, c.x, s), QuadraticMiddle(a.y, b.y, c.y, s)};
    // P3 repeats c so that IsQuadratic recognises the segment later; t and d are not used on this
    // branch.
    return {a, m, c, c};
  }
  // Inner control points from B(s) = b and B(t) = c, solved by Cramer's rule.
  const long double a1 = 3 * s * (1 - s) * (1 - s), b1 = 3 * s * s * (1 - s);
  const long double a2 = 3 * t * (1 - t) * (1 - t), b2 = 3 * t * t * (1 - t);
  // e = 9st(1-s)(1-t)(s-t), which is nonzero whenever 0 < s < t < 1.
  const long double e = b1 * a2 - b2 * a1;
  const auto inner = [&](long double pa, long double pb, long double pc, long double pd,
                         long double& p1, long double& p2) {
    // r1 and r2 are b and c minus the share of the fixed end points at s and at t.
    const long double r1 = pb - (1 - s) * (1 - s) * (1 - s) * pa - s * s * s * pd;
    const long double r2 = pc - (1 - t) * (1 - t) * (1 - t) * pa - t * t * t * pd;
    p1 = (b1 * r2 - b2 * r1) / e;
    p2 = (r1 * a2 - r2 * a1) / e;
  };
  TBezier bez{a, {}, {}, d};
  inner(a.x, b.x, c.x, d.x, bez.P1.x, bez.P2.x);
  inner(a.y, b.y, c.y, d.y, bez.P1.y, bez.P2.y);
  return bez;
}

TBezier BezierByChordLength(const TRealPoint& a, const TRealPoint& b, const TRealPoint& c,
                            const TRealPoint& d) {
  const long double l1 = PointDistance(a, b);
  const long double l2 = PointDistance(b, c);
  const long double l3 = PointDistance(c, d);
  const long double l = l1 + l2 + l3;
  // s and t are the fractions of the polyline length at b and at c, e.g. 1/3 and 2/3 for four
  // evenly spaced collinear points. When d repeats c, l3 = 0 and t becomes 1, but the quadratic
  // branch uses s alone.
  return BezierThroughPoints(a, b, c, d, l1 / l, l1 / l + l2 / l);
}

}  // namespace strevo
