#pragma once

#include <vector>

#include "geometry/bezier.h"
#include "geometry/profile_outline.h"
#include "geometry/real_point.h"

namespace strevo {

// The mean line of one profile as the drawing shows it, where the draw pass
// holds the profile (before reverse engineering places it on the chord).
struct MeanLinePath {
  enum class Kind { kChain, kSpline };
  Kind kind = Kind::kSpline;
  // Chain: the centres of the edge and inscribed circles, leading edge first.
  std::vector<TRealPoint> centres;
  // Spline: the curve (cubic when "^3" was on, else quadratic) and the curve
  // parameters of its thickness samples, suction side first, ends included.
  TBezier curve;
  bool cubic = false;
  std::vector<long double> sample_parameters;
};

// Where the drawing finds the mean line of the profile it draws.
class MeanLineSource {
 public:
  virtual ~MeanLineSource() = default;
  // The mean line of this outline's profile, or nullptr when none is computed.
  virtual const MeanLinePath* MeanLineOf(const ProfileOutline& outline) = 0;
};

}  // namespace strevo
