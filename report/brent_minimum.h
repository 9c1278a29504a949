#pragma once

#include <cmath>

namespace strevo {

// Where a function of one variable has its least value on a..b, by Brent's
// method (parabolic steps guarded by golden section) until the point is known
// to within `tolerance`; the value there is stored in `least`. Ends of the
// interval are candidates too, for a minimum on the boundary. For a function
// with a single minimum on the interval.
template <typename Function>
long double BrentMinimum(const Function& f, long double a, long double b, long double tolerance,
                         long double& least) {
  const long double golden = (3 - std::sqrt(5.0L)) / 2;
  long double x = a + golden * (b - a), w = x, v = x;
  long double fx = f(x), fw = fx, fv = fx;
  long double step = 0, previous_step = 0;
  for (int iteration = 0; iteration < 200; ++iteration) {
    const long double middle = (a + b) / 2;
    const long double tol = tolerance / 2 + 1e-18L * std::fabs(x);
    if (std::fabs(x - middle) <= 2 * tol - (b - a) / 2) break;
    bool parabolic = false;
    if (std::fabs(previous_step) > tol) {
      // The parabola through x, w and v.
      long double r = (x - w) * (fx - fv), q = (x - v) * (fx - fw);
      long double p = (x - v) * q - (x - w) * r;
      q = 2 * (q - r);
      if (q > 0) p = -p;
      q = std::fabs(q);
      if (std::fabs(p) < std::fabs(q * previous_step / 2) && p > q * (a - x) && p < q * (b - x)) {
        previous_step = step;
        step = p / q;
        parabolic = true;
        const long double u = x + step;
        if (u - a < 2 * tol || b - u < 2 * tol) step = middle > x ? tol : -tol;
      }
    }
    if (!parabolic) {
      previous_step = (x >= middle ? a : b) - x;
      step = golden * previous_step;
    }
    const long double u = std::fabs(step) >= tol ? x + step : x + (step > 0 ? tol : -tol);
    const long double fu = f(u);
    if (fu <= fx) {
      (u >= x ? a : b) = x;
      v = w, fv = fw;
      w = x, fw = fx;
      x = u, fx = fu;
    } else {
      (u < x ? a : b) = u;
      if (fu <= fw || w == x) {
        v = w, fv = fw;
        w = u, fw = fu;
      } else if (fu <= fv || v == x || v == w) {
        v = u, fv = fu;
      }
    }
  }
  least = fx;
  return x;
}

}  // namespace strevo
