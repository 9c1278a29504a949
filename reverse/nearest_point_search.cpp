/*
 * Answers nearest-point queries over a fixed index range of a point vector. The constructor
 * records a coordinate scale, then builds a binary tree by halving the index range until at most
 * eight points remain. Nodes sit in nodes_ in preorder with the root first, each boxed in a frame
 * aligned with its own end-to-end chord. Nearest starts from the hint's distance and walks the
 * tree depth first. It skips any box whose lower bound exceeds the best distance plus a rounding
 * margin.
 */
#include "reverse/nearest_point_search.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "geometry/point_distance.h"

namespace strevo {

namespace {

constexpr int kLeafSize = 8;

}  // namespace

NearestPointSearch::NearestPointSearch(const std::vector<TRealPoint>& points, int first, int last)
    : points_(points) {
  for (int i = first; i <= last; ++i) {
    const TRealPoint& p = points[static_cast<size_t>(i)];
    // Only points of the kept range count toward the scale.
    scale_ = std::max(scale_, std::fabs(p.x) + std::fabs(p.y));
  }
  // A rough estimate of the node count; Build reaches nodes only by index, so a larger tree still
  // works.
  nodes_.reserve(static_cast<size_t>(2 * (last - first + 1) / kLeafSize + 2));
  Build(first, last);
}

int NearestPointSearch::Build(int lo, int hi) {
  Node node;
  node.lo = lo;
  node.hi = hi;
  node.origin = points_[static_cast<size_t>(lo)];
  const TRealPoint& end = points_[static_cast<size_t>(hi)];
  const long double length = PointDistance(node.origin, end);
  // A single point or coincident ends give no chord, so the frame falls back to the x axis.
  node.ux = length > 0 ? (end.x - node.origin.x) / length : 1;
  node.uy = length > 0 ? (end.y - node.origin.y) / length : 0;
  constexpr long double kInf = std::numeric_limits<long double>::infinity();
  node.along_min = node.across_min = kInf;
  node.along_max = node.across_max = -kInf;
  for (int i = lo; i <= hi; ++i) {
    const TRealPoint& p = points_[static_cast<size_t>(i)];
    const long double dx = p.x - node.origin.x, dy = p.y - node.origin.y;
    const long double along = dx * node.ux + dy * node.uy;
    // across is the cross product with the unit chord, the signed offset from it.
    const long double across = dy * node.ux - dx * node.uy;
    node.along_min = std::min(node.along_min, along);
    node.along_max = std::max(node.along_max, along);
    node.across_min = std::min(node.across_min, across);
    node.across_max = std::max(node.across_max, across);
  }
  const int index = static_cast<int>(nodes_.size());
  nodes_.push_back(node);
  if (hi - lo + 1 > kLeafSize) {
    // Halving by index: points 0 .. 19 split into 0 .. 9 and 10 .. 19, and each of those splits
    // into two leaves of five.
    const int mid = lo + (hi - lo) / 2;
    const int left = Build(lo, mid);
    const int right = Build(mid + 1, hi);
    // Written through the index rather than a reference, because the recursive pushes may
    // reallocate nodes_.
    nodes_[static_cast<size_t>(index)].left = left;
    nodes_[static_cast<size_t>(index)].right = right;
  }
  return index;
}

long double NearestPointSearch::LowerBound(const Node& node, const TRealPoint& q) const {
  const long double dx = q.x - node.origin.x, dy = q.y - node.origin.y;
  const long double along = dx * node.ux + dy * node.uy;
  const long double across = dy * node.ux - dx * node.uy;
  // Each gap to the box is zero when the query lies inside that interval. With an along range of 0
  // .. 4, along = 6 gives ga = 2, and with across inside its range the bound is 2.
  const long double ga = std::max({node.along_min - along, along - node.along_max, 0.0L});
  const long double gc = std::max({node.across_min - across, across - node.across_max, 0.0L});
  return std::sqrt(ga * ga + gc * gc);
}

int NearestPointSearch::Nearest(const TRealPoint& query, int hint) const {
  int best_index = hint;
  long double best = PointDistance(query, points_[static_cast<size_t>(hint)]);
  // Rounding in the box frames and in the distances stays far below this margin,
  // so a pruned box never holds a point whose distance could equal the best.
  const long double margin = 1e-15L * (scale_ + std::fabs(query.x) + std::fabs(query.y));
  // Each expanded node is replaced by its two children, so the stack holds at most one entry per
  // tree level plus one.
  int stack[128];
  int depth = 0;
  stack[depth++] = 0;
  while (depth > 0) {
    const Node& node = nodes_[static_cast<size_t>(stack[--depth])];
    if (LowerBound(node, query) > best + margin) continue;
    if (node.left < 0) {
      for (int j = node.lo; j <= node.hi; ++j) {
        const long double d = PointDistance(query, points_[static_cast<size_t>(j)]);
        // Equal distances go to the lower index, because the hint may sit above a point just as
        // near.
        if (d < best || (d == best && j < best_index)) {
          best = d;
          best_index = j;
        }
      }
      continue;
    }
    // Visit the nearer child first: pushed last.
    const Node& left = nodes_[static_cast<size_t>(node.left)];
    const Node& right = nodes_[static_cast<size_t>(node.right)];
    // Ties go to the left child, which holds the lower indices.
    const bool left_first = LowerBound(left, query) <= LowerBound(right, query);
    stack[depth++] = left_first ? node.right : node.left;
    stack[depth++] = left_first ? node.left : node.right;
  }
  return best_index;
}

}  // namespace strevo
