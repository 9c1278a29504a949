/*
 * Computes one profile's report figures from its drawn outline. ComputeSectionFigures copies the
 * height, edge radii and kept point counts, then builds the closed section once. It hands that
 * section to AreaFigures for area, centroid, moments and perimeter, and to MeanLineFigures for
 * edge angles, camber, chord, stagger and thickness; the closure kink and the wrong-curvature
 * count follow. Every failed check throws a CommandError naming the profile, so a caller gets
 * either complete figures or none.
 */
#include "report/section_figures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/curvature_assessment.h"
#include "geometry/point_distance.h"
#include "report/closed_section.h"
#include "report/medial_axis.h"
#include "report/report_errors.h"
#include "report/section_moments.h"

namespace strevo {

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;
// Below this (mm) two edge centres count as one point.
constexpr long double kCoincidence = 1e-9L;

long double Degrees(long double radians) {
  return radians * 180 / kPi;
}

// An angle in degrees brought into (−180, 180].
long double HalfTurnRange(long double degrees) {
  // fmod keeps the dividend's sign, so the result lies in (−360, 360); the two corrections fold
  // it: −190 becomes 170, −180 becomes 180, 540 gives fmod 180 and stays.
  long double angle = std::fmod(degrees, 360.0L);
  if (angle <= -180) angle += 360;
  if (angle > 180) angle -= 360;
  return angle;
}

long double Direction(const TRealPoint& v) {
  // atan2 can return −π, for y = −0 with negative x; the fold turns that −180 into 180.
  return HalfTurnRange(Degrees(std::atan2(v.y, v.x)));
}

TRealPoint Unit(const TRealPoint& v) {
  const long double length = std::hypot(v.x, v.y);
  return {v.x / length, v.y / length};
}

TRealPoint Reversed(const TRealPoint& v) {
  return {-v.x, -v.y};
}

// Angle in degrees between two directions, 0 when they agree.
long double AngleBetween(const TRealPoint& a, const TRealPoint& b) {
  const long double cross = a.x * b.y - a.y * b.x, dot = a.x * b.x + a.y * b.y;
  // Using atan2 of |cross| and dot stays accurate near 0° and 180°, and needs no unit vectors
  // because both terms scale alike: a = (1, 0), b = (0, 2) gives cross 2, dot 0, so 90°.
  return Degrees(std::atan2(std::fabs(cross), dot));
}

// The direction of the mean line where it meets an edge circle: the bisector of
// the two sides' tangents there, both pointing downstream.
TRealPoint EdgeDirection(const TRealPoint& suction_tangent, const TRealPoint& pressure_tangent,
                         int profile) {
  // Normalising first keeps the longer tangent from pulling the bisector towards itself.
  const TRealPoint a = Unit(suction_tangent), b = Unit(pressure_tangent);
  const TRealPoint sum{a.x + b.x, a.y + b.y};
  // Opposite tangents sum to nearly zero; the negated comparison also throws when the sum is NaN.
  if (!(std::hypot(sum.x, sum.y) > 1e-9L)) throw OpposedSidesError(profile);
  return Unit(sum);
}

// Largest angle between the two curves meeting at each closing point, walking
// the loop: suction, trailing arc, pressure backwards, leading arc.
long double ClosureKink(const ClosedSection& s) {
  const ArcPiece& te = s.trailing_arc;
  const ArcPiece& le = s.leading_arc;
  const long double te_end = te.start + te.sweep, le_end = le.start + le.sweep;
  // Each pair compares the end tangent of one curve with the start tangent of the next along the
  // loop; the pressure side runs backwards there, so its tangents are reversed. A smooth join
  // gives 0.
  const long double kinks[] = {
      AngleBetween(CubicTangent(s.suction.back(), 1), ArcTangent(te, te.start)),
      AngleBetween(ArcTangent(te, te_end), Reversed(CubicTangent(s.pressure.back(), 1))),
      AngleBetween(Reversed(CubicTangent(s.pressure.front(), 0)), ArcTangent(le, le.start)),
      AngleBetween(ArcTangent(le, le_end), CubicTangent(s.suction.front(), 0)),
  };
  return *std::max_element(std::begin(kinks), std::end(kinks));
}

int WrongCurvaturePoints(const ProfileOutline& outline) {
  const CurvatureClasses classes = AssessCurvature(outline);
  const auto wrong = [](const std::vector<bool>& side) {
    return static_cast<int>(std::count(side.begin(), side.end(), true));
  };
  return wrong(classes.suction_wrong) + wrong(classes.pressure_wrong);
}

void MeanLineFigures(const ProfileOutline& o, const ClosedSection& s, SectionFigures& f) {
  // Checked before any direction or chord is derived from the two centres.
  if (PointDistance(o.leading_centre, o.trailing_centre) < kCoincidence) {
    throw CoincidentEdgeCentresError(o.profile_number);
  }
  const TRealPoint inlet = EdgeDirection(CubicTangent(s.suction.front(), 0),
                                         CubicTangent(s.pressure.front(), 0), o.profile_number);
  const TRealPoint outlet = EdgeDirection(CubicTangent(s.suction.back(), 1),
                                          CubicTangent(s.pressure.back(), 1), o.profile_number);
  f.inlet_angle = Direction(inlet);
  f.outlet_angle = Direction(outlet);
  // Folded so the difference stays a half-turn angle: inlet 30°, outlet −40° gives 70°; inlet
  // 170°, outlet −170° gives 340°, folded to −20°.
  f.camber = HalfTurnRange(f.inlet_angle - f.outlet_angle);

  // The mean line continued through each edge centre meets its circle at the
  // leading and trailing points, the ends of the chord.
  const TRealPoint lead{o.leading_centre.x - o.leading_radius * inlet.x,
                        o.leading_centre.y - o.leading_radius * inlet.y};
  const TRealPoint trail{o.trailing_centre.x + o.trailing_radius * outlet.x,
                         o.trailing_centre.y + o.trailing_radius * outlet.y};
  const TRealPoint chord{trail.x - lead.x, trail.y - lead.y};
  f.chord = std::hypot(chord.x, chord.y);
  // The chord can still vanish after the radii shift the ends, even with distinct centres; a NaN
  // chord fails the same test.
  if (!(f.chord > kCoincidence)) throw CoincidentEdgeCentresError(o.profile_number);
  f.stagger = Direction(chord);

  const InscribedCircle widest = LargestInscribedCircle(s);
  // The thickness is the diameter of the largest circle inside the section.
  f.max_thickness = 2 * widest.radius;
  // The projection of that circle's centre onto the chord, divided by chord², gives the fraction
  // from the leading point: chord (100, 0) with the centre 40 mm past the leading point gives 0.4.
  f.max_thickness_position =
      ((widest.centre.x - lead.x) * chord.x + (widest.centre.y - lead.y) * chord.y) /
      (f.chord * f.chord);
}

void AreaFigures(const ClosedSection& s, SectionFigures& f) {
  const SectionMeasures measures = MeasureSection(s);
  const AreaMoments& m = measures.moments;
  const long double perimeter = measures.perimeter;
  // An outline that folds onto itself encloses (next to) nothing.
  if (!(m.area > 1e-12L * perimeter * perimeter)) throw ZeroAreaError(s.profile_number);
  f.area = m.area;
  f.centroid = m.centroid;
  f.ixx = m.ixx;
  f.iyy = m.iyy;
  f.ixy = m.ixy;
  f.principal_angle = Degrees(PrincipalAxisAngle(m));
  // PrincipalAxisAngle can return −π/2; −90° and 90° are the same axis, so the figure is kept in
  // (−90, 90].
  if (f.principal_angle <= -90) f.principal_angle += 180;
  f.perimeter = perimeter;
}

void RequireFinite(const SectionFigures& f) {
  // The same nineteen reals as the report's real columns, so no cell can read nan or inf.
  const long double values[] = {f.h,
                                f.chord,
                                f.stagger,
                                f.inlet_angle,
                                f.outlet_angle,
                                f.camber,
                                f.max_thickness,
                                f.max_thickness_position,
                                f.le_radius,
                                f.te_radius,
                                f.area,
                                f.centroid.x,
                                f.centroid.y,
                                f.ixx,
                                f.iyy,
                                f.ixy,
                                f.principal_angle,
                                f.perimeter,
                                f.closure_kink};
  for (const long double v : values) {
    if (!std::isfinite(v)) throw UndefinedFigureError(f.profile);
  }
}

}  // namespace

SectionFigures ComputeSectionFigures(const ProfileOutline& o) {
  // Every field starts at 0 and is filled in before any check can pass.
  SectionFigures f;
  f.profile = o.profile_number;
  f.h = o.section_height;
  f.le_radius = o.leading_radius;
  f.te_radius = o.trailing_radius;
  // The first and last indices are inclusive: first 2, last 9 gives 8 kept points.
  f.kept_suction = o.last_suction - o.first_suction + 1;
  f.kept_pressure = o.last_pressure - o.first_pressure + 1;
  const ClosedSection section = BuildClosedSection(o);
  // AreaFigures runs first, so a folded outline is reported as having zero area rather than
  // failing an edge check.
  AreaFigures(section, f);
  MeanLineFigures(o, section, f);
  f.closure_kink = ClosureKink(section);
  f.wrong_curvature_points = WrongCurvaturePoints(o);
  // Last, so it sees every figure, including any non-finite value that slipped past the earlier
  // checks.
  RequireFinite(f);
  return f;
}

}  // namespace strevo
