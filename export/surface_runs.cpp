/*
 * Joins one side of a profile into a single run: the leading-edge arc from its middle point 6 to
 * the side's end point, the side's walk, then the trailing-edge arc from that end point back to
 * its middle point 6.
 */
#include "export/surface_runs.h"

#include <array>
#include <cstddef>

namespace strevo {

namespace {

// The arc points from index `from` to index `to` inclusive, in that direction.
void AppendArc(std::vector<TRealPoint>& points, const std::array<TRealPoint, 13>& arc, int from,
               int to) {
  // With from 6 and to 0 the step is -1 and the loop stops at -1, so it pushes indices 6 down to
  // 0, seven points.
  const int step = from <= to ? 1 : -1;
  for (int i = from; i != to + step; i += step) points.push_back(arc[static_cast<size_t>(i)]);
}

std::vector<TRealPoint> Surface(const ProfileOutline& outline, const std::vector<TRealPoint>& walk,
                                int arc_end) {
  std::vector<TRealPoint> points;
  // Each arc adds seven points, 14 in all beyond the walk.
  points.reserve(walk.size() + 14);
  AppendArc(points, outline.leading_arc, 6, arc_end);
  points.insert(points.end(), walk.begin(), walk.end());
  AppendArc(points, outline.trailing_arc, arc_end, 6);
  return points;
}

}  // namespace

std::vector<TRealPoint> SuctionSurface(const ProfileOutline& outline) {
  return Surface(outline, SuctionWalk(outline), 0);
}

std::vector<TRealPoint> PressureSurface(const ProfileOutline& outline) {
  return Surface(outline, PressureWalk(outline), 12);
}

}  // namespace strevo
