#pragma once

#include "geometry/real_point.h"

namespace strevo {

// How a profile is placed onto its chord: turned by `turn` about the origin,
// then shifted by -shift, then divided by `chord`. Afterwards the leftmost
// point of the leading-edge circle is the origin and the chord runs along the
// x axis from 0 to 1.
struct ChordPlacement {
  long double turn = 0;   // gamma, radians
  TRealPoint shift;       // (xs, ys)
  long double chord = 1;  // B
};

// The turn that brings the direction from `first` to `last` onto the x axis
// (pointing to +x), with the vertical cases settled without a division.
long double ChordTurn(const TRealPoint& first, const TRealPoint& last);

// p turned about the origin by `angle` (radians, counter-clockwise).
TRealPoint TurnPoint(const TRealPoint& p, long double angle);

// Placement from the leading-edge centre, the trailing-edge centre and their radii.
// The chord is zero only when both radii are zero and the centres share x after the turn.
ChordPlacement ChordNormalisation(const TRealPoint& first_centre, const TRealPoint& last_centre,
                                  long double leading_radius, long double trailing_radius);

// A point of the profile in placed coordinates.
TRealPoint PlacePoint(const TRealPoint& p, const ChordPlacement& placement);

// Slope angle of the line from `from` to `to`, in degrees between -90 and 90
// (the one-argument arc tangent); the caller guards a zero x difference.
long double SlopeDegrees(const TRealPoint& from, const TRealPoint& to);

}  // namespace strevo
