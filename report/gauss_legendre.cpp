#include "report/gauss_legendre.h"

#include <cmath>
#include <map>
#include <numbers>

namespace strevo {

namespace {

// Newton's method on the Legendre polynomial P_n from the usual cosine guess;
// the nodes are mapped from -1..1 to 0..1 and the weights halved.
GaussRule ComputeRule(int n) {
  GaussRule rule;
  rule.nodes.resize(static_cast<std::size_t>(n));
  rule.weights.resize(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    long double x = std::cos(std::numbers::pi_v<long double> * (i + 0.75L) / (n + 0.5L));
    long double derivative = 0;
    for (int iteration = 0; iteration < 100; ++iteration) {
      long double p0 = 1, p1 = x;
      for (int k = 2; k <= n; ++k) {
        const long double p2 = ((2 * k - 1) * x * p1 - (k - 1) * p0) / k;
        p0 = p1;
        p1 = p2;
      }
      derivative = n * (x * p1 - p0) / (x * x - 1);
      const long double step = p1 / derivative;
      x -= step;
      if (std::fabs(step) < 1e-19L) break;
    }
    const auto k = static_cast<std::size_t>(i);
    rule.nodes[k] = (1 - x) / 2;
    rule.weights[k] = 1 / ((1 - x * x) * derivative * derivative);
  }
  return rule;
}

}  // namespace

const GaussRule& GaussLegendre(int n) {
  static std::map<int, GaussRule> rules;
  auto found = rules.find(n);
  if (found == rules.end()) found = rules.emplace(n, ComputeRule(n)).first;
  return found->second;
}

}  // namespace strevo
