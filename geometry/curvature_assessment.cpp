/*
 * Classifies each kept point of both sides of a profile outline by the sign of the curvature of a
 * local cubic through it. For each kept index, CubicThrough picks four neighbouring points, with
 * an edge closing point beyond the kept range, fits a cubic by chord length and finds the
 * parameter at the point. DerivativesAt gives first and second derivatives there, and AssessSide
 * turns their cross product into a flag. The suction side must be assessed first, because it fixes
 * the sense that the pressure side reuses.
 */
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

// Holds one side's data from the outline by reference, so it must not outlive the outline it was
// built from.
struct SideView {
  const std::vector<TRealPoint>& x;
  const std::vector<int>& rows;
  int first, last;
  TRealPoint leading_closing, trailing_closing;
  ProfileSide side;
};

// Stand-ins for the closing points among the indices of a local cubic.
constexpr int kLeadingClosing = -1;
// Both are negative, so neither can be mistaken for an index into the side's points.
constexpr int kTrailingClosing = -2;

// "point 17" by the table's numbering, or the closing point at an edge.
Message PointName(const SideView& s, int index) {
  if (index == kLeadingClosing) {
    return {"замыкающая точка у входной кромки", "the closing point at the leading edge"};
  }
  if (index == kTrailingClosing) {
    return {"замыкающая точка у выходной кромки", "the closing point at the trailing edge"};
  }
  // Kept indices are shown by the table's row number, not by their position in the side vector.
  const std::string n = std::to_string(PointRowNumber(s.rows, index));
  return {"точка " + n, "point " + n};
}

CommandError CoincidentPointsError(int profile, const SideView& s, int first, int second) {
  const bool suction = s.side == ProfileSide::Suction;
  const Message a = PointName(s, first), b = PointName(s, second);
  const std::string k = std::to_string(profile);
  return CommandError(
      {"Профиль " + k + ": при оценке кривизны " + (suction ? "спинки" : "корытца") +
           " совпадают соседние точки: " + a.window + " и " + b.window + ".",
       "Profile " + k + ": in the curvature assessment of " +
           (suction ? "the suction side" : "the pressure side") +
           " neighbouring points coincide: " + a.console + " and " + b.console + "."});
}

// The local cubic through X[i]: four consecutive outline points, a closing
// point standing in beyond the kept range; X[i] is the second or third.
LocalCubic CubicThrough(const SideView& s, int i, int profile) {
  int ids[4];
  int chords_before = 1;
  if (i == s.first) {
    ids[0] = kLeadingClosing, ids[1] = i, ids[2] = i + 1, ids[3] = i + 2;
  } else if (i == s.last - 1) {
    ids[0] = i - 1, ids[1] = i, ids[2] = i + 1, ids[3] = kTrailingClosing;
  } else if (i == s.last) {
    ids[0] = i - 2, ids[1] = i - 1, ids[2] = i, ids[3] = kTrailingClosing;
    // Only at the last kept point does X[i] sit third, with two chords before it.
    chords_before = 2;
  } else {
    ids[0] = i - 1, ids[1] = i, ids[2] = i + 1, ids[3] = i + 2;
  }
  TRealPoint p[4];
  for (int k = 0; k < 4; ++k) {
    p[k] = ids[k] == kLeadingClosing    ? s.leading_closing
           : ids[k] == kTrailingClosing ? s.trailing_closing
                                        : s.x[static_cast<size_t>(ids[k])];
  }
  long double chord[3];
  for (int k = 0; k < 3; ++k) {
    chord[k] = PointDistance(p[k], p[k + 1]);
    // Any coincident pair among the four ends the command, and closing points are named as such.
    if (chord[k] == 0) throw CoincidentPointsError(profile, s, ids[k], ids[k + 1]);
  }
  // t is the share of the total chord length up to X[i]. With chords 1, 2 and 1 it is 1/4 when
  // X[i] is second and 3/4 when it is third.
  const long double before = chords_before == 1 ? chord[0] : chord[0] + chord[1];
  return {BezierByChordLength(p[0], p[1], p[2], p[3]), before / (chord[0] + chord[1] + chord[2])};
}

// x', y', x'', y'' of the cubic (always taken as cubic) at t.
struct Derivatives {
  long double dx, dy, ddx, ddy;
};

// Second derivative of the cubic Bernstein form, 6(1-t)(P0-2P1+P2) + 6t(P1-2P2+P3) multiplied out;
// at t = 0 it is 6P0 - 12P1 + 6P2.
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
      // Cross product of the tangent with the vector to the leading-edge centre. It is positive
      // when the centre lies to the left of the tangent, which makes sense +1.
      const long double left =
          (o.leading_centre.y - p.y) * d.dx - (o.leading_centre.x - p.x) * d.dy;
      sense = left > 0 ? 1 : -1;
    }
    // x'y'' - x''y' carries the sign of the cubic's turn. Multiplying by sense makes positive a
    // turn to the same side as the leading-edge centre seen from the suction side's first point.
    const long double kappa = (d.dx * d.ddy - d.ddx * d.dy) * sense;
    if (!std::isfinite(kappa)) {
      throw ArithmeticFaultError(o.profile_number,
                                 Message{"при оценке кривизны", "in the curvature assessment"});
    }
    // Zero counts as wrong, so a straight stretch is flagged; NaN cannot get here past the
    // finiteness check.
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
  // Suction goes first: only this call sets sense, and the pressure call reads it.
  classes.suction_wrong = AssessSide(suction, o, sense, true);
  classes.pressure_wrong = AssessSide(pressure, o, sense, false);
  return classes;
}

}  // namespace strevo
