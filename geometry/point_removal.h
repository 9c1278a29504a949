#pragma once

#include <optional>
#include <vector>

#include "geometry/edge_circle.h"
#include "geometry/geometry_errors.h"
#include "geometry/profile_outline.h"

namespace strevo {

// "улучшенное выкалывание" on: Improved; off: Original.
enum class RemovalRule { Improved, Original };

// The first point of a side clear of the leading edge zone, or none.
std::optional<int> FirstKeptPoint(const std::vector<TRealPoint>& side, const TEdgeCircle& leading,
                                  RemovalRule rule, ProfileSide which);
// The last point of a side clear of the trailing edge zone, or none.
std::optional<int> LastKeptPoint(const std::vector<TRealPoint>& side, const TEdgeCircle& trailing,
                                 RemovalRule rule, ProfileSide which);

// Sets the kept ranges of both oriented sides. Rejects the profile (throws)
// when a side has fewer than four points, when a search finds no point, or
// when a kept range leaves too few points for the edge construction and the
// curvature assessment (first + 3 <= last point, last kept >= 3, first + 2 <= last kept).
void FindKeptRanges(ProfileOutline& outline, RemovalRule rule);

}  // namespace strevo
