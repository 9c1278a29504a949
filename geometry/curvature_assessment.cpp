#include "geometry/curvature_assessment.h"

#include <cmath>
#include <string>

#include "geometry/bernstein.h"
#include "geometry/bezier.h"
#include "geometry/geometry_errors.h"
#include "geometry/point_distance.h"

namespace strevo {

namespace {

// The local cubic through a kept point and the parameter at which it passes it.
struct LocalCubic {
  TBezier bezier;
  long double t = 0;
};

struct SideView {
  const std::vector<TRealPoint>& x;
  const std::vector<int>& rows;
  int first, last;
  TRealPoint leading_closing, trailing_closing;
  ProfileSide side;
};

CommandError CoincidentPointsError(int profile, ProfileSide side, int row) {
  const bool suction = side == ProfileSide::Suction;
  const std::string n = std::to_string(row);
  return CommandError({"Профиль " + std::to_string(profile) + ": при оценке кривизны " +
                           (suction ? "спинки" : "корытца") + " соседи точки " + n +
                           " совпадают с ней.",
                       "Profile " + std::to_string(profile) + ": in the curvature assessment of " +
                           (suction ? "the suction side" : "the pressure side") +
                           ", a neighbour of point " + n + " coincides with it."});
}

// The four points of the cubic through X[i] and the number of chords before X[i].
LocalCubic CubicThrough(const SideView& s, int i, int profile) {
  const auto& x = s.x;
  TRealPoint a, b, c, d;
  int chords_before = 1;
  if (i == s.first) {
    a = s.leading_closing, b = x[i], c = x[i + 1], d = x[i + 2];
  } else if (i == s.last - 1) {
    a = x[i - 1], b = x[i], c = x[i + 1], d = s.trailing_closing;
  } else if (i == s.last) {
    a = x[i - 2], b = x[i - 1], c = x[i], d = s.trailing_closing;
    chords_before = 2;
  } else {
    a = x[i - 1], b = x[i], c = x[i + 1], d = x[i + 2];
  }
  const long double l1 = PointDistance(a, b), l2 = PointDistance(b, c), l3 = PointDistance(c, d);
  if (l1 == 0 || l2 == 0 || l3 == 0)
    throw CoincidentPointsError(profile, s.side, PointRowNumber(s.rows, i));
  const long double before = chords_before == 1 ? l1 : l1 + l2;
  return {BezierByChordLength(a, b, c, d), before / (l1 + l2 + l3)};
}

// x', y', x'', y'' of the cubic (always taken as cubic) at t.
struct Derivatives {
  long double dx, dy, ddx, ddy;
};

long double SecondDerivative(long double p0, long double p1, long double p2, long double p3,
                             long double t) {
  return 6 * (1 - t) * p0 + (18 * t - 12) * p1 + (6 - 18 * t) * p2 + 6 * t * p3;
}

Derivatives DerivativesAt(const LocalCubic& cubic) {
  const TBezier& b = cubic.bezier;
  const long double t = cubic.t;
  return {CubicBernsteinDerivative(b.P0.x, b.P1.x, b.P2.x, b.P3.x, t),
          CubicBernsteinDerivative(b.P0.y, b.P1.y, b.P2.y, b.P3.y, t),
          SecondDerivative(b.P0.x, b.P1.x, b.P2.x, b.P3.x, t),
          SecondDerivative(b.P0.y, b.P1.y, b.P2.y, b.P3.y, t)};
}

std::vector<bool> AssessSide(const SideView& s, const ProfileOutline& o, long double& sense,
                             bool take_sense) {
  std::vector<bool> wrong;
  wrong.reserve(static_cast<std::size_t>(s.last - s.first + 1));
  for (int i = s.first; i <= s.last; ++i) {
    const Derivatives d = DerivativesAt(CubicThrough(s, i, o.profile_number));
    if (take_sense && i == s.first) {
      const TRealPoint& p = s.x[i];
      const long double left =
          (o.leading_centre.y - p.y) * d.dx - (o.leading_centre.x - p.x) * d.dy;
      sense = left > 0 ? 1 : -1;
    }
    const long double kappa = (d.dx * d.ddy - d.ddx * d.dy) * sense;
    if (!std::isfinite(kappa)) {
      throw ArithmeticFaultError(o.profile_number,
                                 Message{"при оценке кривизны", "in the curvature assessment"});
    }
    wrong.push_back(!(kappa > 0));
  }
  return wrong;
}

}  // namespace

CurvatureClasses AssessCurvature(const ProfileOutline& o) {
  long double sense = 1;
  const SideView suction{o.suction,    o.suction_rows, o.first_suction,     o.last_suction,
                         o.le_suction, o.te_suction,   ProfileSide::Suction};
  const SideView pressure{o.pressure,    o.pressure_rows, o.first_pressure,     o.last_pressure,
                          o.le_pressure, o.te_pressure,   ProfileSide::Pressure};
  CurvatureClasses classes;
  classes.suction_wrong = AssessSide(suction, o, sense, true);
  classes.pressure_wrong = AssessSide(pressure, o, sense, false);
  return classes;
}

}  // namespace strevo
