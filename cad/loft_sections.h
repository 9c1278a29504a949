#pragma once

#include <vector>

#include "cad/cad_section.h"

namespace strevo {

// The sections with as many pieces on each side as the section with the most
// has there: a section with fewer gets its longest pieces halved until the
// counts agree, which leaves its curves exactly as they were. A loft can then
// join piece k of every section to piece k of the next without matching the
// sections itself. The arcs stay single pieces.
std::vector<CadSection> SectionsWithEqualPieceCounts(std::vector<CadSection> sections);

}  // namespace strevo
