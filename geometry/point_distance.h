#pragma once

#include <cmath>

#include "geometry/real_point.h"

namespace strevo {

// Euclidean distance of two points.
inline long double PointDistance(const TRealPoint& a, const TRealPoint& b) {
  const long double dx = a.x - b.x;
  const long double dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace strevo
