/*
 * Places a profile on its chord. ChordTurn gives the angle that points the leading-to-trailing
 * centre direction along +x, and TurnPoint rotates about the origin. ChordNormalisation turns both
 * centres with that angle to derive the shift and the chord, and PlacePoint applies the result to
 * any profile point.
 */
#include "reverse/chord_normalisation.h"

#include <cmath>
#include <numbers>

namespace strevo {

long double ChordTurn(const TRealPoint& first, const TRealPoint& last) {
  const long double dy = first.y - last.y;
  const long double dx = last.x - first.x;
  long double turn;
  if (dx != 0) {
    turn = std::atan(dy / dx);
  } else {
    // With dx zero, the sign of dy picks the vertical turn: centres (0,0) and (0,2) give dy = -2
    // and a turn of -pi/2. Coincident centres also give -pi/2.
    turn = dy > 0 ? std::numbers::pi_v<long double> / 2 : -std::numbers::pi_v<long double> / 2;
  }
  // The arc tangent covers only a half turn, so a direction toward -x needs pi more: first (0,0)
  // and last (-1,1) give atan(1) + pi = 5pi/4.
  if (dx < 0) turn += std::numbers::pi_v<long double>;
  return turn;
}

TRealPoint TurnPoint(const TRealPoint& p, long double angle) {
  const long double c = std::cos(angle), s = std::sin(angle);
  return {p.x * c - p.y * s, p.x * s + p.y * c};
}

ChordPlacement ChordNormalisation(const TRealPoint& first_centre, const TRealPoint& last_centre,
                                  long double leading_radius, long double trailing_radius) {
  ChordPlacement placement;
  placement.turn = ChordTurn(first_centre, last_centre);
  const TRealPoint first = TurnPoint(first_centre, placement.turn);
  const TRealPoint last = TurnPoint(last_centre, placement.turn);
  placement.shift = {first.x - leading_radius, first.y};
  // Both turned centres share y, so the chord is their x gap plus both radii. Turned x values 2
  // and 10 with radii 0.5 and 0.25 give a chord of 8.75 and shift.x = 1.5.
  placement.chord = std::fabs(first.x - last.x) + leading_radius + trailing_radius;
  return placement;
}

TRealPoint PlacePoint(const TRealPoint& p, const ChordPlacement& placement) {
  const TRealPoint turned = TurnPoint(p, placement.turn);
  return {(turned.x - placement.shift.x) / placement.chord,
          (turned.y - placement.shift.y) / placement.chord};
}

long double SlopeDegrees(const TRealPoint& from, const TRealPoint& to) {
  return std::atan((to.y - from.y) / (to.x - from.x)) * 180 / std::numbers::pi_v<long double>;
}

}  // namespace strevo
