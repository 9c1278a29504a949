#pragma once

#include "geometry/canvas.h"
#include "geometry/profile_drawing.h"
#include "table/reporter.h"
#include "table/window_state.h"

namespace strevo {

// The options of the drawing as the window's boxes stand.
DrawingOptions DrawingOptionsOf(const WindowState& state);

// The draw command (Button5Click): builds the outline of every profile the
// selector chooses and draws it on the three views, the mean line too while
// reverse engineering is on. `on_assessed` sees each profile's curvature
// classes. Returns false when a failure, reported, ended the pass; the views
// then hold what was drawn before it.
bool DrawCommand(WindowState& state, Reporter& reporter, ProfileViews views,
                 const CurvatureListener& on_assessed = nullptr);

}  // namespace strevo
