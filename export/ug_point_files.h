#pragma once

#include <string>

#include "geometry/profile_outline.h"

namespace strevo {

// Name of a profile's UG point file: "3_C.dat" (suction side) or "3_K.dat"
// (pressure side) for profile 3.
std::string UgPointFileName(int profile_number, bool suction);

// Content of the suction-side UG point file, leading edge to trailing edge.
// With `with_edges` the side runs between the middles of the edge arcs, as the
// geomTurbo suction section; otherwise it is every suction point as read.
std::string UgSuctionPoints(const ProfileOutline& outline, bool with_edges);

// Content of the pressure-side UG point file, trailing edge back to leading
// edge, so that the two files in sequence go once round the profile.
std::string UgPressurePoints(const ProfileOutline& outline, bool with_edges);

}  // namespace strevo
