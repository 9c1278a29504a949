#pragma once

#include <vector>

#include "geometry/bezier.h"
#include "geometry/real_point.h"

namespace strevo {

// One interval of a side between two consecutive outline points, as the
// local cubic through its neighbours runs over it: from bezier(ta) to bezier(tb).
struct SideInterval {
  TBezier bezier;
  long double ta = 0;
  long double tb = 0;
};

// The intervals J_LE-X[f], X[f]-X[f+1], ..., X[l-1]-X[l], X[l]-J_TE of a side
// with kept range f..l (f + 2 <= l), leading edge first. Each runs along the
// chord-length cubic of four consecutive outline points, the interval being the
// middle one of the three, except next to the closing points, where the cubic
// through a closing point and the three kept points beside it is used.
std::vector<SideInterval> SideIntervals(const std::vector<TRealPoint>& side, int first, int last,
                                        const TRealPoint& leading_closing,
                                        const TRealPoint& trailing_closing);

}  // namespace strevo
