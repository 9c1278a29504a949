/*
 * Tests DrawProfiles: a table is filled with formula-made blades, a pass is run into a recording
 * sink, and the test checks which outlines arrive and what the reporter says. The sink's calls
 * come as one BeginPass with the first and last profile number, an AddProfile for each profile,
 * then EndPass with whether the pass completed. A successful pass must deliver closed outlines:
 * junction points and arc points on the edge circles, closing splines leaving tangentially, and
 * walks moving steadily away from the leading centre. A failed pass must stop with EndPass(false),
 * exactly one message, and only the outlines of earlier profiles.
 */
#include "geometry/draw_pass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "analytic_profile.h"
#include "formats/native_file.h"
#include "geometry/bezier.h"
#include "geometry/edge_circle.h"
#include "geometry/point_distance.h"
#include "recording_reporter.h"

namespace strevo {
namespace {

using testing::AnalyticShape;
using testing::FillTable;
using testing::SampleBlade;

// Records every callback in order, so a test can compare whole call sequences rather than just
// counts.
struct RecordingSink : OutlineSink {
  std::vector<std::pair<int, int>> begun;
  std::vector<ProfileOutline> outlines;
  std::vector<bool> ended;

  void BeginPass(int first, int last) override { begun.emplace_back(first, last); }
  void AddProfile(const ProfileOutline& outline) override { outlines.push_back(outline); }
  void EndPass(bool completed) override { ended.push_back(completed); }
};

using test::RecordingReporter;

struct PassResult {
  bool ok;
  RecordingSink sink;
  RecordingReporter reporter;
};

// Runs one pass with this single sink. The returned result holds its own copies of what the sink
// and the reporter recorded.
PassResult Draw(WindowState& state) {
  PassResult result;
  result.ok = DrawProfiles(state, result.reporter, {&result.sink});
  return result;
}

// Sine of the angle between the circle's tangent at j and the closing spline's start.
long double TangentMisfit(const TEdgeCircle& circle, const TRealPoint& j,
                          const std::vector<TRealPoint>& side, int from, int step) {
  // step 1 walks forward from the first kept point, and step −1 walks back from the last.
  const auto at = [&](int k) { return side[static_cast<size_t>(from + k * step)]; };
  const TBezier spline = BezierByChordLength(j, at(0), at(1), at(2));
  const TRealPoint start{spline.P1.x - j.x, spline.P1.y - j.y};
  const TRealPoint radius{j.x - circle.centre.x, j.y - circle.centre.y};
  // |start·radius| divided by the product of their lengths is the cosine between the spline's
  // start and the radius, which equals the sine of its angle to the circle's tangent. 0 means the
  // spline leaves exactly along the tangent.
  return std::fabs(start.x * radius.x + start.y * radius.y) /
         (std::hypot(start.x, start.y) * std::hypot(radius.x, radius.y));
}

void ExpectClosedOutline(const ProfileOutline& o) {
  const TEdgeCircle le = LeadingCircle(o), te = TrailingCircle(o);
  for (const TRealPoint& j : {o.le_suction, o.le_pressure}) {
    EXPECT_NEAR(PointDistance(j, le.centre), le.radius, 1e-12L);
  }
  for (const TRealPoint& j : {o.te_suction, o.te_pressure}) {
    EXPECT_NEAR(PointDistance(j, te.centre), te.radius, 1e-12L);
  }
  for (const TRealPoint& q : o.leading_arc) {
    EXPECT_NEAR(PointDistance(q, le.centre), le.radius, 1e-12L);
  }
  for (const TRealPoint& q : o.trailing_arc) {
    EXPECT_NEAR(PointDistance(q, te.centre), te.radius, 1e-12L);
  }
  // A sine below 1e-6 allows about a microradian of kink where each closing spline meets its edge
  // circle.
  EXPECT_LT(TangentMisfit(le, o.le_suction, o.suction, o.first_suction, 1), 1e-6L);
  EXPECT_LT(TangentMisfit(le, o.le_pressure, o.pressure, o.first_pressure, 1), 1e-6L);
  EXPECT_LT(TangentMisfit(te, o.te_suction, o.suction, o.last_suction, -1), 1e-6L);
  EXPECT_LT(TangentMisfit(te, o.te_pressure, o.pressure, o.last_pressure, -1), 1e-6L);
}

// Along each walk the points move steadily away from the leading edge centre,
// and the edge arcs start next to the suction side.
void ExpectWalksInOrder(const ProfileOutline& o) {
  for (const auto& walk : {SuctionWalk(o), PressureWalk(o)}) {
    for (size_t i = 1; i < walk.size(); ++i) {
      // Strictly increasing, so a walk that doubles back or repeats a point fails at that index.
      EXPECT_GT(PointDistance(walk[i], o.leading_centre),
                PointDistance(walk[i - 1], o.leading_centre))
          << i;
    }
  }
  // A suction walk holds the last − first + 1 kept points plus six more. For example, kept points
  // 2 to 41 give a walk of 46.
  EXPECT_EQ(SuctionWalk(o).size(), static_cast<size_t>(o.last_suction - o.first_suction + 7));
  // Comparing the first arc point with the thirteenth shows that each arc starts next to its
  // suction junction rather than the pressure one.
  EXPECT_LT(PointDistance(o.leading_arc[0], o.le_suction),
            PointDistance(o.leading_arc[12], o.le_suction));
  EXPECT_LT(PointDistance(o.trailing_arc[0], o.te_suction),
            PointDistance(o.trailing_arc[12], o.te_suction));
}

TEST(DrawProfiles, ClosesEveryProfileOfTheSampleBladeInBothLayouts) {
  const std::vector<AnalyticShape> blade = SampleBlade();
  for (const bool viro : {false, true}) {
    // The separator changes with the layout, so both layouts are read with both decimal
    // separators.
    WindowState state(viro ? '.' : ',');
    SetViroLayout(state, viro);
    FillTable(state, blade);
    PassResult pass = Draw(state);
    EXPECT_TRUE(pass.ok);
    EXPECT_TRUE(pass.reporter.messages.empty());
    // With the selector at "Все", the pass covers profiles 1 to 5 in a single BeginPass.
    EXPECT_EQ(pass.sink.begun, (std::vector<std::pair<int, int>>{{1, 5}}));
    EXPECT_EQ(pass.sink.ended, std::vector<bool>{true});
    ASSERT_EQ(pass.sink.outlines.size(), 5u);
    for (int k = 1; k <= 5; ++k) {
      const ProfileOutline& o = pass.sink.outlines[static_cast<size_t>(k - 1)];
      SCOPED_TRACE(::testing::Message() << "profile " << k << (viro ? " VIRO" : " shared X"));
      EXPECT_EQ(o.profile_number, k);
      EXPECT_EQ(o.section_height, blade[static_cast<size_t>(k - 1)].height);
      EXPECT_EQ(o.first_suction, 2);  // the two nose points inside the circle are removed
      ExpectClosedOutline(o);
      ExpectWalksInOrder(o);
    }
  }
}

TEST(DrawProfiles, ClosesTheBundledSampleBlade) {
  WindowState state(',');
  // The sample shipped with the program, found relative to the test fixtures directory and read
  // through the native-format path.
  const std::string sample = std::string(STREVO_FIXTURES) + "/../../samples/blade.txt";
  ApplyNativeFile(state, ParseNativeFile(LoadTextFile(sample), ','));
  PassResult pass = Draw(state);
  ASSERT_TRUE(pass.ok);
  ASSERT_EQ(pass.sink.outlines.size(), 5u);
  for (const ProfileOutline& o : pass.sink.outlines) {
    SCOPED_TRACE(::testing::Message() << "profile " << o.profile_number);
    ExpectClosedOutline(o);
    ExpectWalksInOrder(o);
  }
}

TEST(DrawProfiles, TheSelectorChoosesOneProfile) {
  WindowState state(',');
  FillTable(state, SampleBlade());
  state.selector.selected = 3;
  PassResult pass = Draw(state);
  EXPECT_TRUE(pass.ok);
  // Selecting profile 3 narrows the pass to the range 3 to 3.
  EXPECT_EQ(pass.sink.begun, (std::vector<std::pair<int, int>>{{3, 3}}));
  ASSERT_EQ(pass.sink.outlines.size(), 1u);
  EXPECT_EQ(pass.sink.outlines[0].profile_number, 3);
}

TEST(DrawProfiles, AnEmptyTableGivesAnEmptyRange) {
  WindowState state(',');
  PassResult pass = Draw(state);
  EXPECT_TRUE(pass.ok);
  ASSERT_EQ(pass.sink.begun.size(), 1u);
  // An empty table gives a range whose last number is one below its first. The pass still ends as
  // completed.
  EXPECT_EQ(pass.sink.begun[0].second - pass.sink.begun[0].first + 1, 0);
  EXPECT_TRUE(pass.sink.outlines.empty());
  EXPECT_EQ(pass.sink.ended, std::vector<bool>{true});
}

TEST(DrawProfiles, TheGlobalSystemMovesTheOutlineAndRaisesTheSection) {
  const std::vector<AnalyticShape> blade = SampleBlade();
  for (const bool on : {false, true}) {
    WindowState state(',');
    FillTable(state, blade);
    state.global_system.checked = on;
    state.invert_x.checked = true;
    state.gcs_angle.text = "90";
    state.gcs_x.text = "10";
    state.gcs_y.text = "-5,5";
    state.gcs_z.text = "1000";
    PassResult pass = Draw(state);
    ASSERT_TRUE(pass.ok) << on;
    const ProfileOutline& o = pass.sink.outlines[0];
    // The GCS fields are read whether or not the global system is on. Only when it is on does the
    // outline move and the section height rise by the z offset.
    EXPECT_EQ(o.gcs_z_offset, 1000);
    EXPECT_EQ(o.gcs.on, on);
    EXPECT_EQ(o.gcs.x0, 10);
    EXPECT_EQ(o.section_height, blade[0].height + (on ? 1000 : 0));
    // Mirrored in the x axis, then a quarter turn: (x, y) -> (y + 10, x - 5.5).
    const TRealPoint c = blade[0].leading.centre;
    // For profile 1 the leading centre is (0, 0), so with the system on it must land at (10,
    // −5.5).
    const TRealPoint expected = on ? TRealPoint{c.y + 10, c.x - 5.5L} : c;
    EXPECT_NEAR(o.leading_centre.x, expected.x, 1e-12L);
    EXPECT_NEAR(o.leading_centre.y, expected.y, 1e-12L);
    ExpectClosedOutline(o);
  }
}

// What the sinks and the user see of a pass that failed.
void ExpectFailedPass(const PassResult& pass, size_t profiles_before, const Message& message) {
  EXPECT_FALSE(pass.ok);
  EXPECT_EQ(pass.sink.outlines.size(), profiles_before);
  // EndPass(false) is expected even when BeginPass never came, as in the GCS test below.
  EXPECT_EQ(pass.sink.ended, std::vector<bool>{false});
  ASSERT_EQ(pass.reporter.messages.size(), 1u);
  EXPECT_EQ(pass.reporter.messages[0].window, message.window);
  EXPECT_EQ(pass.reporter.messages[0].console, message.console);
}

TEST(DrawProfiles, AnUnreadableGcsFieldStopsBeforeThePassBegins) {
  WindowState state(',');
  FillTable(state, SampleBlade());
  state.global_system.checked = false;
  // The field is read even with the global system off, and the failure comes before BeginPass.
  state.gcs_z.text = "abc";
  PassResult pass = Draw(state);
  ExpectFailedPass(
      pass, 0,
      {"Не удалось прочитать число из поля ввода ГСК", "Cannot read number from GCS-field"});
  EXPECT_TRUE(pass.sink.begun.empty());
}

TEST(DrawProfiles, AFailingProfileEndsThePassAfterTheProfilesBeforeIt) {
  WindowState state(',');
  FillTable(state, SampleBlade());
  // A "---" in profile 3's R cell lets profiles 1 and 2 through before the pass stops.
  state.table.SetCell(ParameterColumn(TableLayout::SharedX, 3), kRowR, "---");
  ExpectFailedPass(Draw(state), 2,
                   {"Не удалось прочитать3-й профиль", "Cannot read profile number 3"});

  // Profile 4 keeps only three suction points.
  std::vector<AnalyticShape> blade = SampleBlade();
  blade[3].suction.resize(3);
  // The same state is filled again, replacing the broken table. This time profile 4 fails, after
  // three outlines.
  FillTable(state, blade);
  ExpectFailedPass(Draw(state), 3,
                   {"Профиль 4: на спинке меньше четырёх точек (найдено: 3).",
                    "Profile 4: the suction side has fewer than four points (found: 3)."});
}

// A profile whose suction side leaves the leading edge circle at a corner of
// about 56 degrees: no closing spline touches the circle next to it.
AnalyticShape CorneredProfile() {
  // The suction side starts on top of the unit circle at (0, 1) and then climbs steeply to (1,
  // 2.5).
  AnalyticShape shape;
  shape.leading = {{0, 0}, 1};
  shape.trailing = {{30, 0}, 0.5L};
  shape.suction = {{0, 1},  {1, 2.5L},  {4.5L, 4},  {9.5L, 4},  {20, 3},
                   {25, 2}, {28, 1.5L}, {29, 1.1L}, {30, 0.75L}};
  shape.pressure = {{0, -1.2L},  {3, -1.4L},  {6, -1.4L},  {10, -1.2L}, {15, -0.9L},
                    {25, -0.7L}, {28, -0.6L}, {29, -0.6L}, {30, -0.55L}};
  return shape;
}

TEST(DrawProfiles, ClosingPointsThatNeverSettleEndThePass) {
  WindowState state(',');
  std::vector<AnalyticShape> blade = SampleBlade();
  blade[1] = CorneredProfile();
  FillTable(state, blade);
  // The window text separates its lines with \r and the console text with \n. Both name profile 2,
  // after which one outline has been delivered.
  ExpectFailedPass(
      Draw(state), 1,
      {"Произошло зависание при поиске замыкающих точек сплайнов на кромках:\r"
       "Количество итераций: 10001\rНомер профиля: 2\rПроцесс прерван.",
       "Crash occurred during searching for closing points splines on the leading edge\n"
       "Number of iterations10001\nProfile number2\nProcess is interrupted."});
}

TEST(DrawProfiles, HostileNumbersNeverReachTheSinks) {
  const struct {
    int row;  // a cell of profile 1's parameter column, or of its first pressure point
    const char* text;
  } cases[] = {
      {kRowR, "0"},        // zero radius: every polar angle divides by zero
      {kRowr, "1E-4000"},  // a radius that underflows the closing points' scale
      {kRowXR, "1E4000"},  // squares overflow
      {kRowYr, "-1E4000"}, {ProfileTable::kFirstPointRow, "1E2000"},
  };
  for (const auto& c : cases) {
    WindowState state(',');
    SetViroLayout(state, true);
    FillTable(state, SampleBlade());
    // In the VIRO layout, column 2 is profile 1's parameter column and column 5 its pressure Y
    // column.
    const int column = c.row >= ProfileTable::kFirstPointRow ? 5 : 2;
    state.table.SetCell(column, c.row, c.text);
    PassResult pass = Draw(state);
    SCOPED_TRACE(c.text);
    // Each value may be accepted, provided every outline delivered is still closed. If it is
    // refused, no outline may get through, and the single message must name profile 1.
    if (pass.ok) {
      for (const ProfileOutline& o : pass.sink.outlines) ExpectClosedOutline(o);
      continue;
    }
    EXPECT_TRUE(pass.sink.outlines.empty());
    ASSERT_EQ(pass.reporter.messages.size(), 1u);
    EXPECT_EQ(pass.reporter.messages[0].console.rfind("Profile 1: ", 0), 0u)
        << pass.reporter.messages[0].console;
  }
  // A shift into the global system that overflows.
  WindowState state(',');
  FillTable(state, SampleBlade());
  state.global_system.checked = true;
  // The shift and point 1's x have the same size, and this case expects their sum to fail as an
  // arithmetic error while the profile is prepared.
  state.gcs_x.text = "1,1E4932";
  state.table.SetCell(1, ProfileTable::kFirstPointRow, "1,1E4932");
  const PassResult pass = Draw(state);
  EXPECT_FALSE(pass.ok);
  ASSERT_EQ(pass.reporter.messages.size(), 1u);
  EXPECT_EQ(pass.reporter.messages[0].console,
            "Profile 1: arithmetic error while preparing the profile (division by zero or "
            "overflow; neighbouring points may coincide).");
}

TEST(DrawProfiles, CoincidentNeighboursEndThePassWithAClearMessage) {
  WindowState state(',');
  std::vector<AnalyticShape> blade = SampleBlade();
  // Making pressure points 4 and 5 of profile 1 coincide must stop the closing-point search at the
  // leading edge with a message, rather than giving a bad outline.
  blade[0].pressure[3] = blade[0].pressure[4];
  FillTable(state, blade);
  PassResult pass = Draw(state);
  EXPECT_FALSE(pass.ok);
  ASSERT_EQ(pass.reporter.messages.size(), 1u);
  EXPECT_EQ(pass.reporter.messages[0].console,
            "Profile 1: arithmetic error while searching for the closing points at the leading "
            "edge (division by zero or overflow; neighbouring points may coincide).");
}

}  // namespace
}  // namespace strevo
