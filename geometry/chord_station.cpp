/*
 * Finds a midline point of a profile at a fraction of the chord between the leading and trailing
 * edge centres. A perpendicular to the chord is placed at that fraction, and the suction-side
 * point nearest to it is chosen. Then the pressure-side point nearest to that suction point is
 * chosen, and the midpoint of the two is returned.
 */
#include "geometry/chord_station.h"

#include <cmath>

#include "geometry/point_distance.h"

namespace strevo {

namespace {

// Index in first..last with the least distance; on equal distances the lower index stays.
template <typename Distance>
size_t Nearest(int first, int last, Distance distance) {
  // With first > last the loop is skipped and first is returned; a NaN distance never compares
  // less, so it never wins.
  size_t nearest = static_cast<size_t>(first);
  long double best = INFINITY;
  for (int i = first; i <= last; ++i) {
    const long double d = distance(static_cast<size_t>(i));
    if (d < best) {
      best = d;
      nearest = static_cast<size_t>(i);
    }
  }
  return nearest;
}

}  // namespace

TRealPoint ChordStationMidpoint(const ProfileOutline& o, long double t) {
  const TRealPoint& b = o.leading_centre;
  const TRealPoint& a = o.trailing_centre;
  const TRealPoint u{b.x - a.x, b.y - a.y};
  // t = 0 gives the leading centre b and t = 1 the trailing centre a; t = 0.25 lies a quarter of
  // the way from b.
  const TRealPoint m{(1 - t) * b.x + t * a.x, (1 - t) * b.y + t * a.y};
  // The chord normal through m is u.X + c = 0.
  const long double c = -(m.x * u.x + m.y * u.y);
  const long double u_length = std::sqrt(u.x * u.x + u.y * u.y);
  const TRealPoint& s = o.suction[Nearest(o.first_suction, o.last_suction, [&](size_t i) {
    const TRealPoint& x = o.suction[i];
    // The line value divided by the chord length gives the true distance from x to the
    // perpendicular.
    return std::fabs(u.x * x.x + u.y * x.y + c) / u_length;
  })];
  const TRealPoint& p = o.pressure[Nearest(o.first_pressure, o.last_pressure, [&](size_t j) {
    return PointDistance(o.pressure[j], s);
  })];
  return {(s.x + p.x) / 2, (s.y + p.y) / 2};
}

}  // namespace strevo
