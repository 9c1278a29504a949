#pragma once

#include <string>
#include <string_view>

#include "geometry/profile_outline.h"

namespace strevo {

// The eleven fixed lines that open every geomTurbo file.
std::string GeomTurboHeader();

// The first lines of one surface: its name ("suction" or "pressure"),
// "SECTIONAL" and the number of sections.
void AppendSurfaceOpening(std::string& out, std::string_view surface, int section_count);

// One section of the suction surface: from the middle of the leading-edge arc
// along the suction side to the middle of the trailing-edge arc.
void AppendSuctionSection(std::string& out, const ProfileOutline& outline);

// One section of the pressure surface, between the same two arc middles.
void AppendPressureSection(std::string& out, const ProfileOutline& outline);

}  // namespace strevo
