/*
 * Runs one draw pass for display only, feeding both the mean-line sink and the drawing sink, on
 * whichever three views the caller passes in.
 */
#include "app/draw_command.h"

#include "geometry/draw_pass.h"
#include "reverse/mean_line_sink.h"
#include "table/command_error.h"

namespace strevo {

DrawingOptions DrawingOptionsOf(const WindowState& state) {
  // The aggregate's order matters: the spline box comes first and the curvature box second.
  return {state.draw_splines.checked, state.curvature.checked};
}

bool DrawOnViews(WindowState& state, Reporter& reporter, ProfileViews views,
                 const CurvatureListener& on_assessed) {
  return RunCommand(reporter, [&] {
    // The mean line is computed before the drawing reads it.
    MeanLineSink mean_line(state, reporter);
    ProfileDrawingSink drawing(views, DrawingOptionsOf(state), &mean_line, on_assessed);
    // The drawing sink also holds a pointer to mean_line, which lives only for this lambda.
    return DrawProfiles(state, reporter, {&mean_line, &drawing});
  });
}

}  // namespace strevo
