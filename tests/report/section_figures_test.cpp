// The report's figures of profiles whose figures are known in closed form,
// their invariance under the coordinate system, and the degenerate profiles.
#include "report/section_figures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "analytic_profile.h"
#include "geometry/draw_pass.h"
#include "geometry/edge_construction.h"
#include "report/section_report_command.h"
#include "report_test_support.h"
#include "table/command_error.h"

namespace strevo {
namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

// Two circular arcs symmetric about the x axis, edge circles of radius 1 on it:
// the mean line is the axis, the thickness that of the lens at its middle.
TEST(SectionFigures, SymmetricLensOfTwoArcs) {
  const ProfileOutline lens = testing::LensOutline();
  const SectionFigures f = ComputeSectionFigures(lens);
  const long double xe = lens.trailing_centre.x;
  EXPECT_NEAR(f.inlet_angle, 0, 1e-12);
  EXPECT_NEAR(f.outlet_angle, 0, 1e-12);
  EXPECT_NEAR(f.camber, 0, 1e-12);
  EXPECT_NEAR(f.stagger, 0, 1e-12);
  EXPECT_NEAR(f.chord, 2 * xe + 2, 1e-12);
  EXPECT_NEAR(f.max_thickness, 10, 1e-9);
  EXPECT_NEAR(f.max_thickness_position, 0.5, 1e-9);
  EXPECT_NEAR(f.centroid.y, 0, 1e-12);
  EXPECT_NEAR(f.ixy, 0, 1e-9);
  EXPECT_NEAR(f.principal_angle, 0, 1e-9);
  EXPECT_NEAR(f.closure_kink, 0, 1e-6);
  // The convex pressure side turns against the profile's sense.
  EXPECT_EQ(f.wrong_curvature_points, 600);
  EXPECT_EQ(f.kept_suction, 600);
  EXPECT_EQ(f.kept_pressure, 600);
}

// Sides on two concentric arcs round a circular-arc mean line of radius 40
// turning from 120° to 60° (clockwise over the top), half thickness 2, edge
// circles of radius 2 on the mean line's ends; `mirror` -1 mirrors it in the
// x axis, which reverses the sense in which its outline runs.
ProfileOutline ConstantThicknessArc(int mirror) {
  const long double rm = 40, t = 2, from = mirror * 2 * kPi / 3, to = mirror * kPi / 3;
  testing::ArcSides a;
  a.suction_radius = rm + t;
  a.pressure_radius = rm - t;
  a.suction_from = a.pressure_from = from;
  a.suction_to = a.pressure_to = to;
  a.leading_centre = {rm * std::cos(from), rm * std::sin(from)};
  a.trailing_centre = {rm * std::cos(to), rm * std::sin(to)};
  a.leading_radius = a.trailing_radius = t;
  return testing::ArcSidedOutline(a);
}

TEST(SectionFigures, CircularCamberLineOfConstantThickness) {
  for (const int mirror : {1, -1}) {
    const SectionFigures f = ComputeSectionFigures(ConstantThicknessArc(mirror));
    // The sides' local cubics follow the arcs to the order of the spacing cubed.
    EXPECT_NEAR(f.inlet_angle, mirror * 30, 1e-6) << mirror;
    EXPECT_NEAR(f.outlet_angle, mirror * -30, 1e-6);
    EXPECT_NEAR(f.camber, mirror * 60, 1e-6);
    EXPECT_NEAR(f.stagger, 0, 1e-9);
    // From 2 mm ahead of the leading-edge centre along the inlet direction to 2
    // mm behind the trailing-edge centre along the outlet direction.
    EXPECT_NEAR(f.chord, 40 + 2 * 2 * std::cos(kPi / 6), 1e-8);
    EXPECT_NEAR(f.max_thickness, 4, 1e-9);
    // A sector of the ring and two half discs.
    EXPECT_NEAR(f.area, kPi / 3 * (42 * 42 - 38 * 38) / 2 + 4 * kPi, 1e-8);
    EXPECT_NEAR(f.perimeter, kPi / 3 * (42 + 38) + 4 * kPi, 1e-8);
    EXPECT_NEAR(f.centroid.x, 0, 1e-9);
    EXPECT_NEAR(f.ixy, 0, 1e-7);
    EXPECT_EQ(f.wrong_curvature_points, 0);
  }
}

// Principal moments: invariant under turning the section.
std::pair<long double, long double> PrincipalMoments(const SectionFigures& f) {
  const long double mean = (f.ixx + f.iyy) / 2;
  const long double radius = std::hypot((f.ixx - f.iyy) / 2, f.ixy);
  return {mean - radius, mean + radius};
}

std::vector<SectionFigures> ReportOf(WindowState& state) {
  SectionReportSink sink;
  testing::RecordingReporter log;
  PrepareExportPass(state);
  EXPECT_TRUE(DrawProfiles(state, log, {&sink}));
  return sink.Rows();
}

long double TurnedBy(long double degrees, long double turn) {
  return std::remainder(degrees + turn, 360.0L);
}

// A cambered blade through the draw pass: its angles as the mean line's, and
// turning the coordinate system turns the angles by its angle and leaves area,
// chord, thickness and principal moments as they were.
TEST(SectionFigures, CoordinateSystemTurnsAnglesOnly) {
  testing::AnalyticProfile p;
  p.camber_deg = 40;
  p.stagger_deg = 25;
  p.points_per_side = 200;
  WindowState plain(','), turned(',');
  for (WindowState* state : {&plain, &turned}) {
    testing::FillTable(*state, {testing::MakeAnalyticShape(p)});
  }
  turned.gcs_angle.text = "-130";
  turned.gcs_x.text = "100";
  turned.gcs_y.text = "-20,5";
  const SectionFigures a = ReportOf(plain).at(0), b = ReportOf(turned).at(0);
  EXPECT_NEAR(a.inlet_angle, 20 + 25, 0.05);
  EXPECT_NEAR(a.outlet_angle, -20 + 25, 0.05);

  const long double turn = -130;
  EXPECT_NEAR(b.inlet_angle, TurnedBy(a.inlet_angle, turn), 1e-9);
  EXPECT_NEAR(b.outlet_angle, TurnedBy(a.outlet_angle, turn), 1e-9);
  EXPECT_NEAR(b.stagger, TurnedBy(a.stagger, turn), 1e-9);
  EXPECT_NEAR(b.camber, a.camber, 1e-9);
  EXPECT_NEAR(std::remainder(b.principal_angle - a.principal_angle - turn, 180.0L), 0, 1e-9);
  for (const auto& [x, y] : {std::pair{a.chord, b.chord},
                             {a.max_thickness, b.max_thickness},
                             {a.area, b.area},
                             {a.perimeter, b.perimeter},
                             {PrincipalMoments(a).first, PrincipalMoments(b).first},
                             {PrincipalMoments(a).second, PrincipalMoments(b).second}}) {
    EXPECT_NEAR(x, y, 1e-9 * std::fabs(x));
  }
  EXPECT_NEAR(a.max_thickness_position, b.max_thickness_position, 1e-6);
}

TEST(SectionFigures, DegenerateProfilesAreNamed) {
  ProfileOutline flat = testing::LensOutline(3);
  // Both sides on the suction arc: the outline folds onto itself.
  flat.pressure = flat.suction;
  flat.le_pressure = flat.le_suction;
  flat.te_pressure = flat.te_suction;
  BuildEdgeArcs(flat);
  ProfileOutline one_centre = testing::LensOutline(4);
  one_centre.trailing_centre = one_centre.leading_centre;
  const struct {
    ProfileOutline outline;
    const char* message;
  } cases[] = {
      {flat, "Profile 3: no section report: the outline encloses no area."},
      {one_centre, "Profile 4: no section report: the leading and trailing edge centres coincide."},
  };
  for (const auto& c : cases) {
    try {
      ComputeSectionFigures(c.outline);
      ADD_FAILURE() << c.message;
    } catch (const CommandError& error) {
      EXPECT_EQ(error.message().console, c.message);
    }
  }
}

}  // namespace
}  // namespace strevo
