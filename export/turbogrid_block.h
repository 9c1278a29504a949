#pragma once

#include <string>

#include "geometry/profile_outline.h"

namespace strevo {

// Appends one profile's block of the TurboGrid curve file: the title line, the
// closed outline from the suction closing point of the leading edge round the
// trailing edge and back, and an empty line.
void AppendTurboGridBlock(std::string& out, const ProfileOutline& outline);

}  // namespace strevo
