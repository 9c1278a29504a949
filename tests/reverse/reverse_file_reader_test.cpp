#include "reverse/reverse_file_reader.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analytic_outline.h"
#include "table/command_error.h"
#include "reverse/delta_fit.h"
#include "table/cell_number.h"
#include "table/table_layout.h"

namespace strevo {
namespace {

using testing::RecordingReporter;

TEST(FitDeltas, FitsTheHighestDegreeTheDistinctHeightsAllow) {
  const struct {
    std::array<long double, 3> z, y;
    long double at, expected;
  } cases[] = {
      {{0, 1, 2}, {1, 2, 5}, 3, 10},  // y = z^2 + 1
      {{-5, 10, 40}, {0.5L, 0.5L, 0.5L}, 7, 0.5L},
      {{100, 100, 200}, {1, 3, 4}, 300, 6},  // the line through (100, 2) and (200, 4)
      {{100, 200, 100}, {1, 4, 3}, 300, 6},
      {{200, 100, 100}, {4, 1, 3}, 300, 6},
      {{50, 50, 50}, {1, 2, 6}, 1000, 3},  // one height: the mean
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(FitDeltas(c.z, c.y).At(c.at), c.expected, 1e-15L * (1 + std::fabs(c.expected)));
  }
}

// A version 2 file: no variation block, a coordinate-system line of four numbers.
// The mean line runs straight from (0.05, 0) to (0.95, 0) with its middle control
// point at (0.5, 0); B = 10 and the shift (1, 2) make it (1.5, 2) .. (10.5, 2).
const char kVersion2[] =
    "#Strevo_reverse_engineering_file_version_2\r\n"
    "#GSK:\r\n"
    "    10.000     1.000     2.000     3.000\r\n"
    "#Number_of_profiles: 1\r\n"
    "#Profile_at:       50.000000\r\n"
    "Shift_X:        1.000000\r\n"
    "Shift_Y:        2.000000\r\n"
    "Rotate_angle(deg):        0.000000\r\n"
    "B:       10.000000\r\n"
    "Spline_approximate_points: 3\r\n"
    "       0.0500000         0.0000000\r\n"
    "       0.5000000         0.0000000\r\n"
    "       0.9500000         0.0000000\r\n"
    "Leading_angle(deg):       0.0000000\r\n"
    "Trailing_angle(deg):      0.0000000\r\n"
    "Ignore_angles: no\r\n"
    "Points_count_on_suction_side(spinka): 2\r\n"
    "       0.0000000         0.0500000\r\n"
    "       0.5000000         0.1000000\r\n"
    "       1.0000000         0.0500000\r\n"
    "Points_count_on_pressure_side(koritse): 2\r\n"
    "       0.0000000         0.0500000\r\n"
    "       0.2500000        -0.0800000\r\n"
    "       1.0000000         0.0500000\r\n";

TEST(ReverseFileReader, Version2WithoutVariationBlock) {
  WindowState state(',');
  RecordingReporter reporter;
  ASSERT_TRUE(
      OpenReverseEngineeringFile(state, TextFromString("/tmp/blade_rvs.txt", kVersion2), reporter));
  EXPECT_TRUE(reporter.messages.empty());
  EXPECT_TRUE(state.viro_layout.checked);
  EXPECT_FALSE(state.reverse_engineering.checked);
  EXPECT_EQ(state.caption, "Strevo - Версия 2.6.9 - blade_rvs.txt");
  EXPECT_EQ(state.selector.items, (std::vector<std::string>{"Все", "1"}));
  EXPECT_EQ(state.gcs_angle.text, "10");
  EXPECT_EQ(state.gcs_x.text, "1");
  EXPECT_EQ(state.gcs_y.text, "2");
  EXPECT_EQ(state.gcs_z.text, "3");
  const ProfileTable& t = state.table;
  EXPECT_EQ(t.ColumnCount(), 6);
  const std::vector<std::string> parameters{"50", "0,5", "1,5", "2", "0,5", "10,5", "2"};
  for (int row = 1; row <= 7; ++row) EXPECT_EQ(t.Cell(2, row), parameters[row - 1]) << row;
  // One inner sample per side: 1 mm above the middle, 0.8 mm below a quarter.
  EXPECT_EQ(t.Cell(1, 9), "1");
  EXPECT_EQ(t.Cell(2, 9), "6");
  EXPECT_EQ(t.Cell(3, 9), "3");
  EXPECT_EQ(t.Cell(4, 9), "3,75");
  EXPECT_EQ(t.Cell(5, 9), "1,2");
  EXPECT_TRUE(t.IsEmpty(2, 10));
}

std::string WithLine(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

// The suction point at the middle sample of a version 2.2 file whose straight
// mean line is given by four points, with the edge angles 10 and -10 degrees.
TRealPoint MiddleSuctionPoint(const std::string& kind, const std::string& ignore) {
  const bool four = kind.back() == '4';
  std::string text = std::string(kVersion2);
  text = WithLine(text, "_version_2\r\n", "_version_2.2\r\n#Variations\r\n");
  std::string block;
  for (int b = 1; b <= 3; ++b) {
    block += "#--" + std::to_string(b) + "_Profile_at: " + std::to_string(b * 10) +
             "\r\ndShift_X: 0\r\ndShift_Y: 0\r\ndRotate_angle(deg) 0\r\ndB: 0\r\n"
             "dSpline_points: 3\r\n0 0\r\n0 0\r\n0 0\r\n";
  }
  text = WithLine(text, "#Variations\r\n", "#Variations\r\n" + block + "#Parameters\r\n");
  text = WithLine(text, "     3.000\r\n", "     3.000  1  1\r\n");
  text = WithLine(text,
                  "Spline_approximate_points: 3\r\n"
                  "       0.0500000         0.0000000\r\n"
                  "       0.5000000         0.0000000\r\n"
                  "       0.9500000         0.0000000\r\n",
                  kind + (four ? "\r\n0.05 0\r\n0.35 0\r\n0.65 0\r\n0.95 0\r\n"
                               : "\r\n0.05 0\r\n0.5 0\r\n0.95 0\r\n"));
  text = WithLine(text, "Leading_angle(deg):       0.0000000", "Leading_angle(deg): 10");
  text = WithLine(text, "Trailing_angle(deg):      0.0000000", "Trailing_angle(deg): -10");
  text = WithLine(text, "Ignore_angles: no", "Ignore_angles: " + ignore);
  const ReverseFileContent content = ReadReverseFile(TextFromString("a.txt", text), '.');
  EXPECT_EQ(content.invert_x, true);
  return {*CellToNumber(content.table.Cell(2, 9), '.'),
          *CellToNumber(content.table.Cell(3, 9), '.')};
}

TEST(ReverseFileReader, EdgeAnglesTurnOnlyInterpolatedMeanLinesUnlessIgnored) {
  // Straight: the middle suction point lies 1 mm above the mean line at y = 2.
  const struct {
    const char* kind;
    const char* ignore;
    bool turned;
  } cases[] = {
      {"Spline_interpolate_points: 4", "yes", false},
      {"SPLINE_INTERPOLATE_POINTS: 4", "YES", false},
      {"Spline_interpolate_points: 4", "no", true},
      {"Spline_interpolate_points: 3", "no", true},
      {"Spline_approximate_points: 4", "no", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " / " + c.ignore);
    const TRealPoint p = MiddleSuctionPoint(c.kind, c.ignore);
    if (c.turned) {
      EXPECT_GT(p.y, 3.3L);  // the mean line now bows up by about tan(10 deg) * 2.25 mm
    } else {
      EXPECT_NEAR(p.y, 3, 1e-5L);
    }
  }
}

TEST(ReverseFileReader, Version21AddsTheVariationsFittedOverTheHeight) {
  // dShift_Y grows by 1 per 10 mm of height (1, 2, 3 at 10, 20, 30), so the
  // profile at 50 mm is shifted 5 mm further; the spline point 3 (given as
  // three points) moves by its own delta, and point 4 with it.
  std::string text = WithLine(kVersion2, "_version_2\r\n", "_version_2.1\r\n#Variations\r\n");
  std::string blocks;
  for (int b = 1; b <= 3; ++b) {
    blocks += "#--" + std::to_string(b) + "_Profile_at: " + std::to_string(b * 10) +
              "\r\ndShift_X: 0\r\ndShift_Y: " + std::to_string(b) +
              "\r\ndRotate_angle(deg) 0\r\ndB: 0\r\ndSpline_points: 3\r\n0 0\r\n0 0\r\n0 0.0" +
              std::to_string(b) + "\r\n";
  }
  text = WithLine(text, "#Variations\r\n", "#Variations\r\n" + blocks + "#Parameters\r\n");
  const ReverseFileContent content = ReadReverseFile(TextFromString("v21.txt", text), ',');
  EXPECT_FALSE(content.invert_x);  // no inversion flags before version 2.2
  EXPECT_EQ(content.gcs_z, "3");
  EXPECT_EQ(content.table.Cell(2, kRowYR), "7");
  // P2 = P3 rise by 0.05 * B: the trailing centre is 0.5 mm higher.
  EXPECT_EQ(content.table.Cell(2, kRowYr), "7,5");
}

TEST(ReverseFileReader, NoProfilesGiveAnEmptyViroTable) {
  const ReverseFileContent content = ReadReverseFile(
      TextFromString("e.txt", "#Strevo_reverse_engineering_file_version_1\n#Number_of_profiles: 0"),
      ',');
  EXPECT_EQ(content.profile_count, 0);
  EXPECT_EQ(content.table.ColumnCount(), 2);
  EXPECT_EQ(content.table.Cell(1, 8), "N точки");
  EXPECT_FALSE(content.gcs_angle);
}

const char kVersion1[] =
    "#Strevo_reverse_engineering_file_version_1\r\n"
    "#Number_of_profiles: 1\r\n"
    "#Profile_at        7.000000\r\n"
    "Shift_X        0.000000\r\n"
    "Shift_Y        0.000000\r\n"
    "Rotate_angle(deg)        0.000000\r\n"
    "B       10.000000\r\n"
    "Leading_angle(deg)        0.000000\r\n"
    "Trailing_angle(deg)       0.000000\r\n"
    "Points_count: 5\r\n"
    "        0.050000          0.000000          0.050000\r\n"
    "        0.100000          0.000000          0.060000\r\n"
    "        0.300000          0.000000          0.070000\r\n"
    "        0.700000          0.000000          0.070000\r\n"
    "        0.900000          0.000000          0.060000\r\n"
    "        0.950000          0.000000          0.050000\r\n";

TEST(ReverseFileReader, Version1ChainOnTheChord) {
  const ReverseFileContent content = ReadReverseFile(TextFromString("c.txt", kVersion1), ',');
  const ProfileTable& t = content.table;
  const std::vector<std::string> parameters{"7", "0,5", "0,5", "0", "0,5", "9,5", "0"};
  for (int row = 1; row <= 7; ++row) EXPECT_EQ(t.Cell(2, row), parameters[row - 1]) << row;
  // The circles at x = 3 and 7 (radius 0.7); the first and last inner circles
  // stand for the lead-in points and give none. The radius grows by 1/60 per
  // unit of chain length at the first and shrinks so at the second, so the
  // sides touch them 0.7 / 60 behind (then ahead of) the top and bottom points.
  const std::vector<std::string> x{"2,98833", "7,01167"};
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(t.Cell(1, 8 + k), std::to_string(k));
    EXPECT_EQ(t.Cell(2, 8 + k), x[k - 1]);
    EXPECT_EQ(t.Cell(3, 8 + k), "0,6999");
    EXPECT_EQ(t.Cell(4, 8 + k), x[k - 1]);
    EXPECT_EQ(t.Cell(5, 8 + k), "-0,6999");
  }
  EXPECT_TRUE(t.IsEmpty(2, 11));
}

TEST(ReverseFileReader, Version1EndAnglesBendTheChain) {
  const std::string edited =
      WithLine(kVersion1, "Leading_angle(deg)        0.000000", "Leading_angle(deg)       10.0");
  const ReverseFileContent content = ReadReverseFile(TextFromString("c.txt", edited), ',');
  // The chain now leaves the leading edge upwards: its circles move up.
  EXPECT_GT(*CellToNumber(content.table.Cell(3, 9), ','), 0.75L);
  EXPECT_EQ(content.table.Cell(2, kRowYR), "0");
  // A difference the 6 decimals of the file can make changes nothing.
  const std::string rounded =
      WithLine(kVersion1, "Leading_angle(deg)        0.000000", "Leading_angle(deg)  0.000001");
  EXPECT_TRUE(ReadReverseFile(TextFromString("c.txt", rounded), ',').table ==
              ReadReverseFile(TextFromString("c.txt", kVersion1), ',').table);
}

// Every way a file can be unreadable, with the line the message must name.
TEST(ReverseFileReader, UnreadableFilesNameTheLineAndChangeNothing) {
  const std::string v2 = kVersion2, v1 = kVersion1;
  const struct {
    std::string text;
    const char* expected;
  } cases[] = {
      {v2.substr(0, v2.find("Trailing_angle")),
       "File \"bad_rvs.txt\" ends at line 14, but expected the value of \"Trailing_angle(deg):\""},
      {WithLine(v2, "Shift_X:        1.000000", "Shift_X: abc"),
       "File \"bad_rvs.txt\", line 6: expected the value of \"Shift_X:\", found \"abc\""},
      // Keys are matched by position: without "Shift_Y:" every value moves up a key,
      // and the file fails where a point is expected.
      {WithLine(v2, "Shift_Y:        2.000000\r\n", ""),
       "File \"bad_rvs.txt\", line 13: expected a spline point (two numbers), found "
       "\"Leading_angle(deg):\""},
      {WithLine(v2, "    10.000     1.000     2.000     3.000", "    10.000     1.000     2.000"),
       "File \"bad_rvs.txt\", line 4: expected a coordinate-system number, found "
       "\"#Number_of_profiles:\""},
      {WithLine(v2, "(spinka): 2", "(spinka): 4000000000"),
       "File \"bad_rvs.txt\", line 17: expected the suction point count of at most 7 (the lines "
       "that follow), found \"4000000000\""},
      // Numbers run on over line ends, so a short line takes from the next one.
      {WithLine(v2, "       0.2500000        -0.0800000", "       0.2500000"),
       "File \"bad_rvs.txt\" ends at line 24, but expected a thickness sample (two numbers)"},
      {WithLine(v1, "Points_count: 5", "Points_count: 2"),
       "File \"bad_rvs.txt\", profile number 1 (from line 3): a chain needs at least 4 circles "
       "(\"Points_count:\" of at least 3)"},
      // An inner centre beyond the end centres: no parameter of the end curve reaches it.
      {WithLine(
           WithLine(v1, "        0.300000          0.000000", "        1.500000          0.000000"),
           "Leading_angle(deg)        0.000000", "Leading_angle(deg) 5"),
       "File \"bad_rvs.txt\", profile number 1 (from line 3): centre 2 of the chain lies outside "
       "the x range of its end curve, so the end angles cannot be applied"},
      {"#Strevo_reverse_engineering_file_version_1\r\n",
       "File \"bad_rvs.txt\" ends at line 1, but expected the number of profiles "
       "(\"#Number_of_profiles:\")"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    WindowState state(',');
    state.reverse_engineering.checked = true;
    state.gcs_angle.text = "45";
    state.table.SetCell(1, 9, "1");
    const WindowState before = state;
    RecordingReporter reporter;
    EXPECT_FALSE(
        OpenReverseEngineeringFile(state, TextFromString("/d/bad_rvs.txt", c.text), reporter));
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].ConsoleText(), c.expected);
    EXPECT_FALSE(reporter.messages[0].window.empty());
    EXPECT_TRUE(state.table == before.table);
    EXPECT_EQ(state.gcs_angle.text, "45");
    EXPECT_TRUE(state.reverse_engineering.checked);
    EXPECT_EQ(state.caption, before.caption);
  }
}

}  // namespace
}  // namespace strevo
