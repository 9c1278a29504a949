#pragma once

#include "geometry/profile_outline.h"

namespace strevo {

// Throws CommandError naming the profile when the outline cannot be written:
// a kept range outside its side, or a coordinate or height that is NaN or
// infinite. Writers may then index the sides and print every number.
void CheckOutline(const ProfileOutline& outline);

}  // namespace strevo
