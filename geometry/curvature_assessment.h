#pragma once

#include <vector>

#include "geometry/profile_outline.h"

namespace strevo {

// The class of every kept point of a profile: true where the local cubic
// through the point turns against the profile's sense (wrong curvature; a
// straight stretch counts as wrong). Index k is the kept point first + k.
struct CurvatureClasses {
  std::vector<bool> suction_wrong;
  std::vector<bool> pressure_wrong;
};

// Assesses both sides. The sense is taken at the suction side's first kept
// point (the leading-edge centre to the left of the tangent there is +1) and
// kept for the pressure side. Coincident neighbouring points end the command
// with an error naming the profile, the side and both points (by the table's
// row numbers where the outline carries them).
CurvatureClasses AssessCurvature(const ProfileOutline& outline);

}  // namespace strevo
