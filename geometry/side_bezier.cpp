/*
 * Splits a side into intervals along local chord-length cubics. Each loop step picks four
 * consecutive points drawn from LE, the kept points and TE, and chooses the chord whose parameter
 * span is the interval. ChordInterval normalises the cumulative chord lengths to 0..1 and returns
 * the span of the requested chord.
 */
#include "geometry/side_bezier.h"

#include "geometry/point_distance.h"

namespace strevo {

namespace {

// The chord-length cubic of a, b, c, d over one of its three chords (0, 1 or 2).
SideInterval ChordInterval(const TRealPoint& a, const TRealPoint& b, const TRealPoint& c,
                           const TRealPoint& d, int chord) {
  const long double l1 = PointDistance(a, b);
  const long double l2 = PointDistance(b, c);
  const long double l3 = PointDistance(c, d);
  const long double l = l1 + l2 + l3;
  // E.g. chords 1, 2, 1 give ends 0, 0.25, 0.75, 1, so chord 1 spans 0.25..0.75.
  const long double ends[] = {0, l1 / l, (l1 + l2) / l, 1};
  return {BezierByChordLength(a, b, c, d), ends[chord], ends[chord + 1]};
}

}  // namespace

std::vector<SideInterval> SideIntervals(const std::vector<TRealPoint>& x, int f, int l,
                                        const TRealPoint& le, const TRealPoint& te) {
  std::vector<SideInterval> intervals;
  intervals.reserve(static_cast<std::size_t>(l - f + 2));
  // i runs f - 2 .. l - 1, which gives l - f + 2 intervals. The first two share the cubic LE,
  // X[f], X[f+1], X[f+2], and the last two share X[l-2], X[l-1], X[l], TE.
  for (int i = f - 2; i <= l - 1; ++i) {
    if (i == f - 2) {
      intervals.push_back(ChordInterval(le, x[f], x[f + 1], x[f + 2], 0));
    } else if (i == f - 1) {
      intervals.push_back(ChordInterval(le, x[f], x[f + 1], x[f + 2], 1));
    } else if (i == l - 2) {
      intervals.push_back(ChordInterval(x[i], x[i + 1], x[i + 2], te, 1));
    } else if (i == l - 1) {
      intervals.push_back(ChordInterval(x[i - 1], x[i], x[i + 1], te, 2));
    } else {
      intervals.push_back(ChordInterval(x[i], x[i + 1], x[i + 2], x[i + 3], 1));
    }
  }
  return intervals;
}

}  // namespace strevo
