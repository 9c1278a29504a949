#pragma once

#include "geometry/bezier.h"
#include "geometry/profile_outline.h"
#include "geometry/real_point.h"

namespace strevo {

// An edge circle of a profile: the leading edge (X_R, Y_R, R) or the trailing edge (X_r, Y_r, r).
struct TEdgeCircle {
  TRealPoint centre;
  long double radius = 0;
};

// The edge circles of a profile.
inline TEdgeCircle LeadingCircle(const ProfileOutline& outline) {
  return {outline.leading_centre, outline.leading_radius};
}
inline TEdgeCircle TrailingCircle(const ProfileOutline& outline) {
  return {outline.trailing_centre, outline.trailing_radius};
}

// The point of the circle seen from its centre in the direction (dx, dy).
TRealPoint CirclePointToward(const TEdgeCircle& circle, long double dx, long double dy);

// One step towards the points where the suction and the pressure segment, both
// starting at this edge, meet the circle tangentially. Closing points j1
// (suction) and j2 (pressure) both at the origin mean "none known yet": they
// take the candidates directly; otherwise each moves halfway towards its
// candidate and back onto the circle.
void EdgeClosingPoints(const TEdgeCircle& circle, const TBezier& suction, const TBezier& pressure,
                       TRealPoint& j1, TRealPoint& j2);

// Polar angle of q about the circle's centre, in 0 .. 2*pi.
long double PolarAngle(const TEdgeCircle& circle, const TRealPoint& q);

}  // namespace strevo
