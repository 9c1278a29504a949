#pragma once

#include <array>
#include <vector>

#include "geometry/profile_outline.h"
#include "geometry/real_point.h"

namespace strevo {

// One piece of a closed section: a cubic Bezier by its four poles, or a circle
// arc from `start` to `end` about `centre`.
struct CadPiece {
  enum class Kind { kBezier, kArc };
  Kind kind = Kind::kBezier;
  std::array<TRealPoint, 4> poles;  // Bezier: start, two inner poles, end
  TRealPoint centre;                // arc only
  long double radius = 0;           // arc only
  bool counter_clockwise = true;    // arc only: the sense from start to end
  TRealPoint start, end;            // both kinds: where the piece begins and ends
};

// The closed section of one profile at its height, as exact curves: from LEs
// the suction side to TEs, the trailing-edge arc to TEp, the pressure side back
// to LEp and the leading-edge arc to LEs. Each piece begins exactly where the
// one before it ends.
struct CadSection {
  int profile_number = 0;
  long double height = 0;
  std::vector<CadPiece> pieces;
};

CadSection CadSectionOf(const ProfileOutline& outline);

}  // namespace strevo
