// Area, centroid, second moments and perimeter of closed sections whose
// figures are known in closed form.
#include "report/section_moments.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace strevo {
namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

TRealPoint Along(const TRealPoint& a, const TRealPoint& b, long double t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// A straight piece whose parameter runs unevenly along it (control points at
// 0, 0.1, 0.7 and 1 of the way): the integrals must not depend on that.
CubicPiece Straight(const TRealPoint& a, const TRealPoint& b) {
  return {{a, Along(a, b, 0.1L), Along(a, b, 0.7L), b}};
}

// An arc that adds nothing: the loop of a polygon has no edge arcs.
ArcPiece NoArc() {
  return {};
}

TRealPoint Turned(const TRealPoint& p, long double angle, const TRealPoint& shift) {
  const long double c = std::cos(angle), s = std::sin(angle);
  return {p.x * c - p.y * s + shift.x, p.x * s + p.y * c + shift.y};
}

// The loop walks suction, trailing arc, pressure backwards, leading arc: a
// rectangle w x h turned by `angle` is the suction side along its bottom and
// right edges and the pressure side along its left and top edges.
ClosedSection Rectangle(long double w, long double h, long double angle, const TRealPoint& shift) {
  const auto corner = [&](long double x, long double y) { return Turned({x, y}, angle, shift); };
  ClosedSection s;
  s.suction = {Straight(corner(0, 0), corner(w, 0)), Straight(corner(w, 0), corner(w, h))};
  s.pressure = {Straight(corner(0, 0), corner(0, h)), Straight(corner(0, h), corner(w, h))};
  s.trailing_arc = s.leading_arc = NoArc();
  s.leading_arc.centre = corner(0, 0);
  return s;
}

TEST(SectionMoments, CircleOfTwoEdgeArcsInEitherSense) {
  const TRealPoint c{5, -2};
  const long double r = 3;
  for (const int turn : {1, -1}) {
    ClosedSection s;
    s.trailing_arc = {c, r, -kPi / 2 * turn, kPi * turn};
    s.leading_arc = {c, r, kPi / 2 * turn, kPi * turn};
    s.turn = turn;
    const SectionMeasures m = MeasureSection(s);
    const long double polar = kPi * r * r * r * r / 4;
    EXPECT_NEAR(m.moments.area, kPi * r * r, 1e-15) << turn;
    EXPECT_NEAR(m.moments.centroid.x, c.x, 1e-15);
    EXPECT_NEAR(m.moments.centroid.y, c.y, 1e-15);
    EXPECT_NEAR(m.moments.ixx, polar, 1e-13);
    EXPECT_NEAR(m.moments.iyy, polar, 1e-13);
    EXPECT_NEAR(m.moments.ixy, 0, 1e-13);
    EXPECT_NEAR(m.perimeter, 2 * kPi * r, 1e-15);
  }
}

// Turning the rectangle turns its principal axis with it; the angle is kept
// in (-90, 90].
TEST(SectionMoments, TurnedRectangleFromStraightPieces) {
  const long double w = 8, h = 2;
  const struct {
    long double angle_deg, principal_deg;
  } cases[] = {{0, 0}, {30, 30}, {-50, -50}, {90, 90}, {120, -60}, {200, 20}};
  for (const auto& c : cases) {
    const long double a = c.angle_deg * kPi / 180;
    ClosedSection s = Rectangle(w, h, a, {100, -40});
    s.turn = 1;
    const SectionMeasures m = MeasureSection(s);
    const TRealPoint centre = Turned({w / 2, h / 2}, a, {100, -40});
    const long double iu = w * h * h * h / 12, iv = h * w * w * w / 12;  // about the w and h axes
    const long double ca = std::cos(a), sa = std::sin(a);
    EXPECT_NEAR(m.moments.area, w * h, 1e-13) << c.angle_deg;
    EXPECT_NEAR(m.moments.centroid.x, centre.x, 1e-13);
    EXPECT_NEAR(m.moments.centroid.y, centre.y, 1e-13);
    EXPECT_NEAR(m.moments.ixx, iu * ca * ca + iv * sa * sa, 1e-10);
    EXPECT_NEAR(m.moments.iyy, iu * sa * sa + iv * ca * ca, 1e-10);
    EXPECT_NEAR(m.moments.ixy, (iv - iu) * sa * ca, 1e-10);
    EXPECT_NEAR(PrincipalAxisAngle(m.moments) * 180 / kPi, c.principal_deg, 1e-12);
    EXPECT_NEAR(m.perimeter, 2 * (w + h), 1e-13);
  }
}

// A half disc: a semicircular edge arc closed by a straight suction piece;
// arcs and pieces add up in one loop.
TEST(SectionMoments, HalfDiscOfArcAndPiece) {
  const long double r = 2.5;
  ClosedSection s;
  s.suction = {Straight({-r, 0}, {r, 0})};
  s.trailing_arc = {{0, 0}, r, 0, kPi};
  s.leading_arc = {{0, 0}, r, kPi, 0};
  const SectionMeasures m = MeasureSection(s);
  EXPECT_NEAR(m.moments.area, kPi * r * r / 2, 1e-15);
  EXPECT_NEAR(m.moments.centroid.x, 0, 1e-15);
  EXPECT_NEAR(m.moments.centroid.y, 4 * r / (3 * kPi), 1e-15);
  EXPECT_NEAR(m.moments.ixx, (kPi / 8 - 8 / (9 * kPi)) * r * r * r * r, 1e-14);
  EXPECT_NEAR(m.moments.iyy, kPi * r * r * r * r / 8, 1e-14);
  EXPECT_NEAR(m.perimeter, kPi * r + 2 * r, 1e-15);
}

// A strongly curved cubic closed by a straight piece: its figures against a
// polygon of a million points.
TEST(SectionMoments, CurvedPieceAgainstDensePolygon) {
  const CubicPiece arch{{{{0, 0}, {-2, 9}, {14, 12}, {10, 0}}}};
  ClosedSection s;
  s.suction = {Straight({0, 0}, {10, 0})};
  s.pressure = {arch};
  s.leading_arc.centre = {0, 0};
  s.turn = 1;
  const SectionMeasures m = MeasureSection(s);

  const int n = 1000000;
  long double area = 0, sx = 0, sy = 0, length = 10;
  TRealPoint last = CubicPoint(arch, 1);
  for (int k = n - 1; k >= 0; --k) {
    const TRealPoint p = CubicPoint(arch, static_cast<long double>(k) / n);
    const long double cross = last.x * p.y - p.x * last.y;
    area += cross / 2;
    sx += (last.x + p.x) * cross / 6;
    sy += (last.y + p.y) * cross / 6;
    length += std::hypot(p.x - last.x, p.y - last.y);
    last = p;
  }
  // The polygon's errors shrink with the square of the spacing, far below these bounds.
  EXPECT_NEAR(m.moments.area, area, 1e-8 * area);
  EXPECT_NEAR(m.moments.centroid.x, sx / area, 1e-8);
  EXPECT_NEAR(m.moments.centroid.y, sy / area, 1e-8);
  EXPECT_NEAR(m.perimeter, length, 1e-9 * length);
}

}  // namespace
}  // namespace strevo
