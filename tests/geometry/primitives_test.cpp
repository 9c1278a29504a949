/*
 * Tests the geometric primitives: Bézier evaluation and construction, edge circle helpers, polar
 * angles, the global coordinate transform and the chord station midpoint. Each test builds small
 * inputs whose answer is known exactly or by hand, then compares either exactly or against the
 * Bernstein helpers. Tolerances come from Bits, so they grow with the size of the numbers
 * involved.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <numbers>

#include "geometry/bernstein.h"
#include "geometry/bezier.h"
#include "geometry/chord_station.h"
#include "geometry/edge_circle.h"
#include "geometry/global_system.h"
#include "geometry/point_distance.h"

namespace strevo {
namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

// A few units in the last place of extended precision, relative to `scale`.
long double Bits(long double scale, int units = 8) {
  // Scaled epsilon: Bits(10) with the default 8 units gives 80 * LDBL_EPSILON.
  return units * LDBL_EPSILON * scale;
}

TEST(Bezier, EndsAreTheFirstAndLastControlPoint) {
  // The ends are compared exactly, not within a tolerance, so the evaluation must return the end
  // control points without rounding.
  const TBezier cubic{{1, 2}, {3, 5}, {6, 4}, {8, 1}};
  EXPECT_EQ(BezierPoint(cubic, 0), cubic.P0);
  EXPECT_EQ(BezierPoint(cubic, 1), cubic.P3);
  const TBezier quadratic{{1, 2}, {3, 5}, {6, 4}, {6, 4}};
  EXPECT_EQ(BezierPoint(quadratic, 1), quadratic.P2);
}

TEST(Bezier, QuadraticWhenTheLastTwoPointsLieCloserThanTheThreshold) {
  // Only near the origin can two distinct points lie this close.
  const TRealPoint p0{0, 0}, p1{1e-20L, 3e-20L}, p2{4e-20L, 0};
  // Whether each gap counts as degenerate is worked out from kDegenerateDistance rather than
  // assumed. In the quadratic branch the y value comes from the first three control points only;
  // otherwise it also comes from P3.y = 0.
  for (const long double gap : {1e-21L, 1e-19L}) {
    const TBezier bez{p0, p1, p2, {p2.x + gap, 0}};
    const bool quadratic = gap < kDegenerateDistance;
    EXPECT_EQ(IsQuadratic(bez), quadratic) << gap;
    const long double t = 0.3L;
    const long double expected_y = quadratic ? QuadraticBernstein(p0.y, p1.y, p2.y, t)
                                             : CubicBernstein(p0.y, p1.y, p2.y, 0, t);
    EXPECT_EQ(BezierPoint(bez, t).y, expected_y) << gap;
    const long double expected_slope = quadratic ? QuadraticBernsteinDerivative(p0.y, p1.y, p2.y, t)
                                                 : CubicBernsteinDerivative(p0.y, p1.y, p2.y, 0, t);
    // The b coefficient of the normal line equals dy/dt, the same value BezierNormalLine is
    // checked against in the test further down.
    EXPECT_EQ(BezierNormalLine(bez, p0, t).b, expected_slope) << gap;
  }
}

TEST(Bezier, InterpolationPassesThroughTheInnerPointsAtTheirParameters) {
  const struct {
    TRealPoint a, b, c, d;
    long double s, t;
  } cases[] = {
      {{0, 0}, {1, 2}, {3, 2.5L}, {5, 0}, 0.2L, 0.7L},
      {{-40, 7}, {-38.5L, 9.25L}, {-35, 10}, {-30, 10.5L}, 1.0L / 3, 2.0L / 3},
      {{1000, 1000}, {1001, 1000.1L}, {1003, 1000.15L}, {1006, 1000.1L}, 0.05L, 0.95L},
  };
  for (const auto& c : cases) {
    const TBezier bez = BezierThroughPoints(c.a, c.b, c.c, c.d, c.s, c.t);
    EXPECT_EQ(bez.P0, c.a);
    EXPECT_EQ(bez.P3, c.d);
    // The inner control points grow as 1/(s(1-s)) when s nears an end.
    const long double scale = std::fabs(c.a.x) + 100 / (c.s * (1 - c.t));
    EXPECT_NEAR(BezierPoint(bez, c.s).x, c.b.x, Bits(scale));
    EXPECT_NEAR(BezierPoint(bez, c.s).y, c.b.y, Bits(scale));
    EXPECT_NEAR(BezierPoint(bez, c.t).x, c.c.x, Bits(scale));
    EXPECT_NEAR(BezierPoint(bez, c.t).y, c.c.y, Bits(scale));
  }
}

TEST(Bezier, ChordLengthWithTheThirdPointRepeatedIsTheQuadraticThroughThree) {
  const TRealPoint a{0, 0}, b{2, 3}, c{7, 4};
  const TBezier bez = BezierByChordLength(a, b, c, c);
  EXPECT_TRUE(IsQuadratic(bez));
  EXPECT_EQ(bez.P0, a);
  EXPECT_EQ(bez.P2, c);
  EXPECT_EQ(bez.P3, c);
  // Chord-length parameter of b: |ab| = √13 ≈ 3.606 and |bc| = √26 ≈ 5.099, so s ≈ 0.414.
  const long double s = PointDistance(a, b) / (PointDistance(a, b) + PointDistance(b, c));
  EXPECT_NEAR(BezierPoint(bez, s).x, b.x, Bits(10));
  EXPECT_NEAR(BezierPoint(bez, s).y, b.y, Bits(10));
  // Equally spaced on a line: the middle control point is the middle point.
  const TBezier straight = BezierByChordLength({1, 1}, {2, 2}, {3, 3}, {3, 3});
  // Exact equality is required here, so on evenly spaced collinear points the construction must
  // land on (2, 2) without rounding.
  EXPECT_EQ(straight.P1, (TRealPoint{2, 2}));
}

TEST(Bezier, NormalLinePassesThroughItsPointSquareToTheTangent) {
  const TBezier bez{{0, 0}, {1, 2}, {3, 3}, {4, 1}};
  const TRealPoint v = BezierPoint(bez, 0.4L);
  const TLine line = BezierNormalLine(bez, v, 0.4L);
  // The line a·x + b·y + c = 0 holds at v. Its (a, b) is the tangent (dx/dt, dy/dt), so the line
  // is square to the curve there.
  EXPECT_NEAR(line.a * v.x + line.b * v.y + line.c, 0, Bits(10));
  EXPECT_EQ(line.a, CubicBernsteinDerivative(0, 1, 3, 4, 0.4L));
  EXPECT_EQ(line.b, CubicBernsteinDerivative(0, 2, 3, 1, 0.4L));
}

TEST(EdgeCircle, PointTowardADirectionLiesOnTheCircle) {
  const TEdgeCircle circle{{3, -2}, 1.5L};
  // Only the direction of (0, -7) matters: it points straight down, so the point is 1.5 below the
  // centre (3, -2).
  const TRealPoint p = CirclePointToward(circle, 0, -7);
  EXPECT_EQ(p, (TRealPoint{3, -3.5L}));
  const TRealPoint q = CirclePointToward(circle, 1, 1);
  EXPECT_NEAR(PointDistance(q, circle.centre), 1.5L, Bits(2));
  // Direction (1, 1) is at 45°, so the point is shifted equally in x and y from the centre.
  EXPECT_NEAR(q.x - 3, q.y + 2, Bits(2));
}

TEST(EdgeCircle, ClosingPointsStartAtTheTangentPointsOfBothSegments) {
  // Both sides leave the unit circle heading along +x, one above and one below.
  const TEdgeCircle circle{{0, 0}, 1};
  // Each side starts at (0, ±1.5) heading along +x. The radius square to that heading meets the
  // unit circle at (0, 1) and (0, -1).
  const TBezier suction{{0, 1.5L}, {1, 1.5L}, {2, 1.6L}, {3, 1.8L}};
  const TBezier pressure{{0, -1.5L}, {1, -1.5L}, {2, -1.4L}, {3, -1.3L}};
  TRealPoint j1, j2;
  EdgeClosingPoints(circle, suction, pressure, j1, j2);
  EXPECT_EQ(j1, (TRealPoint{0, 1}));
  EXPECT_EQ(j2, (TRealPoint{0, -1}));
  // The sides the other way round still find their own tangent points.
  TRealPoint k1, k2;
  EdgeClosingPoints(circle, pressure, suction, k1, k2);
  EXPECT_EQ(k1, (TRealPoint{0, -1}));
  EXPECT_EQ(k2, (TRealPoint{0, 1}));
}

TEST(EdgeCircle, SetClosingPointsMoveHalfwayAndStayOnTheCircle) {
  const TEdgeCircle circle{{10, 20}, 0.7L};
  const TBezier suction{{10, 21}, {11, 21}, {12, 21.1L}, {13, 21.3L}};
  const TBezier pressure{{10, 19}, {11, 19}, {12, 19.1L}, {13, 19.3L}};
  // The starting points lie at 0° and 180°, and the tangent candidates at 90° and 270°. Moving
  // halfway gives 45° and 225°, that is ±0.7/√2 ≈ ±0.495 from the centre on both axes.
  TRealPoint j1{10.7L, 20}, j2{9.3L, 20};  // a quarter turn from the candidates
  EdgeClosingPoints(circle, suction, pressure, j1, j2);
  for (const TRealPoint& j : {j1, j2}) {
    EXPECT_NEAR(PointDistance(j, circle.centre), circle.radius, Bits(20));
  }
  const long double diagonal = 0.7L / std::sqrt(2.0L);
  EXPECT_NEAR(j1.x, 10 + diagonal, Bits(20));
  EXPECT_NEAR(j1.y, 20 + diagonal, Bits(20));
  EXPECT_NEAR(j2.x, 10 - diagonal, Bits(20));
  EXPECT_NEAR(j2.y, 20 - diagonal, Bits(20));
}

TEST(EdgeCircle, PolarAngleRunsFromZeroToTwoPiAndToleratesRounding) {
  const TEdgeCircle circle{{1, 1}, 2};
  const struct {
    TRealPoint q;
    long double angle;
  } cases[] = {
      {{3, 1}, 0},
      {{1, 3}, kPi / 2},
      {{-1, 1}, kPi},
      {{1, -1}, 3 * kPi / 2},
      // A hair outside the circle: the cosine would exceed 1 and -1.
      {{3 + 4 * LDBL_EPSILON, 1}, 0},
      {{-1 - 4 * LDBL_EPSILON, 1}, kPi},
  };
  // Angles are measured counterclockwise from +x about the circle's centre, so (1, 3) above the
  // centre (1, 1) gives π/2.
  for (const auto& c : cases) {
    EXPECT_NEAR(PolarAngle(circle, c.q), c.angle, Bits(10)) << c.q.x << " " << c.q.y;
  }
}

TEST(GlobalSystem, TurnsThenShifts) {
  GcsParameters gcs;
  gcs.angle = 90.0L / 180 * kPi;
  gcs.x0 = 10;
  TRealPoint p{1, 0};
  // The point is rotated by 90° and then shifted: (1, 0) turns to (0, 1) and moves to (10, 1).
  // Shifting first would have given (0, 11).
  RotateTranslatePoint(p, gcs);
  EXPECT_NEAR(p.x, 10, Bits(10));
  // The y tolerance is smaller because y is near 1 while x is near 10.
  EXPECT_NEAR(p.y, 1, Bits(1));
}

TEST(ChordStation, TakesTheFirstOfEquallyNearSuctionPoints) {
  ProfileOutline o;
  o.leading_centre = {0, 0};
  o.trailing_centre = {10, 0};
  // Suction points 1 and 2 lie equally far from the chord normal at x = 5.
  o.suction = {{1, 1}, {4, 2}, {6, 2}, {9, 1}};
  o.pressure = {{1, -1}, {4, -1}, {6, -1}, {9, -1}};
  o.first_suction = o.first_pressure = 0;
  o.last_suction = o.last_pressure = 3;
  // The chord from (0, 0) to (10, 0) puts station 0.5 at x = 5. The midpoint keeps the chosen
  // suction point's x and lies halfway in y between 2 and -1.
  const TRealPoint m = ChordStationMidpoint(o, 0.5L);
  EXPECT_EQ(m, (TRealPoint{4, 0.5L}));
  // Outside the kept range nothing is chosen.
  o.first_suction = 2;
  EXPECT_EQ(ChordStationMidpoint(o, 0.5L), (TRealPoint{6, 0.5L}));
}

}  // namespace
}  // namespace strevo
