#pragma once

#include "geometry/gcs_parameters.h"
#include "geometry/profile_outline.h"
#include "geometry/real_point.h"
#include "table/window_state.h"

namespace strevo {

// The four GCS fields (angle in degrees, origin X, Y, height Z) read as numbers
// whether or not the system is on; throws the GCS message when one is not a number.
GcsParameters ReadGcsFields(const WindowState& state);

// Turns p by the system's angle and shifts it by the system's origin.
void RotateTranslatePoint(TRealPoint& p, const GcsParameters& gcs);

// Mirrors (y first, then x, as chosen), turns and shifts both sides and both
// edge centres, and raises the section height; radii stay. Only while the system is on.
void TransformToGlobalSystem(ProfileOutline& outline, const GcsParameters& gcs, bool invert_x,
                             bool invert_y);

}  // namespace strevo
