/*
 * Evaluates the quadratic and cubic Bernstein polynomials of one coordinate and their derivatives
 * in t, written with u = 1 - t and with t never clamped.
 */
#include "geometry/bernstein.h"

namespace strevo {

long double QuadraticBernstein(long double p0, long double p1, long double p2, long double t) {
  const long double u = 1 - t;
  return u * u * p0 + 2 * t * u * p1 + t * t * p2;
}

long double CubicBernstein(long double p0, long double p1, long double p2, long double p3,
                           long double t) {
  const long double u = 1 - t;
  return u * u * u * p0 + 3 * t * u * u * p1 + 3 * t * t * u * p2 + t * t * t * p3;
}

long double QuadraticBernsteinDerivative(long double p0, long double p1, long double p2,
                                         long double t) {
  // The derivative in t of the quadratic form: at t = 0 it is 2(p1 - p0), and at t = 1 it is 2(p2
  // - p1).
  return -2 * (1 - t) * p0 + (2 - 4 * t) * p1 + 2 * t * p2;
}

long double CubicBernsteinDerivative(long double p0, long double p1, long double p2, long double p3,
                                     long double t) {
  const long double u = 1 - t;
  // At t = 0 only the first two terms remain, which gives 3(p1 - p0).
  return -3 * u * u * p0 + (3 * u * u - 6 * t * u) * p1 + (6 * t * u - 3 * t * t) * p2 +
         3 * t * t * p3;
}

}  // namespace strevo
