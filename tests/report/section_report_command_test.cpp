// The section report as a command: the file it writes, and what a failure
// leaves behind.
#include "report/section_report_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "export_test_support.h"
#include "geometry/edge_construction.h"
#include "report/report_csv.h"
#include "report_test_support.h"

namespace strevo {
namespace {

// Two lens profiles through a pass that stands in for the draw pass.
struct ReportCommand : ::testing::Test {
  void SetUp() override {
    target = (folder / "blade.csv").string();
    pass.blade = {testing::LensOutline(1, 40), testing::LensOutline(2, 40)};
    state.selector.SetUp(2);
    state.selector.selected = 2;
    state.save_file_name = target;
  }

  bool Run() { return ExportSectionReportWithPass(state, reporter, std::ref(pass)); }

  const test::TestFolder test_folder_{"report"};
  const std::filesystem::path folder = test_folder_.Path();
  std::string target;
  FakePass pass;
  WindowState state{','};
  RecordingReporter reporter;
};

TEST_F(ReportCommand, WritesHeaderAndOneRowPerProfile) {
  ASSERT_TRUE(Run());
  EXPECT_EQ(pass.selected, 0);
  EXPECT_TRUE(pass.global_system);
  const std::string text = ReadFile(target);
  EXPECT_EQ(text, FormatSectionReport({ComputeSectionFigures(pass.blade[0]),
                                       ComputeSectionFigures(pass.blade[1])}));
  EXPECT_EQ(text.substr(0, text.find('\n')),
            "profile,h_mm,chord_mm,stagger_deg,inlet_angle_deg,outlet_angle_deg,camber_deg,"
            "max_thickness_mm,max_thickness_position,le_radius_mm,te_radius_mm,area_mm2,"
            "centroid_x_mm,centroid_y_mm,ixx_mm4,iyy_mm4,ixy_mm4,principal_angle_deg,perimeter_mm,"
            "closure_kink_deg,wrong_curvature_points,kept_suction,kept_pressure");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
  EXPECT_EQ(text.find('\r'), std::string::npos);
  EXPECT_EQ(text.substr(text.find('\n') + 1, 2), "1,");
  EXPECT_EQ(FileNames(folder), std::vector<std::string>{"blade.csv"});
}

// A profile the pass rejects, and one the report cannot describe: the command
// fails naming it, and the existing report stays as it was with nothing beside it.
TEST_F(ReportCommand, FailureLeavesTheExistingReport) {
  ProfileOutline flat = testing::LensOutline(2, 40);
  flat.pressure = flat.suction;
  flat.le_pressure = flat.le_suction;
  flat.te_pressure = flat.te_suction;
  BuildEdgeArcs(flat);
  const struct {
    int fail_at;
    ProfileOutline second;
    std::string message;
  } cases[] = {
      {2, testing::LensOutline(2, 40), "Cannot read profile number 2"},
      {0, flat, "Profile 2: no section report: the outline encloses no area."},
  };
  for (const auto& c : cases) {
    std::ofstream(target, std::ios::binary) << "old report\n";
    pass.fail_at = c.fail_at;
    pass.blade[1] = c.second;
    reporter.messages.clear();
    EXPECT_FALSE(Run());
    EXPECT_EQ(reporter.ConsoleLines(), std::vector<std::string>{c.message});
    EXPECT_EQ(ReadFile(target), "old report\n");
    EXPECT_EQ(FileNames(folder), std::vector<std::string>{"blade.csv"});
  }
}

// The window's report of its last draw: the kept outlines' figures, or one
// message: nothing drawn yet, or the profile that cannot be described.
TEST(KeptOutlinesReport, RowsOrOneMessage) {
  KeptOutlines kept;
  RecordingReporter reporter;
  std::vector<SectionFigures> rows;
  EXPECT_FALSE(ComputeSectionReport(kept.Outlines(), reporter, rows));
  EXPECT_EQ(reporter.ConsoleLines(),
            std::vector<std::string>{"No profiles drawn yet: draw the profiles first."});
  reporter.messages.clear();

  kept.BeginPass(1, 2);
  kept.AddProfile(testing::LensOutline(1, 40));
  kept.AddProfile(testing::LensOutline(2, 40));
  kept.EndPass(true);
  ASSERT_TRUE(ComputeSectionReport(kept.Outlines(), reporter, rows));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].profile, 2);

  std::vector<ProfileOutline> outlines = kept.Outlines();
  outlines[1].trailing_centre = outlines[1].leading_centre;
  EXPECT_FALSE(ComputeSectionReport(outlines, reporter, rows));
  EXPECT_TRUE(rows.empty());
  EXPECT_EQ(reporter.ConsoleLines(),
            std::vector<std::string>{
                "Profile 2: no section report: the leading and trailing edge centres coincide."});
}

TEST(ReportNumber, TwelveSignificantDigitsWithAPoint) {
  const struct {
    long double value;
    const char* text;
  } cases[] = {
      {0.0L, "0"},
      {-0.0L, "0"},
      {1234.5678901234567L, "1234.56789012"},
      {-12.5L, "-12.5"},
      {1e-9L, "1e-09"},
      {-0.000123456789012345L, "-0.000123456789012"},
      {115816.451831L, "115816.451831"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReportNumber(c.value), c.text);
}

}  // namespace
}  // namespace strevo
