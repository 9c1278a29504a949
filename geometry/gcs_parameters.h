#pragma once

namespace strevo {

// The global coordinate system of one draw pass, as read from its fields.
struct GcsParameters {
  bool on = false;        // "ГСК:"
  long double angle = 0;  // radians
  long double x0 = 0, y0 = 0, z0 = 0;
};

}  // namespace strevo
