#pragma once

#include "geometry/canvas.h"
#include "geometry/real_point.h"

namespace strevo {

struct Pixel {
  int x = 0;
  int y = 0;
  bool operator==(const Pixel&) const = default;
};

// Millimetres to the pixels of one view: `centre` lands in the middle of the
// view, `scale` pixels per millimetre, y upwards on the profile and downwards
// on the bitmap. Results are rounded to the nearest pixel, halves to even.
struct ViewMapping {
  TRealPoint centre;
  long double scale = 1;
  CanvasSize size;
  int profile = 0;  // named by the message of a coordinate that is no number

  Pixel Map(const TRealPoint& p) const;
};

// Far beyond any view, yet safe for every canvas's integer arithmetic: a
// coordinate outside +-kPixelLimit is held there (its part inside the view is
// then drawn with a slightly different slope, which no view can show).
inline constexpr int kPixelLimit = 1 << 22;

// One coordinate rounded half to even and held within +-kPixelLimit; a NaN
// throws the arithmetic fault message of the drawing for `profile`.
int RoundToPixel(long double value, int profile);

}  // namespace strevo
