#pragma once

namespace strevo {

// Bernstein forms of one coordinate of a Bezier segment and their derivatives
// in t. The parameter is not clamped: outside 0..1 the polynomial extrapolates.
long double QuadraticBernstein(long double p0, long double p1, long double p2, long double t);
long double CubicBernstein(long double p0, long double p1, long double p2, long double p3,
                           long double t);
long double QuadraticBernsteinDerivative(long double p0, long double p1, long double p2,
                                         long double t);
long double CubicBernsteinDerivative(long double p0, long double p1, long double p2, long double p3,
                                     long double t);

}  // namespace strevo
