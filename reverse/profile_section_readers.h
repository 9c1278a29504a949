#pragma once

#include <array>

#include "reverse/delta_fit.h"
#include "reverse/rebuilt_profile.h"
#include "reverse/reverse_file_cursor.h"

namespace strevo {

// The variations over the section height that a version 2.x file adds to the
// placement and to the spline points of every profile (all zero in version 2).
struct VariationFits {
  DeltaFit shift_x, shift_y, rotate, chord;
  std::array<DeltaFit, 4> dx, dy;  // spline points 1 to 4
};

// Reads one profile section of version 2.x (a spline mean line and the signed
// thickness of both sides) and rebuilds its cells.
void ReadSplineProfile(ReverseFileCursor& cursor, const VariationFits& fits,
                       RebuiltProfile& profile);

// Reads one profile section of version 1 (a chain of circles) and rebuilds its cells.
void ReadChainProfile(ReverseFileCursor& cursor, RebuiltProfile& profile);

}  // namespace strevo
