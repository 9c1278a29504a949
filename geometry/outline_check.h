#pragma once

#include "geometry/profile_outline.h"

namespace strevo {

// Throw the arithmetic fault message of the profile when an overflow or an
// invalid operation left a value that is NaN or infinite: after the reading
// and the transform, and on the finished outline.
void RequireFinitePreparation(const ProfileOutline& outline);
void RequireFiniteOutline(const ProfileOutline& outline);

}  // namespace strevo
