#pragma once

#include "report/closed_section.h"

namespace strevo {

// A maximal inscribed circle of the section: tangent to the suction side at
// `suction_touch` and to the pressure side at `pressure_touch`.
struct InscribedCircle {
  TRealPoint centre;
  long double radius = 0;
  TRealPoint suction_touch, pressure_touch;
  long double s = 0;  // where it touches the suction side: piece index + parameter
};

// The circle tangent to the suction side at s (0 at LEs, the piece count at
// TEs) that grows from there until it touches the pressure side. Its centre
// is a point of the section's medial axis; the pressure contact is solved to
// 1e-10 of a piece's parameter. The radius is infinite when no pressure point
// lies ahead of the suction side there.
InscribedCircle InscribedCircleAt(const ClosedSection& section, long double s);

// The largest of those circles over the whole suction side (its diameter is the
// section's maximum thickness), found from a sampling of the side and refined
// by Brent's method to 1e-9 of a piece.
InscribedCircle LargestInscribedCircle(const ClosedSection& section);

}  // namespace strevo
