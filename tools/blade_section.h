#pragma once

#include <vector>

#include "geometry/real_point.h"

namespace strevo::tools {

// The design figures of one analytic section.
struct SectionShape {
  long double chord, camber, stagger;           // mm, radians, radians
  long double le_radius, te_radius, thickness;  // mm
  long double height;                           // mm
};

// Shape of the section at relative span eta (0 hub, 1 tip) of a turbine blade.
SectionShape ShapeAt(long double eta);

struct Section {
  std::vector<TRealPoint> suction, pressure;
  TRealPoint le_centre, te_centre;
  long double le_radius, te_radius;
};

// A section with a circular-arc mean line and sides that are the envelope of
// the circles rolled along it (radius HalfThickness(u) at mean-line fraction u).
// Its coordinates: the leading-edge end of the mean line at the origin, the
// whole turned by the stagger angle.
class SectionBuilder {
 public:
  explicit SectionBuilder(const SectionShape& shape);

  Section Build(int points, bool cosine) const;

  // Radius of the rolled circle: the edge radii at the ends, a smooth hump between.
  long double HalfThickness(long double u) const;
  // Centre of the rolled circle, placed.
  TRealPoint MeanLinePoint(long double u) const { return Place(MeanPoint(u)); }
  // Direction of the mean line at u towards the trailing edge, placed (radians).
  long double MeanLineDirection(long double u) const;
  // Point of the envelope, placed; side +1 is the convex (suction) side.
  TRealPoint EnvelopePoint(long double u, int side) const { return Place(SidePoint(u, side)); }

 private:
  long double Angle(long double u) const;
  TRealPoint MeanPoint(long double u) const;
  TRealPoint SidePoint(long double u, int side) const;
  TRealPoint Place(const TRealPoint& p) const;

  SectionShape s_;
  long double arc_radius_;
};

}  // namespace strevo::tools
