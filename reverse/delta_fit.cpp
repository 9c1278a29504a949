/*
 * Fits y = a*z^2 + b*z + c through three (height, value) pairs, dropping to a line or a constant
 * when heights coincide.
 */
#include "reverse/delta_fit.h"

namespace strevo {

DeltaFit FitDeltas(const std::array<long double, 3>& z, const std::array<long double, 3>& y) {
  const bool z12 = z[0] == z[1], z13 = z[0] == z[2], z23 = z[1] == z[2];
  DeltaFit fit;
  if (!z12 && !z13 && !z23) {
    // Divided differences: z = (0,1,2) with y = (0,1,4) give a = (2 - 3)/(-1) = 1, then b = 3 -
    // 3*1 = 0 and c = 4 - 4 - 0 = 0.
    fit.a = ((y[0] - y[2]) / (z[0] - z[2]) - (y[1] - y[2]) / (z[1] - z[2])) / (z[0] - z[1]);
    fit.b = (y[1] - y[2]) / (z[1] - z[2]) - (z[1] + z[2]) * fit.a;
    fit.c = y[2] - z[2] * z[2] * fit.a - fit.b * z[2];
    return fit;
  }
  // z12 and z13 together mean all three heights are equal, so only the mean is left and a and b
  // stay zero.
  if (z12 && z13) {
    fit.c = (y[0] + y[1] + y[2]) / 3;
    return fit;
  }
  // Two distinct heights: the pair that coincides gives its mean value.
  long double za, ya, zb, yb;
  if (z12) {
    za = z[0], ya = (y[0] + y[1]) / 2, zb = z[2], yb = y[2];
  } else if (z13) {
    za = z[0], ya = (y[0] + y[2]) / 2, zb = z[1], yb = y[1];
  } else {
    za = z[1], ya = (y[1] + y[2]) / 2, zb = z[0], yb = y[0];
  }
  fit.b = (yb - ya) / (zb - za);
  fit.c = ya - fit.b * za;
  return fit;
}

}  // namespace strevo
