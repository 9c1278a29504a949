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
  // The default rounding mode rounds halves to even.
  return static_cast<int>(std::nearbyint(value));
}

Pixel ViewMapping::Map(const TRealPoint& p) const {
  const long double x = (p.x - centre.x) * scale + size.width / 2.0L;
  const long double y = size.height / 2.0L - (p.y - centre.y) * scale;
  return {RoundToPixel(x, profile), RoundToPixel(y, profile)};
}

}  // namespace strevo
