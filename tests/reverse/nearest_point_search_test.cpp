/*
 * Checks NearestPointSearch against a brute-force scan of the same index range, query by query,
 * including which index wins a tie. Queries are chained: each call gets the previous answer as its
 * hint. A result that depends on where the hint starts therefore shows up as a mismatch with the
 * scan.
 */
#include "reverse/nearest_point_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "geometry/point_distance.h"

namespace strevo {
namespace {

// The rule the search must keep: increasing index order, move only on a strictly smaller distance.
int ScanNearest(const std::vector<TRealPoint>& points, int first, int last, const TRealPoint& q) {
  int best = first;
  for (int j = first + 1; j <= last; ++j) {
    if (PointDistance(q, points[static_cast<size_t>(j)]) <
        PointDistance(q, points[static_cast<size_t>(best)])) {
      best = j;
    }
  }
  return best;
}

void ExpectSameAsScan(const std::vector<TRealPoint>& points, int first, int last,
                      const std::vector<TRealPoint>& queries) {
  const NearestPointSearch search(points, first, last);
  // The first hint is the range's last index. Later hints are earlier answers, so they land both
  // near and far from the next result.
  int hint = last;
  for (const TRealPoint& q : queries) {
    const int expected = ScanNearest(points, first, last, q);
    hint = search.Nearest(q, hint);
    // ASSERT stops at the first disagreement and prints the query's coordinates.
    ASSERT_EQ(hint, expected) << q.x << " " << q.y;
  }
}

TEST(NearestPointSearch, AgreesWithTheScanOnCurvesAndScatteredPoints) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> unit(0, 1);
  for (const int n : {3, 9, 100, 2000}) {
    std::vector<TRealPoint> arc, scattered, queries;
    for (int i = 0; i < n; ++i) {
      // Angles run from 0 to just under 3 radians, a little less than half a circle. The added
      // random y offset is at most 0.001.
      const long double a = 3.0L * i / n;
      arc.push_back({40 * std::cos(a), 40 * std::sin(a) - 10 + 0.001L * unit(rng)});
      scattered.push_back({100 * unit(rng), 100 * unit(rng)});
    }
    // Queries fall in [-10, 110) on both axes, a margin beyond the 0..100 square of the scattered
    // points.
    for (int k = 0; k < 300; ++k) queries.push_back({120 * unit(rng) - 10, 120 * unit(rng) - 10});
    ExpectSameAsScan(arc, 0, n - 1, queries);
    ExpectSameAsScan(scattered, 0, n - 1, queries);
    if (n > 4) ExpectSameAsScan(arc, 1, n - 2, queries);  // a kept range inside the array
  }
}

TEST(NearestPointSearch, EqualDistancesGoToTheLowestIndex) {
  // Points on a circle around the query, repeated points, and a mirror pair.
  std::vector<TRealPoint> ring;
  for (int i = 0; i < 64; ++i) {
    // i % 16 repeats each of 16 circle positions four times, so every position is held by four
    // identical points at distance 2 from (5, 5).
    const long double a = 2 * 3.14159265358979323846L * (i % 16) / 16;
    ring.push_back({5 + 2 * std::cos(a), 5 + 2 * std::sin(a)});
  }
  ring.push_back({5, 7});
  ExpectSameAsScan(ring, 0, static_cast<int>(ring.size()) - 1, {{5, 5}, {5, 9}, {3, 5}});
  // From (0, 0), the first four points all lie at distance 1, and (1, 0) and (0, 1) each appear
  // twice. The scan's rule therefore picks index 0.
  const std::vector<TRealPoint> mirror{{0, 1}, {1, 0}, {0, -1}, {1, 0}, {2, 2}, {0, 1}};
  ExpectSameAsScan(mirror, 0, 5, {{0, 0}, {1, 1}, {0.5L, 0.5L}, {0.5L, -0.5L}});
}

}  // namespace
}  // namespace strevo
