#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cad/cad_section.h"

namespace strevo {

// The sections as the CAD writer program reads them on its standard input: a
// header line, then per section a line "section N height count" followed by one
// line per piece, "bezier x0 y0 x1 y1 x2 y2 x3 y3" or
// "arc cx cy radius ccw x0 y0 x1 y1" (start and end). Numbers are the shortest
// text that reads back to the same double, the precision the CAD files hold.
// A coordinate that is not finite throws CommandError naming the profile.
std::string CadDescription(const std::vector<CadSection>& sections);

// Reads a description back; throws std::runtime_error naming the line that is
// not as CadDescription writes it.
std::vector<CadSection> ReadCadDescription(std::string_view text);

}  // namespace strevo
