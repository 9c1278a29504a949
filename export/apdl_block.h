#pragma once

#include <string>

#include "geometry/profile_outline.h"

namespace strevo {

// "# Profiles Count" and the count: the first lines of the APDL point file.
void AppendApdlOpening(std::string& out, int profile_count);

// Appends one profile's block of the APDL point file (metres): the pressure
// side forward, across the trailing edge, the suction side backward and across
// the leading edge, each with its title and count, then an empty line.
void AppendApdlBlock(std::string& out, const ProfileOutline& outline);

}  // namespace strevo
