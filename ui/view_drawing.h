#pragma once

#include <functional>

#include "geometry/canvas.h"

namespace strevo {

class ImageView;

// Runs `draw` with a QPainter canvas on a fresh picture of each view's current
// size. The views show the new pictures only when the drawing began (a draw
// that fails before its first profile leaves the old pictures in place).
void DrawOnImageViews(ImageView* main, ImageView* leading, ImageView* trailing,
                      const std::function<void(const ProfileViews&)>& draw);

}  // namespace strevo
