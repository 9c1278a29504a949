#include "geometry/point_removal.h"

#include "geometry/point_distance.h"

namespace strevo {

namespace {

long double Dot(const TRealPoint& a, const TRealPoint& b) {
  return a.x * b.x + a.y * b.y;
}
TRealPoint Minus(const TRealPoint& a, const TRealPoint& b) {
  return {a.x - b.x, a.y - b.y};
}

// Whether side[i] may bound the kept range at this edge. `neighbour` is the
// next point away from the edge, `far_end` the other end of the side.
bool Qualifies(const std::vector<TRealPoint>& side, size_t i, size_t neighbour, size_t far_end,
               const TEdgeCircle& circle, RemovalRule rule, ProfileSide which) {
  const TRealPoint& point = side[i];
  const TRealPoint step_back = Minus(point, side[neighbour]);
  const long double distance = PointDistance(point, circle.centre);
  if (rule == RemovalRule::Improved) {
    // The step away from the edge leads away from the centre (or square to
    // it), and the point is on or outside the circle.
    return Dot(step_back, Minus(circle.centre, point)) >= 0 && distance >= circle.radius;
  }
  // The point lies on the far end's side of the line through the centre normal
  // to the step, and strictly outside the circle.
  const long double product = Dot(step_back, Minus(side[far_end], circle.centre)) *
                              Dot(step_back, Minus(point, circle.centre));
  const bool same_side = which == ProfileSide::Suction ? product > 0 : product >= 0;
  return same_side && distance > circle.radius;
}

}  // namespace

std::optional<int> FirstKeptPoint(const std::vector<TRealPoint>& side, const TEdgeCircle& leading,
                                  RemovalRule rule, ProfileSide which) {
  if (side.empty()) return std::nullopt;
  const size_t last = side.size() - 1;
  for (size_t i = 0; i < last; ++i) {
    if (Qualifies(side, i, i + 1, last, leading, rule, which)) return static_cast<int>(i);
  }
  return std::nullopt;
}

std::optional<int> LastKeptPoint(const std::vector<TRealPoint>& side, const TEdgeCircle& trailing,
                                 RemovalRule rule, ProfileSide which) {
  for (size_t i = side.size(); i-- > 1;) {
    if (Qualifies(side, i, i - 1, 0, trailing, rule, which)) return static_cast<int>(i);
  }
  return std::nullopt;
}

namespace {

void RequireFourPoints(const ProfileOutline& outline, const std::vector<TRealPoint>& side,
                       ProfileSide which) {
  if (side.size() < 4) {
    throw TooFewPointsError(outline.profile_number, which, static_cast<int>(side.size()));
  }
}

// Kept range of one side, checked against what the edge construction and the
// curvature assessment read around its ends.
void KeepRange(const ProfileOutline& outline, const std::vector<TRealPoint>& side,
               ProfileSide which, RemovalRule rule, int& first, int& last) {
  const int profile = outline.profile_number;
  const std::optional<int> f = FirstKeptPoint(side, LeadingCircle(outline), rule, which);
  if (!f) throw NoKeptPointError(profile, which, ProfileEdge::Leading);
  const std::optional<int> l = LastKeptPoint(side, TrailingCircle(outline), rule, which);
  if (!l) throw NoKeptPointError(profile, which, ProfileEdge::Trailing);
  const int end = static_cast<int>(side.size()) - 1;
  if (*f + 3 > end || *l < 3 || *f + 2 > *l) {
    throw ShortKeptRangeError(profile, which, *f, *l, end + 1);
  }
  first = *f;
  last = *l;
}

}  // namespace

void FindKeptRanges(ProfileOutline& outline, RemovalRule rule) {
  RequireFourPoints(outline, outline.suction, ProfileSide::Suction);
  RequireFourPoints(outline, outline.pressure, ProfileSide::Pressure);
  KeepRange(outline, outline.suction, ProfileSide::Suction, rule, outline.first_suction,
            outline.last_suction);
  KeepRange(outline, outline.pressure, ProfileSide::Pressure, rule, outline.first_pressure,
            outline.last_pressure);
}

}  // namespace strevo
