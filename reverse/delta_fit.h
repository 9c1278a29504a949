#pragma once

#include <array>

namespace strevo {

// A variation of one parameter over the section height: y = a*z^2 + b*z + c.
struct DeltaFit {
  long double a = 0, b = 0, c = 0;

  long double At(long double z) const { return (a * z + b) * z + c; }
};

// The parabola through three (height, value) pairs. Where heights coincide it
// fits the highest degree the distinct heights allow, by least squares: the line
// through the mean values at two distinct heights, or the mean of all three.
DeltaFit FitDeltas(const std::array<long double, 3>& heights,
                   const std::array<long double, 3>& values);

}  // namespace strevo
