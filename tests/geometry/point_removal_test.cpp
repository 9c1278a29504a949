#include "geometry/point_removal.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "analytic_profile.h"
#include "table/command_error.h"
#include "geometry/point_distance.h"

namespace strevo {
namespace {

using testing::AnalyticProfile;
using testing::MakeAnalyticShape;
using testing::OutlineOf;

TEST(PointRemoval, KeepsThePointsBetweenTheEdgeZonesOfAnAnalyticProfile) {
  AnalyticProfile p;
  p.points_per_side = 20;
  p.nose_points = 3;  // just inside each edge circle, to be removed
  ProfileOutline o = OutlineOf(MakeAnalyticShape(p));
  for (const RemovalRule rule : {RemovalRule::Improved, RemovalRule::Original}) {
    FindKeptRanges(o, rule);
    EXPECT_EQ(o.first_suction, 3);
    EXPECT_EQ(o.last_suction, 22);
    EXPECT_EQ(o.first_pressure, 3);
    EXPECT_EQ(o.last_pressure, 22);
  }
}

TEST(PointRemoval, BoundaryCasesOfBothRules) {
  // Edge circle of radius 5 about the origin; (3, 4) lies exactly on it.
  const TEdgeCircle circle{{0, 0}, 5};
  const std::vector<TRealPoint> radial = {{3, 4}, {6, 8}, {9, 12}, {12, 16}};
  const std::vector<TRealPoint> inward = {{6, 8}, {4.5L, 6}, {9, 12}, {12, 16}};
  // From (0, 6) the step runs square to the radius, on the line through the
  // centre normal to the step.
  const std::vector<TRealPoint> square = {{0, 6}, {4, 6}, {8, 6}, {12, 6}};
  const struct {
    const std::vector<TRealPoint>* side;
    RemovalRule rule;
    ProfileSide which;
    int first;
  } cases[] = {
      {&radial, RemovalRule::Improved, ProfileSide::Suction, 0},  // on the circle counts
      {&radial, RemovalRule::Original, ProfileSide::Suction, 1},  // strictly outside only
      {&inward, RemovalRule::Improved, ProfileSide::Suction, 1},  // a step back towards the centre
      {&square, RemovalRule::Improved, ProfileSide::Suction, 0},
      {&square, RemovalRule::Original, ProfileSide::Suction, 1},
      {&square, RemovalRule::Original, ProfileSide::Pressure, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.side->front().x << " " << static_cast<int>(c.rule)
                                      << static_cast<int>(c.which));
    EXPECT_EQ(FirstKeptPoint(*c.side, circle, c.rule, c.which), c.first);
    // The trailing edge search is the same one from the other end.
    std::vector<TRealPoint> reversed(c.side->rbegin(), c.side->rend());
    EXPECT_EQ(LastKeptPoint(reversed, circle, c.rule, c.which),
              static_cast<int>(reversed.size()) - 1 - c.first);
  }
}

Message RejectionOf(ProfileOutline o, RemovalRule rule = RemovalRule::Improved) {
  try {
    FindKeptRanges(o, rule);
  } catch (const CommandError& error) {
    return error.message();
  }
  ADD_FAILURE() << "profile not rejected";
  return {};
}

TEST(PointRemoval, RejectsSidesTooShortForTheOutline) {
  ProfileOutline base = OutlineOf(MakeAnalyticShape({}), 4);

  ProfileOutline three = base;
  three.pressure.resize(3);
  Message m = RejectionOf(three);
  EXPECT_EQ(m.window, "Профиль 4: на корытце меньше четырёх точек (найдено: 3).");
  EXPECT_EQ(m.console, "Profile 4: the pressure side has fewer than four points (found: 3).");

  // Every suction point inside the leading edge circle.
  ProfileOutline swallowed = base;
  swallowed.leading_radius = 1000;
  m = RejectionOf(swallowed);
  EXPECT_EQ(m.window, "Профиль 4: на спинке нет точки вне зоны входной кромки.");
  EXPECT_EQ(m.console,
            "Profile 4: no point of the suction side lies clear of the leading edge zone.");

  // Only the last two suction points clear of the leading edge: the closing
  // spline there needs four.
  ProfileOutline crowded = base;
  const auto& s = crowded.suction;
  crowded.leading_radius = std::max(PointDistance(s[s.size() - 3], crowded.leading_centre),
                                    PointDistance(s[s.size() - 4], crowded.leading_centre));
  crowded.trailing_radius = 0.01L;
  m = RejectionOf(crowded, RemovalRule::Original);
  EXPECT_EQ(
      m.console,
      "Profile 4: too few points of the suction side lie clear of the edge zones (kept points "
      "39 to 40 of 40).");
  EXPECT_EQ(m.window,
            "Профиль 4: на спинке слишком мало точек вне зон кромок (оставлены точки с 39 по 40 "
            "из 40).");
}

}  // namespace
}  // namespace strevo
