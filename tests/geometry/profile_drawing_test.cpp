/*
 * Tests how profile outlines are drawn into three recorded views: the main view and close-ups of
 * the leading and trailing edges. The fixture runs the draw pass with two sinks, one that only
 * keeps each outline and the drawing sink. It keeps the drawing sink's main mapping, so tests can
 * map outline points to pixels and compare them with the recorded canvas calls. Other tests feed a
 * ProfileDrawingSink directly to check its mark colours, view mapping rounding and clamping, the
 * main view extent, polylines through kept points, and faults reported on outlines that cannot be
 * scaled.
 */
#include "geometry/profile_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "analytic_profile.h"
#include "drawing_test_support.h"
#include "geometry/draw_pass.h"
#include "table/command_error.h"
#include "tests/formats/reader_test_support.h"

namespace strevo {
namespace {

using testing::MarksOfColour;
using testing::RecordedViews;

TEST(ViewMappingTest, RoundsHalvesToEvenAndHoldsFarPointsAtTheLimit) {
  // A 3 x 5 view: its middle (1.5, 2.5) lies on pixel halves.
  const ViewMapping mapping{{0, 0}, 1, {3, 5}};
  struct Case {
    TRealPoint p;
    Pixel expected;
  };
  // World y runs up while pixel y runs down about the middle (1.5, 2.5). For example (1, -1) gives
  // x 2.5 and y 3.5, which round to even as 2 and 4. The point (0.25, 0.25) gives 1.75 and 2.25,
  // both 2.
  const Case cases[] = {
      {{0, 0}, {2, 2}},
      {{-1, 1}, {0, 2}},
      {{1, -1}, {2, 4}},
      {{2, 0}, {4, 2}},
      {{-2, -2}, {0, 4}},
      {{0.25L, 0.25L}, {2, 2}},
      {{1e30L, -1e30L}, {kPixelLimit, kPixelLimit}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(mapping.Map(c.p), c.expected) << c.p.x << ", " << c.p.y;
  }
  // A NaN coordinate raises a CommandError instead of yielding a pixel.
  EXPECT_THROW(mapping.Map({std::numeric_limits<long double>::quiet_NaN(), 0}), CommandError);
}

class ProfileDrawingTest : public ::testing::Test {
 protected:
  // Draws the profiles through the draw pass; keeps their outlines.
  bool Draw(DrawingOptions options = {}) {
    // Collects every profile the pass hands out; its begin and end hooks do nothing.
    struct Keeper : OutlineSink {
      std::vector<ProfileOutline>* outlines;
      void BeginPass(int, int) override {}
      void AddProfile(const ProfileOutline& o) override { outlines->push_back(o); }
      void EndPass(bool) override {}
    } keeper;
    keeper.outlines = &outlines_;
    ProfileDrawingSink drawing(views_.Refs(), options);
    const bool ok = DrawProfiles(state_, reporter_, {&keeper, &drawing});
    // The mapping is copied after the pass, once the drawing sink has set it up.
    main_ = drawing.MainMapping();
    return ok;
  }

  ViewMapping CloseUp(const RecordingCanvas& view, const TRealPoint& centre,
                      long double radius_of_first) const {
    // The first profile's edge circle diameter spans nine tenths of the view width. For example, a
    // width of 120 and a radius of 2 give 0.9 · 120 / 4 = 27 pixels per unit.
    return {centre, 0.9L * view.Size().width / (2 * radius_of_first), view.Size()};
  }

  WindowState state_{','};
  RecordedViews views_;
  RecordingReporter reporter_;
  std::vector<ProfileOutline> outlines_;
  ViewMapping main_;
};

TEST_F(ProfileDrawingTest, ClosingPointsAreRedOnEveryViewAndTheCloseUpsCentreEachProfilesEdges) {
  testing::FillTable(state_, testing::SampleBlade(12));
  ASSERT_TRUE(Draw());
  // The sample blade yields five profiles, and the circle count below relies on that.
  ASSERT_EQ(outlines_.size(), 5u);
  std::vector<Pixel> main_red, leading_red, trailing_red;
  for (const ProfileOutline& o : outlines_) {
    // Later, larger profiles may run out of the main view, as its scale is the first's.
    for (const TRealPoint& p : {o.le_suction, o.le_pressure, o.te_suction, o.te_pressure}) {
      // Points are kept only when their mark would be at least partly on screen.
      if (testing::MarkVisible(main_.Map(p), main_.size)) main_red.push_back(main_.Map(p));
    }
    const ViewMapping leading =
        CloseUp(views_.leading, o.leading_centre, outlines_[0].leading_radius);
    const ViewMapping trailing =
        CloseUp(views_.trailing, o.trailing_centre, outlines_[0].trailing_radius);
    for (const TRealPoint& p : {o.le_suction, o.le_pressure}) leading_red.push_back(leading.Map(p));
    for (const TRealPoint& p : {o.te_suction, o.te_pressure}) {
      trailing_red.push_back(trailing.Map(p));
    }
  }
  // The lists are compared in order, so marks must appear profile by profile, suction before
  // pressure.
  EXPECT_EQ(MarksOfColour(views_.main.Calls(), colour::kRed), main_red);
  EXPECT_EQ(MarksOfColour(views_.leading.Calls(), colour::kRed), leading_red);
  EXPECT_EQ(MarksOfColour(views_.trailing.Calls(), colour::kRed), trailing_red);

  // Every profile's edge circle sits in the middle of its close-up.
  for (const RecordingCanvas* view : {&views_.leading, &views_.trailing}) {
    int circles = 0;
    for (const CanvasCall& c : view->Calls()) {
      // Marks are exactly 6 pixels wide, so any other ellipse is taken as an edge circle.
      if (c.op != CanvasCall::Op::kEllipse || c.c - c.a == 6) continue;
      ++circles;
      EXPECT_NEAR((c.a + c.c) / 2.0, view->Size().width / 2.0, 1);
      EXPECT_NEAR((c.b + c.d) / 2.0, view->Size().height / 2.0, 1);
    }
    EXPECT_EQ(circles, 5);
  }
}

TEST_F(ProfileDrawingTest, ExtentHoldsTheOriginForAProfileAtPositiveCoordinates) {
  testing::AnalyticProfile far;
  far.leading_centre = {200, 120};
  far.stagger_deg = 0;
  testing::FillTable(state_, {testing::MakeAnalyticShape(far)});
  ASSERT_TRUE(Draw());
  const Pixel origin = main_.Map({0, 0});
  const CanvasSize size = views_.main.Size();
  EXPECT_GE(origin.x, 0);
  EXPECT_GE(origin.y, 0);
  EXPECT_LE(origin.x, size.width);
  EXPECT_LE(origin.y, size.height);
  // The whole profile fits in nine tenths of the view along its limiting direction.
  const ProfileOutline& o = outlines_[0];
  // Starting from zero keeps the origin inside the extent.
  long double xmax = 0, ymax = 0;
  for (const auto* side : {&o.suction, &o.pressure}) {
    for (const TRealPoint& p : *side) xmax = std::max(xmax, p.x), ymax = std::max(ymax, p.y);
  }
  xmax = std::max(
      {xmax, o.leading_centre.x + o.leading_radius, o.trailing_centre.x + o.trailing_radius});
  ymax = std::max(
      {ymax, o.leading_centre.y + o.leading_radius, o.trailing_centre.y + o.trailing_radius});
  // The main view is 300 by 200, so the scale is set by whichever of x and y fills it first.
  EXPECT_NEAR(main_.scale, 0.9L * std::min(size.width / xmax, size.height / ymax), 1e-12L);
  // The axes run through the origin's pixel.
  const auto& calls = views_.main.Calls();
  // The first MoveTo is taken to start the horizontal axis, so its y must be the origin's row.
  const auto axis = std::find_if(calls.begin(), calls.end(), [](const CanvasCall& c) {
    return c.op == CanvasCall::Op::kMoveTo;
  });
  ASSERT_NE(axis, calls.end());
  EXPECT_EQ(axis->b, origin.y);
}

TEST_F(ProfileDrawingTest, SidesRunThroughEveryKeptPointAndThePolylineEndsAtLeadingArcPoint0) {
  testing::FillTable(state_, {testing::SampleBlade(12)[0]});
  for (const bool splines : {true, false}) {
    // The views and outlines are reset so that each run's calls are checked on their own.
    views_ = RecordedViews();
    outlines_.clear();
    ASSERT_TRUE(Draw({splines, true}));
    const ProfileOutline& o = outlines_[0];
    std::vector<Pixel> ends;
    for (const CanvasCall& c : views_.main.Calls()) {
      if (c.op == CanvasCall::Op::kMoveTo || c.op == CanvasCall::Op::kLineTo) {
        ends.push_back({c.a, c.b});
      }
    }
    // Each walk point must be the end of some MoveTo or LineTo segment in the main view.
    for (const TRealPoint& p : SuctionWalk(o)) {
      EXPECT_NE(std::find(ends.begin(), ends.end(), main_.Map(p)), ends.end()) << splines;
    }
    for (const TRealPoint& p : PressureWalk(o)) {
      EXPECT_NE(std::find(ends.begin(), ends.end(), main_.Map(p)), ends.end()) << splines;
    }
    if (!splines) {
      // Without splines the outline's polyline finishes on leading arc point 0.
      EXPECT_EQ(ends.back(), main_.Map(o.leading_arc[0]));
    }
  }
}

TEST(ProfileDrawingMarksTest, WrongPointsAreTurquoiseOnlyWithTheCurvatureAssessment) {
  const ProfileOutline outline = testing::FlatTopOutline();
  for (const bool assess : {true, false}) {
    RecordedViews views;
    ProfileDrawingSink drawing(views.Refs(), {false, assess});
    drawing.BeginPass(1, 1);
    drawing.AddProfile(outline);
    const ViewMapping& main = drawing.MainMapping();
    // Point 4 is the second of the four flat suction points, where the cubic is straight; its
    // pressure twin lies 3 mm lower.
    const std::vector<Pixel> expected{main.Map(outline.suction[4]), main.Map(outline.pressure[4])};
    EXPECT_EQ(MarksOfColour(views.main.Calls(), colour::kTurquoise),
              assess ? expected : std::vector<Pixel>{});
    // The nine points per side give 18 blue marks. With the assessment on, the two marked
    // turquoise leave 16.
    EXPECT_EQ(MarksOfColour(views.main.Calls(), colour::kBlue).size(), assess ? 16u : 18u);
  }
}

// A view that cannot be scaled ends the drawing with the profile and the cause named.
TEST(ProfileDrawingFaultTest, ZeroExtentOrRadiusIsReportedNotDividedBy) {
  struct Case {
    const char* name;
    void (*spoil)(ProfileOutline&);
    const char* expected;
  };
  const Case cases[] = {
      {"vertical",
       [](ProfileOutline& o) {
         // Every x is set to 0, so the extent has no width to scale by.
         for (auto* side : {&o.suction, &o.pressure}) {
           for (TRealPoint& p : *side) p.x = 0;
         }
         o.leading_centre.x = o.trailing_centre.x = 0;
         o.leading_radius = o.trailing_radius = 0;
       },
       "Profile 2: cannot draw: all points and edge circles lie on one vertical line."},
      {"leading radius", [](ProfileOutline& o) { o.leading_radius = 0; },
       "Profile 2: cannot draw: the leading edge radius R is zero."},
      {"trailing radius", [](ProfileOutline& o) { o.trailing_radius = 0; },
       "Profile 2: cannot draw: the trailing edge radius r is zero."},
  };
  for (const Case& c : cases) {
    ProfileOutline outline = testing::OutlineOf(testing::SampleBlade(12)[0], 2);
    c.spoil(outline);
    RecordedViews views;
    ProfileDrawingSink drawing(views.Refs(), {true, false});
    drawing.BeginPass(2, 2);
    try {
      drawing.AddProfile(outline);
      ADD_FAILURE() << c.name << ": drawn";
    } catch (const CommandError& e) {
      EXPECT_EQ(e.message().console, c.expected) << c.name;
    }
    // The fault is raised before anything reaches the main canvas.
    EXPECT_TRUE(views.main.Calls().empty()) << c.name;
  }
}

}  // namespace
}  // namespace strevo
