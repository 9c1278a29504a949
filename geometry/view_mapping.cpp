#include "geometry/view_mapping.h"

#include <cmath>

#include "geometry/geometry_errors.h"

namespace strevo {

int RoundToPixel(long double value, int profile) {
  if (std::isnan(value)) {
    throw ArithmeticFaultError(profile, {"при отрисовке", "while drawing"});
  }
  if (value > kPixelLimit) return kPixelLimit;
  if (value < -kPixelLimit) return -kPixelLimit;
  // Halves to even by hand: the C library's nearbyint is slow for long double.
  // Within the limit, value - whole is exact.
  int whole = static_cast<int>(value);  // towards zero
  const long double fraction = value - whole;
  if (fraction > 0.5L || (fraction == 0.5L && whole % 2 != 0)) ++whole;
  if (fraction < -0.5L || (fraction == -0.5L && whole % 2 != 0)) --whole;
  return whole;
}

Pixel ViewMapping::Map(const TRealPoint& p) const {
  const long double x = (p.x - centre.x) * scale + size.width / 2.0L;
  const long double y = size.height / 2.0L - (p.y - centre.y) * scale;
  return {RoundToPixel(x, profile), RoundToPixel(y, profile)};
}

}  // namespace strevo
