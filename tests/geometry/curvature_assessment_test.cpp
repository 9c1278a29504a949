#include "geometry/curvature_assessment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "analytic_profile.h"
#include "drawing_test_support.h"
#include "geometry/draw_pass.h"
#include "geometry/edge_construction.h"
#include "geometry/point_removal.h"
#include "geometry/side_bezier.h"
#include "table/command_error.h"
#include "tests/formats/reader_test_support.h"

namespace strevo {
namespace {

ProfileOutline MirroredX(ProfileOutline o) {
  for (auto* side : {&o.suction, &o.pressure}) {
    for (TRealPoint& p : *side) p.x = -p.x;
  }
  for (TRealPoint* p :
       {&o.le_suction, &o.te_suction, &o.le_pressure, &o.te_pressure, &o.leading_centre}) {
    p->x = -p->x;
  }
  return o;
}

std::vector<int> Wrong(const std::vector<bool>& classes) {
  std::vector<int> wrong;
  for (size_t k = 0; k < classes.size(); ++k) {
    if (classes[k]) wrong.push_back(static_cast<int>(k));
  }
  return wrong;
}

TEST(CurvatureAssessmentTest, AStraightStretchIsWrongAndMirroringKeepsEveryClass) {
  const ProfileOutline outline = testing::FlatTopOutline();
  const CurvatureClasses classes = AssessCurvature(outline);
  // Point 4's cubic runs through four points on one horizontal line: no curvature.
  EXPECT_EQ(Wrong(classes.suction_wrong), std::vector<int>{4});
  EXPECT_EQ(Wrong(classes.pressure_wrong), std::vector<int>{4});

  const CurvatureClasses mirrored = AssessCurvature(MirroredX(outline));
  EXPECT_EQ(mirrored.suction_wrong, classes.suction_wrong);
  EXPECT_EQ(mirrored.pressure_wrong, classes.pressure_wrong);
}

// With f = l - 1 the first kept point takes the cubic through the leading
// closing point (bending up here), not the one through the trailing closing
// point (bending down); the last kept point takes the latter.
TEST(CurvatureAssessmentTest, TwoKeptPointsTakeTheLeadingCubicFirst) {
  ProfileOutline o;
  o.profile_number = 1;
  o.suction = o.pressure = {{-1, -1}, {0, 0}, {1, 0}, {2, 1}};
  o.first_suction = o.first_pressure = 1;
  o.last_suction = o.last_pressure = 2;
  o.le_suction = o.le_pressure = {-1, 1};
  o.te_suction = o.te_pressure = {2, -1};
  o.leading_centre = {0, 5};  // left of the tangent: sense +1
  const CurvatureClasses classes = AssessCurvature(o);
  EXPECT_EQ(classes.suction_wrong, (std::vector<bool>{false, true}));
  EXPECT_EQ(classes.pressure_wrong, (std::vector<bool>{false, true}));
}

// The suction side written from the trailing edge, so that the orientation
// turns it: the message names the coincident points by their table rows.
TEST(CurvatureAssessmentTest, CoincidentNeighboursNameTheProfileAndTheirRows) {
  WindowState state(',');
  std::vector<testing::AnalyticShape> blade = {testing::SampleBlade(12)[0],
                                               testing::SampleBlade(12)[1]};
  auto& suction = blade[1].suction;
  std::reverse(suction.begin(), suction.end());
  suction[6] = suction[7];  // rows 7 and 8 of the second profile's suction column
  testing::FillTable(state, blade);
  const int before = static_cast<int>(blade[0].suction.size() + blade[0].pressure.size());

  struct Assessing : OutlineSink {
    void BeginPass(int, int) override {}
    void AddProfile(const ProfileOutline& o) override { AssessCurvature(o); }
    void EndPass(bool) override {}
  } assessing;
  RecordingReporter reporter;
  EXPECT_FALSE(DrawProfiles(state, reporter, {&assessing}));
  ASSERT_EQ(reporter.messages.size(), 1u);
  const std::string text = reporter.messages[0].console;
  EXPECT_EQ(text.rfind("Profile 2: ", 0), 0u) << text;
  const std::string a = std::to_string(before + 7), b = std::to_string(before + 8);
  EXPECT_NE(text.find("point " + b + " and point " + a), std::string::npos) << text;
}

// Each interval of a side runs from one outline point to the next:
// LEs, S[f], ..., S[l], TEs.
TEST(SideIntervalsTest, IntervalsJoinConsecutiveOutlinePoints) {
  ProfileOutline o = testing::OutlineOf(testing::SampleBlade(12)[2]);
  FindKeptRanges(o, RemovalRule::Improved);
  BuildEdges(o);
  const auto intervals =
      SideIntervals(o.suction, o.first_suction, o.last_suction, o.le_suction, o.te_suction);
  std::vector<TRealPoint> points{o.le_suction};
  for (int i = o.first_suction; i <= o.last_suction; ++i) points.push_back(o.suction[i]);
  points.push_back(o.te_suction);
  ASSERT_EQ(intervals.size() + 1, points.size());
  for (size_t k = 0; k < intervals.size(); ++k) {
    const TRealPoint from = BezierPoint(intervals[k].bezier, intervals[k].ta);
    const TRealPoint to = BezierPoint(intervals[k].bezier, intervals[k].tb);
    EXPECT_NEAR(from.x, points[k].x, 1e-12L) << k;
    EXPECT_NEAR(from.y, points[k].y, 1e-12L) << k;
    EXPECT_NEAR(to.x, points[k + 1].x, 1e-12L) << k;
    EXPECT_NEAR(to.y, points[k + 1].y, 1e-12L) << k;
    EXPECT_LT(intervals[k].ta, intervals[k].tb) << k;
  }
}

}  // namespace
}  // namespace strevo
