/*
 * Checks the steps that turn the window's table and coordinate-system fields into profile
 * outlines. It covers parsing the GCS fields under the window's decimal separator, choosing which
 * profiles a pass covers, and reading each profile's parameters and side points from either table
 * layout. It also covers moving an outline into the global system and ordering each side's points
 * from the leading edge. Helpers build tables and outlines by hand. ThrownMessage catches the
 * CommandError a bad input must raise, so the test can compare its window and console texts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "analytic_profile.h"
#include "table/command_error.h"
#include "geometry/global_system.h"
#include "geometry/orientation.h"
#include "geometry/profile_reading.h"
#include "table/table_layout.h"

namespace strevo {
namespace {

using testing::AnalyticProfile;
using testing::AnalyticShape;
using testing::FillTable;
using testing::MakeAnalyticShape;

// Runs `action` and returns the message of the CommandError it throws.
template <typename Action>
Message ThrownMessage(Action action) {
  // Any exception other than CommandError escapes and fails the test. If the action returns
  // normally, a failure is recorded and an empty Message comes back, so the caller's comparisons
  // fail as well.
  try {
    action();
  } catch (const CommandError& error) {
    return error.message();
  }
  ADD_FAILURE() << "no CommandError thrown";
  return {};
}

TEST(GcsFields, AreReadAsNumbersEvenWithTheSystemOff) {
  // With ',' as the separator, "1,5" reads as 1.5 and "1E3" as 1000. The angle is typed in degrees
  // and comes back in radians, and the fields are read even though the system stays off.
  WindowState state(',');
  state.gcs_angle.text = "90";
  state.gcs_x.text = "1,5";
  state.gcs_y.text = "-2";
  state.gcs_z.text = "1E3";
  const GcsParameters gcs = ReadGcsFields(state);
  EXPECT_FALSE(gcs.on);
  EXPECT_EQ(gcs.angle, 90.0L / 180 * std::numbers::pi_v<long double>);
  EXPECT_EQ(gcs.x0, 1.5L);
  EXPECT_EQ(gcs.y0, -2);
  EXPECT_EQ(gcs.z0, 1000);

  // Each field is spoiled on its own with a word, a number using the other separator, and an empty
  // text, and each spoiled field must give the same GCS message.
  EditField WindowState::*const fields[] = {&WindowState::gcs_angle, &WindowState::gcs_x,
                                            &WindowState::gcs_y, &WindowState::gcs_z};
  for (const auto field : fields) {
    for (const char* text : {"abc", "1.5", ""}) {
      WindowState bad(',');
      (bad.*field).text = text;
      const Message message = ThrownMessage([&] { ReadGcsFields(bad); });
      EXPECT_EQ(message.window, "Не удалось прочитать число из поля ввода ГСК") << text;
      EXPECT_EQ(message.console, "Cannot read number from GCS-field") << text;
    }
  }
}

TEST(ProcessedRange, AllProfilesOrTheSelectedOne) {
  // Right after SetUp the range spans every profile. Setting selected narrows it to that one
  // profile, and with no profiles last falls below first, so a first-to-last loop runs zero times.
  ProfileSelector selector;
  selector.SetUp(3);
  EXPECT_EQ(ProcessedRange(selector).first, 1);
  EXPECT_EQ(ProcessedRange(selector).last, 3);
  selector.selected = 2;
  EXPECT_EQ(ProcessedRange(selector).first, 2);
  EXPECT_EQ(ProcessedRange(selector).last, 2);
  selector.SetUp(0);
  EXPECT_LT(ProcessedRange(selector).last, ProcessedRange(selector).first);
}

void ExpectSameSide(const std::vector<TRealPoint>& read, const std::vector<TRealPoint>& typed) {
  // Sizes are asserted first, so a length mismatch stops the check before the loop indexes past
  // the shorter side.
  ASSERT_EQ(read.size(), typed.size());
  for (size_t i = 0; i < read.size(); ++i) {
    // The table holds 15 significant digits.
    EXPECT_NEAR(read[i].x, typed[i].x, 1e-12L) << i;
    EXPECT_NEAR(read[i].y, typed[i].y, 1e-12L) << i;
  }
}

TEST(ReadProfile, ReadsBothLayoutsAndColumnOrdersUnderEitherSeparator) {
  // The two shapes differ in height, point count and leading centre, so reading the wrong
  // profile's columns would show up.
  std::vector<AnalyticShape> shapes;
  for (int k = 0; k < 2; ++k) {
    AnalyticProfile p;
    p.height = 50 + 10 * k;
    p.points_per_side = 8 + 3 * k;
    p.leading_centre = {-3.25L * k, 2};
    shapes.push_back(MakeAnalyticShape(p));
  }
  for (const char separator : {',', '.'}) {
    for (const bool viro : {false, true}) {
      for (const bool suction_first : {true, false}) {
        if (viro && !suction_first) continue;  // the column order is a shared-X option
        WindowState state(separator);
        SetViroLayout(state, viro);
        state.suction_first.checked = suction_first;
        FillTable(state, shapes);
        // Profile numbers start at 1, while shapes is indexed from 0.
        for (int k = 1; k <= 2; ++k) {
          SCOPED_TRACE(::testing::Message() << separator << viro << suction_first << k);
          const AnalyticShape& shape = shapes[static_cast<size_t>(k - 1)];
          ProfileOutline outline;
          ReadProfile(state, k, outline);
          EXPECT_EQ(outline.profile_number, k);
          EXPECT_EQ(outline.section_height, shape.height);
          EXPECT_EQ(outline.leading_radius, shape.leading.radius);
          EXPECT_NEAR(outline.leading_centre.x, shape.leading.centre.x, 1e-12L);
          EXPECT_NEAR(outline.trailing_centre.y, shape.trailing.centre.y, 1e-12L);
          EXPECT_EQ(outline.trailing_radius, shape.trailing.radius);
          ExpectSameSide(outline.suction, shape.suction);
          ExpectSameSide(outline.pressure, shape.pressure);
        }
      }
    }
  }
}

// A shared-X table of one profile with the given point rows {x, y_a, y_b}.
WindowState SharedXTable(const std::vector<std::array<const char*, 3>>& rows) {
  // Parameters go into column 2, taken as parameters[row - 1], so rows kRowH to kRowYr must lie
  // within 1 to 7. Point rows start at kFirstPointRow and fill columns 1 to 3.
  WindowState state('.');
  SetUpSharedX(state.table, 1, true);
  state.selector.SetUp(1);
  const char* parameters[] = {"10", "1", "0", "0", "0.5", "20", "0"};
  for (int row = kRowH; row <= kRowYr; ++row) state.table.SetCell(2, row, parameters[row - 1]);
  int row = ProfileTable::kFirstPointRow;
  for (const auto& cells : rows) {
    for (int col = 1; col <= 3; ++col) state.table.SetCell(col, row, cells[col - 1]);
    ++row;
  }
  return state;
}

TEST(ReadProfile, SharedXSkipsEmptyYCells) {
  // An empty y drops the point from its own side only. For example, row {3, 4, ""} adds (3, 4) to
  // suction and nothing to pressure, while row {5, "", -6} does the reverse.
  const WindowState state = SharedXTable({{"1", "2", "-2"}, {"3", "4", ""}, {"5", "", "-6"}});
  ProfileOutline outline;
  ReadProfile(state, 1, outline);
  EXPECT_EQ(outline.suction, (std::vector<TRealPoint>{{1, 2}, {3, 4}}));
  EXPECT_EQ(outline.pressure, (std::vector<TRealPoint>{{1, -2}, {5, -6}}));
}

TEST(ReadProfile, AnUnreadableCellFailsTheProfile) {
  const struct {
    bool viro;
    int col, row;  // cell of profile 2 to spoil
    const char* text;
  } cases[] = {
      {false, 4, kRowR, "---"},  // the placeholder of an unset parameter
      {false, 4, kRowH, ""},
      {false, 5, ProfileTable::kFirstPointRow + 1, "1.5"},  // wrong separator
      {true, 6, kRowYr, "abc"},
      {true, 7, ProfileTable::kFirstPointRow + 2, ""},  // an x without its y
  };
  for (const auto& c : cases) {
    WindowState state(',');
    SetViroLayout(state, c.viro);
    FillTable(state, {MakeAnalyticShape({}), MakeAnalyticShape({})});
    state.table.SetCell(c.col, c.row, c.text);
    ProfileOutline outline;
    // Profile 1 is read first and must succeed, which shows that the spoiled cell fails only the
    // profile it belongs to.
    ReadProfile(state, 1, outline);
    const Message message = ThrownMessage([&] { ReadProfile(state, 2, outline); });
    EXPECT_EQ(message.window, "Не удалось прочитать2-й профиль") << c.col << " " << c.row;
    EXPECT_EQ(message.console, "Cannot read profile number 2");
  }
}

ProfileOutline SmallOutline() {
  // The sides have different lengths and the centres and radii are all distinct, so each
  // transformed field can be told apart.
  ProfileOutline o;
  o.section_height = 7;
  o.suction = {{1, 2}, {3, 4}};
  o.pressure = {{1, -2}};
  o.leading_centre = {0.5L, 0.25L};
  o.trailing_centre = {6, -1};
  o.leading_radius = 0.5L;
  o.trailing_radius = 0.25L;
  return o;
}

TEST(GlobalSystemTransform, MirrorsOnlyWithTheSystemOn) {
  GcsParameters gcs;
  gcs.z0 = 100;
  // When the system is off, nothing changes even with both mirror flags set and z0 at 100. When it
  // is on, z0 is added to the section height, so 7 becomes 107, and the radii stay as they were.
  for (const bool on : {false, true}) {
    gcs.on = on;
    ProfileOutline o = SmallOutline();
    TransformToGlobalSystem(o, gcs, true, true);
    if (!on) {
      EXPECT_EQ(o.suction, SmallOutline().suction);
      EXPECT_EQ(o.leading_centre, SmallOutline().leading_centre);
      EXPECT_EQ(o.section_height, 7);
      continue;
    }
    // Both mirrors together turn every point by 180 degrees.
    EXPECT_EQ(o.suction, (std::vector<TRealPoint>{{-1, -2}, {-3, -4}}));
    EXPECT_EQ(o.pressure, (std::vector<TRealPoint>{{-1, 2}}));
    EXPECT_EQ(o.leading_centre, (TRealPoint{-0.5L, -0.25L}));
    EXPECT_EQ(o.trailing_centre, (TRealPoint{-6, 1}));
    EXPECT_EQ(o.leading_radius, 0.5L);
    EXPECT_EQ(o.section_height, 107);
  }
}

TEST(GlobalSystemTransform, MirrorsBeforeTurningAndShifting) {
  // A quarter turn with x0 of 10 and no mirror takes (1, 0) to (0, 1), and the shift then gives
  // (10, 1).
  GcsParameters gcs;
  gcs.on = true;
  gcs.angle = std::numbers::pi_v<long double> / 2;
  gcs.x0 = 10;
  ProfileOutline o = SmallOutline();
  o.suction = {{1, 0}, {0, 1}};
  TransformToGlobalSystem(o, gcs, false, false);
  EXPECT_NEAR(o.suction[0].x, 10, 1e-18L);
  EXPECT_NEAR(o.suction[0].y, 1, 1e-18L);
  // "inv X" first sends (0, 1) to (0, -1), which the quarter turn takes to (1, 0).
  o.suction = {{0, 1}};
  TransformToGlobalSystem(o, gcs, true, false);
  EXPECT_NEAR(o.suction[0].x, 11, 1e-18L);
  EXPECT_NEAR(o.suction[0].y, 0, 1e-18L);
}

TEST(Orientation, ReversesASideTypedFromTheTrailingEdge) {
  // The suction side starts at (9, 1), farther from the leading centre (0, 0) than its last point
  // (1, 1), so it is reversed. The pressure side already starts near the leading centre and is
  // kept as typed.
  ProfileOutline o;
  o.leading_centre = {0, 0};
  o.suction = {{9, 1}, {5, 2}, {1, 1}};
  o.pressure = {{1, -1}, {5, -2}, {9, -1}};
  OrientSides(o);
  EXPECT_EQ(o.suction, (std::vector<TRealPoint>{{1, 1}, {5, 2}, {9, 1}}));
  EXPECT_EQ(o.pressure, (std::vector<TRealPoint>{{1, -1}, {5, -2}, {9, -1}}));
  // Both ends equally far: the side stays as typed.
  o.suction = {{3, 4}, {0, 9}, {-3, 4}};
  OrientSides(o);
  EXPECT_EQ(o.suction.front(), (TRealPoint{3, 4}));
}

}  // namespace
}  // namespace strevo
