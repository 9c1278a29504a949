#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "analytic_outline.h"
#include "table/command_error.h"
#include "geometry/bezier.h"
#include "geometry/point_distance.h"
#include "reverse/reverse_computation.h"
#include "reverse/reverse_messages.h"
#include "reverse/spline_mean_line.h"

namespace strevo {
namespace {

using testing::AnalyticOutline;
using testing::AnalyticShape;
using testing::RecordingReporter;

ReverseParameters Compute(const ProfileOutline& outline, bool spline, bool cubic = false,
                          bool approximate = false, long double share = 0.5L,
                          RecordingReporter* messages = nullptr) {
  RecordingReporter reporter;
  TRealPoint intersection;
  ReverseOptions options;
  options.spline = spline;
  options.spline_options = {cubic, approximate, share};
  ReverseParameters result =
      ComputeReverseParameters(outline, options, intersection, messages ? *messages : reporter);
  EXPECT_TRUE(reporter.messages.empty()) << reporter.messages.front().ConsoleText();
  return result;
}

std::string FailureText(const ProfileOutline& outline, bool spline, bool cubic = false,
                        bool approximate = false) {
  try {
    Compute(outline, spline, cubic, approximate);
  } catch (const CommandError& error) {
    return error.message().window + " | " + error.message().ConsoleText();
  }
  return "no failure";
}

// A symmetric section placed off the origin and turned, so that the placement has work to do.
AnalyticShape Symmetric() {
  AnalyticShape shape;
  shape.stagger = 0.6L;
  shape.origin = {12, -7};
  return shape;
}

TEST(HonestMeanLine, SymmetricProfileHasItsCentresOnTheChord) {
  const AnalyticShape shape = Symmetric();
  const ProfileOutline outline = AnalyticOutline(shape);
  const ReverseParameters p = Compute(outline, false);
  const int s0 = outline.first_suction, s1 = outline.last_suction;
  ASSERT_EQ(p.chain.size(), static_cast<size_t>(s1 - s0 + 5));
  // The iteration settles to 1e-10 mm along the pressure side; where the two
  // normals meet at a small angle that moves their intersection a little more,
  // still far below the 6 decimals of the file.
  for (const ChainEntry& entry : p.chain) EXPECT_NEAR(entry.centre.y, 0, 1e-8L);
  EXPECT_NEAR(p.leading_angle, 0, 1e-6L);  // the first two centres lie close together
  EXPECT_NEAR(p.trailing_angle, 0, 1e-6L);
  const long double b = p.chord;
  EXPECT_NEAR(b, shape.chord + shape.le_radius + shape.te_radius, 1e-12L);
  EXPECT_NEAR(p.chain.front().centre.x, shape.le_radius / b, 1e-15L);
  EXPECT_NEAR(p.chain.front().radius, shape.le_radius / b, 1e-15L);
  EXPECT_NEAR(p.chain.back().centre.x, 1 - shape.te_radius / b, 1e-15L);
  EXPECT_NEAR(p.turn, -shape.stagger, 1e-15L);
  // Each inscribed circle touches the suction side at its station.
  for (size_t k = 2; k + 2 < p.chain.size(); ++k) {
    EXPECT_GT(p.chain[k].radius, 0);
    EXPECT_LT(p.chain[k].radius, shape.thickness / b);
  }
  // The drawing gets the centres where the pass holds the profile.
  EXPECT_EQ(p.pass_centres.front(), outline.leading_centre);
  EXPECT_EQ(p.pass_centres.back(), outline.trailing_centre);
}

TEST(SplineMeanLine, SymmetricProfileGivesTheChordAsMeanLine) {
  // Sides parallel to the chord: the pressure point nearest to a suction point is
  // its mirror image, so the approximate mean line's points lie on the chord too.
  AnalyticShape shape = Symmetric();
  shape.le_radius = shape.te_radius = 3;
  shape.thickness = 6;
  const ProfileOutline outline = AnalyticOutline(shape);
  for (const bool cubic : {false, true}) {
    SCOPED_TRACE(cubic ? "cubic" : "quadratic");
    const ReverseParameters p = Compute(outline, true, cubic);
    for (const TRealPoint* c :
         {&p.mean_line.P0, &p.mean_line.P1, &p.mean_line.P2, &p.mean_line.P3}) {
      EXPECT_NEAR(c->y, 0, 1e-13L);
    }
    EXPECT_NEAR(p.mean_line.P0.x, shape.le_radius / p.chord, 1e-15L);
    EXPECT_NEAR(p.leading_angle, 0, 1e-9L);
    EXPECT_NEAR(p.trailing_angle, 0, 1e-9L);
    ASSERT_EQ(p.suction_samples.size(), outline.suction.size() + 2);
    ASSERT_EQ(p.pressure_samples.size(), outline.pressure.size() + 2);
    EXPECT_EQ(p.suction_samples.front().tau, 0);
    EXPECT_EQ(p.suction_samples.back().tau, 1);
    // Mirror points share their sample, with opposite signs.
    for (size_t k = 1; k + 1 < p.suction_samples.size(); ++k) {
      EXPECT_NEAR(p.suction_samples[k].tau, p.pressure_samples[k].tau, 1e-12L);
      EXPECT_NEAR(p.suction_samples[k].d, -p.pressure_samples[k].d, 1e-12L);
    }
  }
}

TEST(SplineMeanLine, SymmetricProfileHasParallelEdgeTangents) {
  const std::string text = FailureText(AnalyticOutline(AnalyticShape{}), true, true, true);
  EXPECT_NE(text.find("profile number 1: the mean-line tangents at the two edges are parallel"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("1-го профиля"), std::string::npos) << text;
}

AnalyticShape Cambered() {
  AnalyticShape shape;
  shape.camber = 1.4L;
  shape.stagger = -0.5L;
  shape.origin = {3, 40};
  shape.profile_number = 4;
  return shape;
}

TEST(SplineMeanLine, SharePlacesTheInnerPointsBetweenEdgeCentresAndTangentIntersection) {
  const ProfileOutline outline = AnalyticOutline(Cambered());
  const ReverseParameters quadratic = Compute(outline, true, false, true);
  const TRealPoint t = quadratic.pass_mean_line.P1;  // the tangent intersection itself
  EXPECT_EQ(quadratic.pass_mean_line.P2, quadratic.pass_mean_line.P3);
  for (const long double share : {0.01L, 0.5L, 0.99L}) {
    RecordingReporter slow_points;  // a share near 0 flattens the curve at its start
    const ReverseParameters p = Compute(outline, true, true, true, share, &slow_points);
    const TBezier& m = p.pass_mean_line;
    EXPECT_NEAR(m.P1.x, share * t.x + (1 - share) * outline.leading_centre.x, 1e-12L);
    EXPECT_NEAR(m.P1.y, share * t.y + (1 - share) * outline.leading_centre.y, 1e-12L);
    EXPECT_NEAR(m.P2.x, share * t.x + (1 - share) * outline.trailing_centre.x, 1e-12L);
    EXPECT_NEAR(m.P2.y, share * t.y + (1 - share) * outline.trailing_centre.y, 1e-12L);
  }
}

TEST(SplineMeanLine, EdgeAnglesAndSignsFollowThePlacedControlPoints) {
  const ProfileOutline outline = AnalyticOutline(Cambered());
  constexpr long double kDeg = 180 / std::numbers::pi_v<long double>;
  for (const bool cubic : {false, true}) {
    const ReverseParameters p = Compute(outline, true, cubic, true);
    const TBezier& m = p.mean_line;
    EXPECT_NEAR(m.P0.y, 0, 1e-15L);
    EXPECT_NEAR(m.P3.y, 0, 1e-15L);
    EXPECT_NEAR(p.leading_angle, std::atan((m.P1.y - m.P0.y) / (m.P1.x - m.P0.x)) * kDeg, 1e-12L);
    const TRealPoint& before_end = cubic ? m.P2 : m.P1;
    EXPECT_NEAR(p.trailing_angle,
                std::atan((m.P3.y - before_end.y) / (m.P3.x - before_end.x)) * kDeg, 1e-12L);
    // The mean line bows to +y here, so the pressure side's samples are the negative ones,
    // and the end samples of both sides carry the suction side's sign.
    ASSERT_GT(m.P1.y, 0);
    for (size_t k = 1; k + 1 < p.suction_samples.size(); ++k) EXPECT_GT(p.suction_samples[k].d, 0);
    for (size_t k = 1; k + 1 < p.pressure_samples.size(); ++k) {
      EXPECT_LT(p.pressure_samples[k].d, 0);
    }
    EXPECT_GT(p.pressure_samples.front().d, 0);
    EXPECT_GT(p.pressure_samples.back().d, 0);
  }
}

TEST(SplineMeanLine, GlobalCoordinatesKeepMillimetresAndOnlyMoveTheOrigin) {
  ProfileOutline outline = AnalyticOutline(Cambered());
  outline.gcs.on = true;
  outline.gcs.x0 = 3;
  outline.gcs.y0 = -2;
  const ReverseParameters p = Compute(outline, true, true, false);
  EXPECT_EQ(p.chord, 1);
  EXPECT_EQ(p.turn, 0);
  EXPECT_EQ(p.shift_x, 0);
  EXPECT_EQ(p.shift_y, 0);
  EXPECT_EQ(p.mean_line.P0.x, outline.leading_centre.x - 3);
  EXPECT_EQ(p.mean_line.P3.y, outline.trailing_centre.y + 2);
  EXPECT_EQ(std::fabs(p.suction_samples.front().d), outline.leading_radius);
  // Every kept point lies at its sample's distance from the mean line.
  const TBezier& m = p.pass_mean_line;
  for (size_t k = 1; k + 1 < p.suction_samples.size(); ++k) {
    const ThicknessSample& s = p.suction_samples[k];
    EXPECT_NEAR(PointDistance(BezierPoint(m, s.tau), outline.suction[k - 1]), std::fabs(s.d),
                1e-12L);
  }
}

TEST(MeanLine, SidesWithFewerThanThreeKeptPointsAreRejected) {
  ProfileOutline outline = AnalyticOutline(Cambered());
  outline.last_pressure = outline.first_pressure + 1;
  for (const bool spline : {false, true}) {
    const std::string text = FailureText(outline, spline);
    EXPECT_NE(text.find("profile number 4: the pressure side keeps 2 points, but the mean line "
                        "needs at least 3."),
              std::string::npos)
        << text;
  }
}

TEST(MeanLine, CoincidentSidePointsEndTheCommandInsteadOfWritingNaN) {
  ProfileOutline outline = AnalyticOutline(Cambered());
  outline.suction[6] = outline.suction[5];
  outline.suction[7] = outline.suction[5];
  EXPECT_NE(FailureText(outline, false).find("profile number 4"), std::string::npos);
  outline = AnalyticOutline(Cambered());
  outline.pressure[10] = outline.pressure[9];
  outline.pressure[11] = outline.pressure[9];
  const std::string text = FailureText(outline, false);
  EXPECT_NE(text.find("profile number 4: coincident points near pressure point"), std::string::npos)
      << text;
}

TEST(HonestMeanLine, AStationOverItsPassLimitIsReportedByIndexAndStillComputed) {
  // A dent in the pressure side at P[20], where the circle of station 20 touches:
  // the local segments on either side of P[20] disagree about the tangent, so
  // the foot point swings between them for good.
  ProfileOutline outline = AnalyticOutline(AnalyticShape{});
  outline.pressure[20].y += 0.05L;
  outline.first_suction = 2;  // station numbers are indices of the suction array
  RecordingReporter reporter;
  TRealPoint intersection;
  ReverseOptions options;
  options.spline = false;
  const ReverseParameters p = ComputeReverseParameters(outline, options, intersection, reporter);
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_EQ(reporter.messages[0].window,
            "Ошибка при реверс инжиниринге: число итераций превысило 100 на 20-й точке");
  EXPECT_EQ(reporter.messages[0].ConsoleText(),
            "----------\nError during reverse-engineering: number of iterations exceeds 100 on "
            "20 point");
  ASSERT_EQ(p.chain.size(), static_cast<size_t>(outline.last_suction - 2 + 5));
  // Entry of station 20 (after the leading edge and stations 1 .. 19).
  EXPECT_NEAR(p.chain[20 - 2 + 2].centre.y, 0, 0.01L);
}

TEST(SplineMeanLine, APointOverItsPassLimitIsReportedAndKeepsItsLastPass) {
  // Mean line (0, 0), (1, 1), (2, 0): its centre of curvature at the middle is
  // (1, -0.5). A point just inside it converges very slowly, a point on the
  // normal at the middle in its first pass. Near the centre of curvature each
  // pass closes only 0.7% of the gap.
  ProfileOutline o;
  o.profile_number = 2;
  o.leading_centre = {0, 0};
  o.trailing_centre = {2, 0};
  o.leading_radius = o.trailing_radius = 0.01L;
  // Closing points symmetric about the 45 degree lines through the edge centres.
  o.le_suction = {0.01L * std::cos(1.1L), 0.01L * std::sin(1.1L)};
  o.le_pressure = {0.01L * std::sin(1.1L), 0.01L * std::cos(1.1L)};
  o.te_suction = {2 - 0.01L * std::sin(1.1L), 0.01L * std::cos(1.1L)};
  o.te_pressure = {2 - 0.01L * std::cos(1.1L), 0.01L * std::sin(1.1L)};
  o.suction = {{0.5L, 0.6L}, {1.0001L, -0.49L}, {1.5L, 0.6L}};
  o.pressure = {{0.5L, 0.3L}, {1, 0.3L}, {1.5L, 0.3L}};
  o.first_suction = o.first_pressure = 0;
  o.last_suction = o.last_pressure = 2;
  RecordingReporter reporter;
  SplineOptions options;
  options.approximate = true;
  const SplineMeanLineResult result = SplineMeanLine(o, options, reporter);
  EXPECT_NEAR(result.mean_line.P1.x, 1, 1e-15L);
  EXPECT_NEAR(result.mean_line.P1.y, 1, 1e-15L);
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_EQ(reporter.messages[0].window,
            "Ошибка при реверс инжиниринге: число итераций превысило 500 на 1-й точке спинки");
  EXPECT_EQ(reporter.messages[0].ConsoleText(),
            "----------\nError during reverse-engineering: number of iterations exceeds 500 on 1 "
            "point of suction side (spinka)");
  // The slow point keeps a sample between its start and its foot point.
  EXPECT_GT(result.suction[2].tau, 0.5L);
  EXPECT_LT(result.suction[2].tau, 0.51L);
  // The point on the middle normal settles at once.
  EXPECT_EQ(result.pressure[2].tau, 0.5L);
  EXPECT_NEAR(result.pressure[2].d, 0.2L, 1e-15L);
}

TEST(IterationMessages, PressureSideTexts) {
  const Message m = SplineIterationMessage(7, false);
  EXPECT_EQ(m.window,
            "Ошибка при реверс инжиниринге: число итераций превысило 500 на 7-й точке корытца");
  EXPECT_EQ(m.ConsoleText(),
            "----------\nError during reverse-engineering: number of iterations exceeds 500 on 7 "
            "point of pressure side (koritse)");
  EXPECT_EQ(HonestIterationMessage(-1).window,
            "Ошибка при реверс инжиниринге: число итераций превысило 100 на -1-й точке");
}

}  // namespace
}  // namespace strevo
