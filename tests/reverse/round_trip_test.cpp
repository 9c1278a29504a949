// A blade written to a reverse-engineering file by the draw pass's sink and
// read back must give the blade it came from, within the rounding of the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "analytic_outline.h"
#include "formats/text_file.h"
#include "geometry/point_distance.h"
#include "reverse/reverse_computation.h"
#include "reverse/reverse_engineering_sink.h"
#include "reverse/reverse_file_reader.h"
#include "table/cell_number.h"
#include "table/command_error.h"
#include "table/table_layout.h"
#include "test_folder.h"

namespace strevo {
namespace {

using testing::AnalyticOutline;
using testing::AnalyticShape;
using testing::DenseSide;
using testing::DistanceToPolyline;
using testing::RecordingReporter;

AnalyticShape Section(int number) {
  AnalyticShape shape;
  shape.profile_number = number;
  shape.height = 100.0L * (number - 1);
  shape.chord = 60 - 6 * (number - 1);
  shape.camber = 1.2L - 0.3L * (number - 1);
  shape.stagger = 0.5L + 0.2L * (number - 1);
  shape.origin = {5.0L * number, -3.0L * number};
  return shape;
}

// The cells of one profile read back as numbers.
struct ProfileCells {
  long double le_radius, te_radius;
  TRealPoint le_centre, te_centre;
  std::vector<TRealPoint> suction, pressure;
};

long double Number(const ProfileTable& table, int col, int row) {
  const auto value = CellToNumber(table.Cell(col, row), ',');
  EXPECT_TRUE(value) << col << " " << row << " \"" << table.Cell(col, row) << "\"";
  return value.value_or(0);
}

ProfileCells ReadCells(const ProfileTable& table, int profile) {
  const int col = ParameterColumn(TableLayout::Viro, profile);
  ProfileCells cells;
  cells.le_radius = Number(table, col, kRowR);
  cells.le_centre = {Number(table, col, kRowXR), Number(table, col, kRowYR)};
  cells.te_radius = Number(table, col, kRowr);
  cells.te_centre = {Number(table, col, kRowXr), Number(table, col, kRowYr)};
  const auto side = [&](int x_col, std::vector<TRealPoint>& points) {
    for (int row = ProfileTable::kFirstPointRow; !table.IsEmpty(x_col, row); ++row) {
      points.push_back({Number(table, x_col, row), Number(table, x_col + 1, row)});
    }
  };
  side(col, cells.suction);
  side(col + 2, cells.pressure);
  return cells;
}

class RoundTripTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state_.temp_folder = dir_.string() + "/";
    state_.reverse_engineering.checked = true;
  }

  // The outline of profile i as the draw pass hands it over.
  ProfileOutline Outline(int i) const {
    ProfileOutline outline = AnalyticOutline(Section(i));
    if (state_.global_system.checked) outline.gcs = {true, 0, kGcsX, kGcsY, 0};
    return outline;
  }

  // Writes the file of profiles 1 .. count through the sink and reads it back.
  ReverseFileContent RoundTrip(int count) {
    SetUpViro(state_.table, count);
    state_.viro_layout.checked = true;
    for (int i = 1; i <= count; ++i) {
      state_.table.SetCell(ParameterColumn(TableLayout::Viro, i), kRowH,
                           NumberToCell(Section(i).height, ','));
    }
    ReverseEngineeringSink sink(state_, reporter_);
    sink.BeginPass(1, count);
    for (int i = 1; i <= count; ++i) sink.AddProfile(Outline(i));
    sink.EndPass(true);
    return ReadReverseFile(LoadTextFile(ReverseFilePath(state_)), ',');
  }

  static constexpr long double kGcsX = 7.5L, kGcsY = -4;
  const test::TestFolder test_folder_{"reverse_round_trip"};
  const std::filesystem::path dir_ = test_folder_.Path();
  WindowState state_{','};
  RecordingReporter reporter_;
};

long double EdgeDeviation(const ProfileCells& cells, const ProfileOutline& o) {
  return std::max({PointDistance(cells.le_centre, o.leading_centre),
                   PointDistance(cells.te_centre, o.trailing_centre),
                   std::fabs(cells.le_radius - o.leading_radius),
                   std::fabs(cells.te_radius - o.trailing_radius)});
}

// The spline file keeps every kept point as a (tau, d) sample of its own, so
// each point comes back where it was. Rounding bound: 7 decimals of chord-
// relative values (0.5e-7 * 60 mm = 3e-6 mm each for the control points, tau
// and d, amplified about 3 times by the interpolating kinds), 6 decimals of
// shift, turn and chord (under 1e-6 mm), and 5 decimals of the cells (7e-6 mm):
// together below 5e-5 mm.
TEST_F(RoundTripTest, Version22RebuildsEveryKeptPoint) {
  constexpr long double kTolerance = 5e-5L;
  for (const bool cubic : {false, true}) {
    for (const bool approximate : {false, true}) {
      SCOPED_TRACE(std::string(cubic ? "cubic" : "quadratic") +
                   (approximate ? ", approximate" : ", interpolate"));
      state_.cubic_spline.checked = cubic;
      state_.tangent_spline.checked = approximate;
      const ReverseFileContent content = RoundTrip(3);
      ASSERT_EQ(content.profile_count, 3);
      long double worst = 0;
      for (int i = 1; i <= 3; ++i) {
        const ProfileOutline o = AnalyticOutline(Section(i));
        const ProfileCells cells = ReadCells(content.table, i);
        ASSERT_EQ(cells.suction.size(), o.suction.size());
        ASSERT_EQ(cells.pressure.size(), o.pressure.size());
        worst = std::max(worst, EdgeDeviation(cells, o));
        for (size_t k = 0; k < o.suction.size(); ++k) {
          worst = std::max(worst, PointDistance(cells.suction[k], o.suction[k]));
          worst = std::max(worst, PointDistance(cells.pressure[k], o.pressure[k]));
        }
        EXPECT_EQ(Number(content.table, ParameterColumn(TableLayout::Viro, i), kRowH),
                  Section(i).height);
      }
      EXPECT_LT(worst, kTolerance);
      RecordProperty(std::string("worst_mm_") + (cubic ? "c" : "q") + (approximate ? "a" : "i"),
                     std::to_string(static_cast<double>(worst)));
    }
  }
}

// One or two profiles give variation blocks at coinciding heights.
TEST_F(RoundTripTest, FilesOfOneAndTwoProfilesReadBack) {
  for (const bool spline : {true, false}) {
    state_.mean_line_spline.checked = spline;
    for (const int count : {1, 2}) {
      SCOPED_TRACE(std::to_string(count) + (spline ? " spline" : " chain"));
      const ReverseFileContent content = RoundTrip(count);
      EXPECT_EQ(content.profile_count, count);
      const ProfileCells cells = ReadCells(content.table, count);
      EXPECT_LT(PointDistance(cells.le_centre, Outline(count).leading_centre), 1e-4L);
    }
  }
}

// With the global coordinate system on the file keeps millimetres relative to
// the system's origin, and the origin goes into the fields for the next draw.
TEST_F(RoundTripTest, GlobalCoordinatesComeBackRelativeToTheOrigin) {
  state_.global_system.checked = true;
  state_.gcs_x.text = "7,5";
  state_.gcs_y.text = "-4";
  state_.gcs_angle.text = "30";
  const ReverseFileContent content = RoundTrip(2);
  EXPECT_EQ(content.gcs_angle, "0");
  EXPECT_EQ(content.gcs_x, "7,5");
  EXPECT_EQ(content.gcs_y, "-4");
  const ProfileOutline o = Outline(2);
  const ProfileCells cells = ReadCells(content.table, 2);
  long double worst = 0;
  for (size_t k = 0; k < o.suction.size(); ++k) {
    const TRealPoint s{cells.suction[k].x + kGcsX, cells.suction[k].y + kGcsY};
    worst = std::max(worst, PointDistance(s, o.suction[k]));
  }
  EXPECT_LT(worst, 5e-5L);
}

// The chain file keeps the inscribed circles, and the sides come back as
// their envelope: each rebuilt point lies on its circle, where the circle
// touches the side. The touch point is found from the slope of the radii
// along the chain (a centred difference), so the sides come back within a
// small part of the radius change between neighbouring circles: 0.003 mm
// measured, 0.01 mm allowed. The circles keep 6 decimals of the chord, 3e-5 mm
// in each coordinate of a centre and in the radius, and the cells 5 decimals:
// 7e-5 mm measured, 1e-4 mm allowed.
TEST_F(RoundTripTest, Version1RebuildsTheSidesAsTheCirclesEnvelope) {
  state_.mean_line_spline.checked = false;
  const ReverseFileContent content = RoundTrip(3);
  long double worst_circle = 0, worst_outline = 0;
  for (int i = 1; i <= 3; ++i) {
    const AnalyticShape shape = Section(i);
    const ProfileOutline o = AnalyticOutline(shape);
    TRealPoint intersection;
    ReverseOptions options;
    options.spline = false;
    const ReverseParameters p = ComputeReverseParameters(o, options, intersection, reporter_);
    const ProfileCells cells = ReadCells(content.table, i);
    // One point per kept point: the lead-in stations give none.
    ASSERT_EQ(cells.suction.size(), o.suction.size());
    ASSERT_EQ(cells.pressure.size(), o.suction.size());
    worst_circle = std::max(worst_circle, EdgeDeviation(cells, o));
    const auto suction = DenseSide(shape, +1), pressure = DenseSide(shape, -1);
    for (size_t k = 0; k < cells.suction.size(); ++k) {
      const TRealPoint& centre = p.pass_centres[k + 2];
      const long double radius = p.chain[k + 2].radius * p.chord;
      for (const TRealPoint& side : {cells.suction[k], cells.pressure[k]}) {
        worst_circle = std::max(worst_circle, std::fabs(PointDistance(side, centre) - radius));
      }
      worst_outline = std::max(worst_outline, DistanceToPolyline(cells.suction[k], suction));
      worst_outline = std::max(worst_outline, DistanceToPolyline(cells.pressure[k], pressure));
    }
  }
  EXPECT_LT(worst_circle, 1e-4L);
  EXPECT_LT(worst_outline, 0.01L);
  RecordProperty("worst_circle_mm_v1", std::to_string(static_cast<double>(worst_circle)));
  RecordProperty("worst_outline_mm_v1", std::to_string(static_cast<double>(worst_outline)));
}

}  // namespace
}  // namespace strevo
