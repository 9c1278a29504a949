#pragma once

#include <vector>

#include "geometry/real_point.h"

namespace strevo {

// The point of points[first .. last] nearest to a query by PointDistance, the
// lowest index winning on equal distances: the answer of a scan in increasing
// index order that moves only to a strictly smaller distance. A tree of
// oriented boxes over index ranges prunes all but a few points when the points
// follow a curve, so a query costs about log(n) instead of n.
class NearestPointSearch {
 public:
  NearestPointSearch(const std::vector<TRealPoint>& points, int first, int last);

  // `hint` (any index of the range) seeds the search; a good guess speeds it up.
  int Nearest(const TRealPoint& query, int hint) const;

 private:
  // The points lo .. hi bounded by a box aligned with the chord from points[lo]
  // to points[hi]: along the chord from along_min to along_max, across it from
  // across_min to across_max.
  struct Node {
    int lo = 0, hi = 0;
    int left = -1, right = -1;  // children, -1 for a leaf
    TRealPoint origin;
    long double ux = 1, uy = 0;
    long double along_min = 0, along_max = 0, across_min = 0, across_max = 0;
  };

  int Build(int lo, int hi);
  // A lower bound of the distance from the query to every point of the node.
  long double LowerBound(const Node& node, const TRealPoint& query) const;

  const std::vector<TRealPoint>& points_;
  std::vector<Node> nodes_;
  long double scale_ = 0;  // largest |x| + |y| of the points, for the rounding margin
};

}  // namespace strevo
