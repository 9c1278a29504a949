#pragma once

#include <optional>
#include <string>

#include "geometry/canvas.h"
#include "geometry/curvature_assessment.h"
#include "table/reporter.h"
#include "table/window_state.h"

namespace strevo {

// The size of a batch picture, in pixels.
inline constexpr CanvasSize kPictureSize{1000, 1000};

struct ViewBox {
  int left = 0, top = 0;
  CanvasSize size;
};

// Where the three views lie in a picture, as the window arranges them: the
// main view on top; below it, after a 2-pixel rule, a panel half as high as
// the picture is wide with the leading-edge close-up as a square at the left
// and, after another rule, the trailing-edge close-up in the rest.
struct PictureLayout {
  ViewBox main, leading, trailing;
};
PictureLayout LayoutPicture(CanvasSize size);

// "png" or "svg" when the lower-cased name ends so, else empty.
std::string PictureFormatOf(const std::string& file_name);

// The line of one profile's curvature classes, with the table's point numbers:
// "Profile 3: wrong curvature at suction points 17, 18; pressure points none".
Message CurvatureLine(const ProfileOutline& outline, const CurvatureClasses& classes);

// Draws every profile into the display list of a picture of `size`, reporting
// one curvature line per profile; nothing when a failure, reported, ended the pass.
std::optional<std::string> DrawPictureList(WindowState& state, Reporter& reporter, CanvasSize size);

// The picture of every profile written to the save dialog's file name, as PNG
// or SVG by its extension, rendered by the sibling program "strevo-picture".
// The file is replaced only when the whole picture is done.
bool SavePicture(WindowState& state, Reporter& reporter);

}  // namespace strevo
