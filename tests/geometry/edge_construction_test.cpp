#include "geometry/edge_construction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "analytic_profile.h"
#include "table/command_error.h"
#include "geometry/bezier.h"
#include "geometry/edge_circle.h"
#include "geometry/point_distance.h"
#include "geometry/point_removal.h"

namespace strevo {
namespace {

using testing::AnalyticProfile;
using testing::MakeAnalyticShape;
using testing::OutlineOf;

constexpr long double kPi = std::numbers::pi_v<long double>;

// Analytic profiles turned all round, so that closing points fall on either
// side of the zero angle of their circles.
std::vector<ProfileOutline> ClosedProfiles(int points_per_side) {
  std::vector<ProfileOutline> outlines;
  for (const long double stagger : {-170.0L, -90.0L, 0.0L, 25.0L, 90.0L, 180.0L}) {
    AnalyticProfile p;
    p.stagger_deg = stagger;
    p.points_per_side = points_per_side;
    p.nose_points = 2;
    p.leading_centre = {-20, 35};
    outlines.push_back(OutlineOf(MakeAnalyticShape(p)));
    FindKeptRanges(outlines.back(), RemovalRule::Improved);
    BuildEdges(outlines.back());
  }
  return outlines;
}

// Sine of the angle between the circle's tangent at j and the start of the
// spline from j through the next three kept points.
long double TangentMisfit(const TEdgeCircle& circle, const TRealPoint& j, const TRealPoint& a,
                          const TRealPoint& b, const TRealPoint& c) {
  const TBezier spline = BezierByChordLength(j, a, b, c);
  const TRealPoint start{spline.P1.x - j.x, spline.P1.y - j.y};
  const TRealPoint radius{j.x - circle.centre.x, j.y - circle.centre.y};
  return std::fabs(start.x * radius.x + start.y * radius.y) /
         (std::hypot(start.x, start.y) * std::hypot(radius.x, radius.y));
}

TEST(EdgeConstruction, ClosingSplinesTouchTheEdgeCirclesOfAnalyticProfiles) {
  for (const ProfileOutline& o : ClosedProfiles(40)) {
    const TEdgeCircle le = LeadingCircle(o), te = TrailingCircle(o);
    for (const auto& [circle, j] : {std::pair{le, o.le_suction}, std::pair{le, o.le_pressure},
                                    std::pair{te, o.te_suction}, std::pair{te, o.te_pressure}}) {
      EXPECT_NEAR(PointDistance(j, circle.centre), circle.radius, 1e-15L);
    }
    for (const auto& [circle, arc] :
         {std::pair{le, o.leading_arc}, std::pair{te, o.trailing_arc}}) {
      for (const TRealPoint& q : arc) {
        EXPECT_NEAR(PointDistance(q, circle.centre), circle.radius, 1e-15L);
      }
    }
    const auto& s = o.suction;
    const auto& p = o.pressure;
    const size_t fs = static_cast<size_t>(o.first_suction),
                 ls = static_cast<size_t>(o.last_suction);
    const size_t fp = static_cast<size_t>(o.first_pressure),
                 lp = static_cast<size_t>(o.last_pressure);
    EXPECT_LT(TangentMisfit(le, o.le_suction, s[fs], s[fs + 1], s[fs + 2]), 1e-6L);
    EXPECT_LT(TangentMisfit(le, o.le_pressure, p[fp], p[fp + 1], p[fp + 2]), 1e-6L);
    EXPECT_LT(TangentMisfit(te, o.te_suction, s[ls], s[ls - 1], s[ls - 2]), 1e-6L);
    EXPECT_LT(TangentMisfit(te, o.te_pressure, p[lp], p[lp - 1], p[lp - 2]), 1e-6L);
  }
}

TEST(EdgeConstruction, ClosingPointsApproachWhereTheSidesTouchTheCircles) {
  AnalyticProfile p;
  p.points_per_side = 200;
  const testing::AnalyticShape shape = MakeAnalyticShape(p);
  ProfileOutline o = OutlineOf(shape);
  FindKeptRanges(o, RemovalRule::Improved);
  BuildEdges(o);
  EXPECT_LT(PointDistance(o.le_suction, shape.le_suction_touch), 1e-9L);
  EXPECT_LT(PointDistance(o.le_pressure, shape.le_pressure_touch), 1e-9L);
  EXPECT_LT(PointDistance(o.te_suction, shape.te_suction_touch), 1e-9L);
  EXPECT_LT(PointDistance(o.te_pressure, shape.te_pressure_touch), 1e-9L);
}

// Chord of the circle over the given angle.
long double Chord(const TEdgeCircle& circle, long double angle) {
  return 2 * circle.radius * std::sin(std::fabs(angle) / 2);
}

// The arc runs from the suction closing point to the pressure one over the
// edge (away from the other edge), with its points at the fixed fractions.
void ExpectArcInOrder(const TEdgeCircle& circle, const TRealPoint& suction,
                      const std::array<TRealPoint, 13>& arc, const TRealPoint& pressure,
                      const TRealPoint& other_edge) {
  static constexpr long double kFractions[] = {0,    0.01L, 0.02L, 0.1L, 0.2L,  0.3L,  0.4L, 0.5L,
                                               0.6L, 0.7L,  0.8L,  0.9L, 0.98L, 0.99L, 1};
  // Half the arc lies between the suction closing point and the middle point.
  const long double whole = 4 * std::asin(PointDistance(suction, arc[6]) / (2 * circle.radius));
  std::array<TRealPoint, 15> walk;
  walk[0] = suction;
  std::copy(arc.begin(), arc.end(), walk.begin() + 1);
  walk[14] = pressure;
  for (size_t i = 0; i + 1 < walk.size(); ++i) {
    const long double gap = (kFractions[i + 1] - kFractions[i]) * whole;
    EXPECT_NEAR(PointDistance(walk[i], walk[i + 1]), Chord(circle, gap), 1e-12L) << i;
  }
  EXPECT_GT(PointDistance(arc[6], other_edge), PointDistance(suction, other_edge));
  EXPECT_GT(PointDistance(arc[6], other_edge), PointDistance(pressure, other_edge));
}

TEST(EdgeConstruction, ArcsRunFromTheSuctionToThePressureSideOverTheEdge) {
  for (const ProfileOutline& o : ClosedProfiles(40)) {
    ExpectArcInOrder(LeadingCircle(o), o.le_suction, o.leading_arc, o.le_pressure,
                     o.trailing_centre);
    ExpectArcInOrder(TrailingCircle(o), o.te_suction, o.trailing_arc, o.te_pressure,
                     o.leading_centre);
  }
}

TEST(EdgeConstruction, LeadInPointsLieOnTheClosingSplineNextToTheClosingPoint) {
  for (const ProfileOutline& o : ClosedProfiles(40)) {
    const auto& s = o.suction;
    const size_t f = static_cast<size_t>(o.first_suction);
    const TBezier spline = BezierByChordLength(o.le_suction, s[f], s[f + 1], s[f + 2]);
    for (int k = 0; k < 2; ++k) {
      const TRealPoint expected = BezierPoint(spline, (k + 1) / 300.0L);
      EXPECT_LT(PointDistance(o.le_suction_lead[static_cast<size_t>(k)], expected), 1e-9L);
    }
    const long double first = PointDistance(o.le_suction, o.le_suction_lead[0]);
    const long double second = PointDistance(o.le_suction, o.le_suction_lead[1]);
    EXPECT_GT(first, 0);
    EXPECT_NEAR(second, 2 * first, 0.05L * first);
    EXPECT_LT(second, PointDistance(o.le_suction, s[f]));
  }
}

// Unit circles at both edges with closing points set by hand at the given angles.
ProfileOutline ArcCase(long double suction_deg, long double pressure_deg, long double body_x) {
  ProfileOutline o;
  o.leading_centre = {0, 0};
  o.leading_radius = 1;
  o.trailing_centre = {-20, 0};
  o.trailing_radius = 1;
  o.suction = {{body_x, 1}, {body_x, 1}, {-10, 1}, {-19, 1}, {-19, 1}};
  o.first_suction = 0;
  o.last_suction = 4;
  const auto on_circle = [](const TRealPoint& c, long double deg) {
    return TRealPoint{c.x + std::cos(deg / 180 * kPi), c.y + std::sin(deg / 180 * kPi)};
  };
  o.le_suction = on_circle(o.leading_centre, suction_deg);
  o.le_pressure = on_circle(o.leading_centre, pressure_deg);
  o.te_suction = on_circle(o.trailing_centre, 170);
  o.te_pressure = on_circle(o.trailing_centre, 190);
  return o;
}

TEST(EdgeConstruction, AnArcAcrossTheZeroAngleIsCarriedOverTwoPi) {
  const struct {
    long double body_x;  // where the side next to the edge lies
    long double middle_deg;
  } cases[] = {{-5, 0}, {5, 180}};
  for (const auto& c : cases) {
    // Suction closing point at 10 degrees, pressure closing point at 350.
    ProfileOutline o = ArcCase(10, 350, c.body_x);
    BuildEdgeArcs(o);
    const long double middle = c.middle_deg / 180 * kPi;
    EXPECT_NEAR(o.leading_arc[6].x, std::cos(middle), 1e-15L) << c.body_x;
    EXPECT_NEAR(o.leading_arc[6].y, std::sin(middle), 1e-15L) << c.body_x;
    // Point 0 sits next to the suction closing point.
    EXPECT_LT(PointDistance(o.leading_arc[0], o.le_suction),
              PointDistance(o.leading_arc[0], o.le_pressure));
  }
  ProfileOutline o = ArcCase(10, 350, -5);
  BuildEdgeArcs(o);
  // 1% of the 20 degree arc from the suction side.
  EXPECT_NEAR(o.leading_arc[0].y, std::sin(9.8L / 180 * kPi), 1e-15L);
  EXPECT_NEAR(o.leading_arc[12].y, -std::sin(9.8L / 180 * kPi), 1e-15L);
  EXPECT_NEAR(o.trailing_arc[6].x, -21, 1e-15L);
}

// An analytic profile with one kept point moved onto an edge centre: every
// closing spline then leaves its closing point towards the centre, so the
// closing point keeps turning round the circle and never settles.
ProfileOutline NeverSettling(bool at_leading_edge) {
  ProfileOutline o = OutlineOf(MakeAnalyticShape({}), 7);
  FindKeptRanges(o, RemovalRule::Improved);
  if (at_leading_edge) {
    o.suction[static_cast<size_t>(o.first_suction)] = o.leading_centre;
  } else {
    o.pressure[static_cast<size_t>(o.last_pressure)] = o.trailing_centre;
  }
  return o;
}

TEST(EdgeConstruction, TheIterationLimitHoldsForBothEdgesTogether) {
  ProfileOutline leading = NeverSettling(true);
  // The leading edge uses up the count, the trailing edge still runs once.
  EXPECT_EQ(FindClosingPoints(leading), 10001);
  ProfileOutline trailing = NeverSettling(false);
  EXPECT_EQ(FindClosingPoints(trailing), 10000);

  ProfileOutline hang = NeverSettling(true);
  try {
    BuildEdges(hang);
    ADD_FAILURE() << "no hang reported";
  } catch (const CommandError& error) {
    EXPECT_EQ(error.message().window,
              "Произошло зависание при поиске замыкающих точек сплайнов на кромках:\r"
              "Количество итераций: 10001\rНомер профиля: 7\rПроцесс прерван.");
    EXPECT_EQ(error.message().console,
              "Crash occurred during searching for closing points splines on the leading edge\n"
              "Number of iterations10001\nProfile number7\nProcess is interrupted.");
  }
}

TEST(EdgeConstruction, CoincidentKeptPointsEndWithAnArithmeticError) {
  ProfileOutline o = OutlineOf(MakeAnalyticShape({}), 3);
  FindKeptRanges(o, RemovalRule::Improved);
  const size_t l = static_cast<size_t>(o.last_pressure);
  o.pressure[l - 1] = o.pressure[l];
  try {
    BuildEdges(o);
    ADD_FAILURE() << "no error reported";
  } catch (const CommandError& error) {
    EXPECT_EQ(error.message().console,
              "Profile 3: arithmetic error while searching for the closing points at the "
              "trailing edge (division by zero or overflow; neighbouring points may coincide).");
    EXPECT_EQ(error.message().window.rfind("Профиль 3: ошибка вычислений", 0), 0u);
  }
}

}  // namespace
}  // namespace strevo
