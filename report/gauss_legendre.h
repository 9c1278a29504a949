#pragma once

#include <vector>

namespace strevo {

// Nodes and weights of the n-point Gauss-Legendre rule on 0..1, exact for
// polynomials of degree 2n - 1.
struct GaussRule {
  std::vector<long double> nodes;
  std::vector<long double> weights;
};

// The rule for n points, computed once per n and kept.
const GaussRule& GaussLegendre(int n);

}  // namespace strevo
