/*
 * Puts both sides of an outline in leading-edge-first order. The row indices are reversed together
 * with the points, so each point keeps its table row.
 */
#include "geometry/orientation.h"

#include <algorithm>

#include "geometry/point_distance.h"

namespace strevo {

namespace {

void Orient(std::vector<TRealPoint>& side, std::vector<int>& rows,
            const TRealPoint& leading_centre) {
  if (side.empty()) return;
  // On a tie the side stays as it is.
  if (PointDistance(leading_centre, side.front()) > PointDistance(leading_centre, side.back())) {
    std::reverse(side.begin(), side.end());
    std::reverse(rows.begin(), rows.end());
  }
}

}  // namespace

void OrientSides(ProfileOutline& outline) {
  Orient(outline.suction, outline.suction_rows, outline.leading_centre);
  Orient(outline.pressure, outline.pressure_rows, outline.leading_centre);
}

}  // namespace strevo
