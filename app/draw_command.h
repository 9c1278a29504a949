#pragma once

#include "geometry/canvas.h"
#include "geometry/profile_drawing.h"
#include "table/reporter.h"
#include "table/window_state.h"

namespace strevo {

// The options of the drawing as the window's boxes stand.
DrawingOptions DrawingOptionsOf(const WindowState& state);

// The draw pass over the profiles the selector chooses, drawn on the three
// views, the mean line too while reverse engineering is on; it writes no file
// (the window's draw command, which also writes the intermediate files, is
// DrawCommand). `on_assessed` sees each profile's curvature classes. Returns
// false when a failure, reported, ended the pass; the views then hold what was
// drawn before it.
bool DrawOnViews(WindowState& state, Reporter& reporter, ProfileViews views,
                 const CurvatureListener& on_assessed = nullptr);

}  // namespace strevo
