/*
 * Builds the ordered point list the draw pass walks along one side of a ProfileOutline: the
 * leading closing point, its two lead-in points, the kept side points, the trailing lead-ins in
 * reverse and the trailing closing point. SuctionWalk and PressureWalk only choose which side's
 * fields feed Walk.
 */
#include "geometry/profile_outline.h"

#include <cstddef>

namespace strevo {

namespace {

std::vector<TRealPoint> Walk(const TRealPoint& le, const std::array<TRealPoint, 2>& le_lead,
                             const std::vector<TRealPoint>& side, int first, int last,
                             const std::array<TRealPoint, 2>& te_lead, const TRealPoint& te) {
  std::vector<TRealPoint> walk;
  // Six fixed points plus the last - first + 1 kept ones, so the reserve is exact; e.g. first 2,
  // last 5 gives 4 + 6 = 10 points.
  walk.reserve(static_cast<size_t>(last - first + 7));
  walk.push_back(le);
  walk.push_back(le_lead[0]);
  walk.push_back(le_lead[1]);
  for (int i = first; i <= last; ++i) walk.push_back(side[static_cast<size_t>(i)]);
  // The trailing lead-ins come in reverse, so the walk meets the one at t = 2/300 before the one
  // at 1/300, then the closing point.
  walk.push_back(te_lead[1]);
  walk.push_back(te_lead[0]);
  walk.push_back(te);
  return walk;
}

}  // namespace

int PointRowNumber(const std::vector<int>& rows, int index) {
  // With no row numbers, index 0 falls back to row 1.
  return rows.empty() ? index + 1 : rows[static_cast<size_t>(index)];
}

std::vector<TRealPoint> SuctionWalk(const ProfileOutline& o) {
  return Walk(o.le_suction, o.le_suction_lead, o.suction, o.first_suction, o.last_suction,
              o.te_suction_lead, o.te_suction);
}

std::vector<TRealPoint> PressureWalk(const ProfileOutline& o) {
  return Walk(o.le_pressure, o.le_pressure_lead, o.pressure, o.first_pressure, o.last_pressure,
              o.te_pressure_lead, o.te_pressure);
}

}  // namespace strevo
