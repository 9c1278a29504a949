#pragma once

#include <vector>

#include "geometry/profile_outline.h"

namespace strevo {

// L(6) ... L(0), the suction walk, T(0) ... T(6): the suction side between the
// middles of the two edge arcs, leading edge first (lS - fS + 21 points).
std::vector<TRealPoint> SuctionSurface(const ProfileOutline& outline);

// L(6) ... L(12), the pressure walk, T(12) ... T(6): the pressure side between
// the same two arc middles, leading edge first (lP - fP + 21 points).
std::vector<TRealPoint> PressureSurface(const ProfileOutline& outline);

}  // namespace strevo
