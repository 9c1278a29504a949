#pragma once

namespace strevo {

// A point of the profile plane in millimetres, in 80-bit precision.
struct TRealPoint {
  long double x = 0;
  long double y = 0;

  bool operator==(const TRealPoint&) const = default;
};

}  // namespace strevo
