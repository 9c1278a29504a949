#pragma once

#include <TopoDS_Shape.hxx>
#include <vector>

#include "cad/cad_section.h"

namespace strevo {

// The solid through sections of equal piece counts (arcs at the same places),
// at heights that rise or fall strictly. Piece k of every section spans one
// face: its poles are interpolated from section to section by cubic splines
// over the height, the same for every pole, so that neighbouring faces share
// their boundary curves exactly and each face holds its pieces exactly.
// The planar first and last sections close it. Returns a null shape when the
// result is not a valid closed solid.
TopoDS_Shape LoftedSolid(const std::vector<CadSection>& sections);

}  // namespace strevo
