#pragma once

#include "report/closed_section.h"

namespace strevo {

// Area properties of the closed section: area, centroid, and the second
// moments about axes through the centroid parallel to x and y:
// ixx = ∫ (y − ȳ)² dA, iyy = ∫ (x − x̄)² dA, ixy = ∫ (x − x̄)(y − ȳ) dA.
struct AreaMoments {
  long double area = 0;
  TRealPoint centroid;
  long double ixx = 0, iyy = 0, ixy = 0;
};

struct SectionMeasures {
  AreaMoments moments;
  long double perimeter = 0;
};

// The area moments exact up to rounding: Green's theorem turns every integral
// into one along the outline, a polynomial on each Bézier piece (integrated by
// a Gauss rule of sufficient degree) and trigonometric on each arc (integrated
// in closed form). The perimeter: the pieces' lengths by adaptive Gauss
// quadrature to 1e-10 relative, the arcs' exactly.
SectionMeasures MeasureSection(const ClosedSection& section);

// Direction of the axis of the smaller principal moment, radians in (−π/2, π/2].
long double PrincipalAxisAngle(const AreaMoments& moments);

}  // namespace strevo
