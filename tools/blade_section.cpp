/*
 * Builds the analytic turbine sections. ShapeAt maps a relative span to design figures by linear
 * laws, and SectionBuilder turns one shape into points. The mean line is a circular arc whose
 * angle runs from −camber/2 to +camber/2. HalfThickness gives the rolled circle's radius, and
 * SidePoint offsets the arc point onto the envelope of those circles. Place then moves the
 * leading-edge end to the origin and turns the result by the stagger. Build samples both sides at
 * the same u values, so suction and pressure always get equal counts.
 */
#include "tools/blade_section.h"

#include <cmath>

namespace strevo::tools {

namespace {

constexpr long double kPi = 3.141592653589793238462643383279L;

}  // namespace

// At eta 0 this gives chord 60, camber 95°, stagger 30°, edge radii 2.7 and 0.72, thickness 12 and
// height 0. At eta 1 it gives chord 48, camber 60°, stagger 45°, edge radii 1.512 and 0.576,
// thickness 6.24 and height 200.
SectionShape ShapeAt(long double eta) {
  SectionShape s;
  s.chord = 60 - 12 * eta;
  s.camber = (95 - 35 * eta) * kPi / 180;
  s.stagger = (30 + 15 * eta) * kPi / 180;
  s.le_radius = 0.045L * s.chord * (1 - 0.3L * eta);
  s.te_radius = 0.012L * s.chord;
  s.thickness = 0.20L * s.chord * (1 - 0.35L * eta);
  s.height = 200 * eta;
  return s;
}

SectionBuilder::SectionBuilder(const SectionShape& shape) : s_(shape) {
  // An arc of radius R spanning the camber angle has chord 2R·sin(camber/2), so the arc's ends are
  // exactly one chord apart; a zero camber would divide by zero.
  arc_radius_ = s_.chord / (2 * std::sin(s_.camber / 2));
}

Section SectionBuilder::Build(int points, bool cosine) const {
  Section section;
  section.le_centre = Place(MeanPoint(0));
  section.te_centre = Place(MeanPoint(1));
  section.le_radius = HalfThickness(0);
  section.te_radius = HalfThickness(1);
  // f divides by points − 1, so at least two points are needed (the generator demands four). With
  // cosine spacing, u runs from 0.004 to 0.996.
  for (int j = 0; j < points; ++j) {
    // The ends stay off the edge circles; uniform spacing keeps a wider margin
    // where the sides bend fastest.
    const long double f = static_cast<long double>(j) / (points - 1);
    const long double w = cosine ? 0.5L * (1 - std::cos(kPi * f)) : f;
    const long double margin = cosine ? 0.004L : 0.02L;
    const long double u = margin + (1 - 2 * margin) * w;
    section.suction.push_back(Place(SidePoint(u, +1)));
    section.pressure.push_back(Place(SidePoint(u, -1)));
  }
  return section;
}

long double SectionBuilder::Angle(long double u) const {
  return -s_.camber / 2 + u * s_.camber;
}

long double SectionBuilder::MeanLineDirection(long double u) const {
  // The arc's tangent (cos φ, −sin φ), turned by the stagger like every point.
  return -Angle(u) - s_.stagger;
}

TRealPoint SectionBuilder::MeanPoint(long double u) const {
  const long double phi = Angle(u);
  // At u = 0 this gives (−chord/2, 0) and at u = 1 it gives (chord/2, 0); between them y is
  // positive, so the arc bulges towards +y before Place turns it.
  return {arc_radius_ * std::sin(phi), arc_radius_ * (std::cos(phi) - std::cos(s_.camber / 2))};
}

long double SectionBuilder::HalfThickness(long double u) const {
  // w bends the hump so that it peaks ahead of mid-chord: sin(πw) is largest at w = 0.5, which is
  // u ≈ 0.36. At u = 0 and u = 1, w is 0 and 1, the sine vanishes, and the radius is exactly the
  // edge radius.
  const long double w = u + 0.6L * u * (1 - u);
  const long double hump = s_.thickness / 2 - (s_.le_radius * 0.65L + s_.te_radius * 0.35L);
  return s_.le_radius * (1 - u) + s_.te_radius * u + hump * std::sin(kPi * w);
}

TRealPoint SectionBuilder::SidePoint(long double u, int side) const {
  const long double h = 1e-6L;
  const long double ds_du = arc_radius_ * s_.camber;
  // This is dρ/ds, the rate of change of the radius along the arc length, taken by a central
  // difference. The envelope touches each circle where the offset leans back by that slope along
  // the tangent. The square root below needs |slope| < 1.
  const long double slope = (HalfThickness(u + h) - HalfThickness(u - h)) / (2 * h) / ds_du;
  const long double phi = Angle(u);
  const TRealPoint tangent{std::cos(phi), -std::sin(phi)};
  const TRealPoint normal{-tangent.y, tangent.x};
  const long double along = -slope, across = side * std::sqrt(1 - slope * slope);
  const long double rho = HalfThickness(u);
  const TRealPoint m = MeanPoint(u);
  return {m.x + rho * (along * tangent.x + across * normal.x),
          m.y + rho * (along * tangent.y + across * normal.y)};
}

// Turned by the stagger angle about the leading-edge end of the chord.
TRealPoint SectionBuilder::Place(const TRealPoint& p) const {
  const TRealPoint start = MeanPoint(0);
  const long double x = p.x - start.x, y = p.y - start.y;
  // Rotating by −stagger turns the chord, which lies along +x after the shift, to the angle
  // −stagger.
  const long double c = std::cos(-s_.stagger), s = std::sin(-s_.stagger);
  return {x * c - y * s, x * s + y * c};
}

}  // namespace strevo::tools
