// The program's section report of generated blades against the figures the
// generator computes from the exact shape.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "export_test_support.h"
#include "program_folder.h"

namespace strevo {
namespace {

using Table = std::vector<std::map<std::string, long double>>;

// A CSV file with a header row as one map of column to number per row.
Table ReadCsv(const std::filesystem::path& path) {
  std::istringstream text(ReadFile(path));
  std::string line, cell;
  std::getline(text, line);
  std::vector<std::string> columns;
  for (std::istringstream header(line); std::getline(header, cell, ',');) columns.push_back(cell);
  Table rows;
  while (std::getline(text, line)) {
    std::istringstream values(line);
    auto& row = rows.emplace_back();
    for (const std::string& column : columns) {
      std::getline(values, cell, ',');
      row[column] = std::strtold(cell.c_str(), nullptr);
    }
  }
  return rows;
}

// Runs `command` in `folder` (batch mode takes a word beginning with "/" for
// an option, so files are named relative to it), its output into the file
// `output` there; returns its exit status.
int RunIn(const std::filesystem::path& folder, const std::string& command,
          const std::string& output = "console.txt") {
  return test::RunInFolder(folder, command + " > " + output + " 2>&1").status;
}

struct GeneratedBlade : ::testing::Test {
  const test::TestFolder test_folder_{"generated"};
  const std::filesystem::path folder = test_folder_.Path();
};

// 1000 points per side, written with the VIRO file's 6 decimals (the native
// file's 0.001 mm would make sides of this density jagged): the angles within
// 0.05°, lengths, area and moments within 0.02 %.
TEST_F(GeneratedBlade, ReportMatchesTheExactFigures) {
  const std::string generator = STREVO_GENERATOR;
  ASSERT_EQ(RunIn(folder, generator + " --viro --points 1000 --spacing uniform blade.viro"), 0);
  ASSERT_EQ(RunIn(folder, generator + " --figures", "figures.csv"), 0);
  ASSERT_EQ(RunIn(folder, std::string(STREVO_BINARY) + " -o blade.viro -s blade.csv"), 0)
      << ReadFile(folder / "console.txt");
  const Table report = ReadCsv(folder / "blade.csv"), exact = ReadCsv(folder / "figures.csv");
  ASSERT_EQ(report.size(), 5u);
  ASSERT_EQ(exact.size(), 5u);
  for (std::size_t k = 0; k < exact.size(); ++k) {
    const auto& r = report[k];
    const auto& e = exact[k];
    const long double chord = e.at("chord_mm");
    EXPECT_EQ(r.at("profile"), e.at("profile"));
    for (const char* angle : {"stagger_deg", "inlet_angle_deg", "outlet_angle_deg", "camber_deg",
                              "principal_angle_deg"}) {
      EXPECT_NEAR(r.at(angle), e.at(angle), 0.05) << angle << " of profile " << k + 1;
    }
    for (const char* figure :
         {"h_mm", "chord_mm", "max_thickness_mm", "le_radius_mm", "te_radius_mm", "area_mm2",
          "ixx_mm4", "iyy_mm4", "ixy_mm4", "perimeter_mm"}) {
      EXPECT_NEAR(r.at(figure), e.at(figure), 2e-4 * std::fabs(e.at(figure)))
          << figure << " of profile " << k + 1;
    }
    for (const char* place : {"centroid_x_mm", "centroid_y_mm"}) {
      EXPECT_NEAR(r.at(place), e.at(place), 2e-4 * chord) << place << " of profile " << k + 1;
    }
    EXPECT_NEAR(r.at("max_thickness_position"), e.at("max_thickness_position"), 2e-4);
    EXPECT_EQ(r.at("wrong_curvature_points"), 0);
    EXPECT_EQ(r.at("kept_suction"), 1000);
    EXPECT_EQ(r.at("kept_pressure"), 1000);
  }
}

TEST_F(GeneratedBlade, BundledSampleGivesFiveRows) {
  std::filesystem::copy_file(std::string(STREVO_SAMPLES) + "/blade.txt", folder / "blade.txt");
  std::filesystem::create_directory(folder / "out");
  ASSERT_EQ(RunIn(folder, std::string(STREVO_BINARY) + " -o blade.txt -s out/blade.csv"), 0);
  EXPECT_NE(ReadFile(folder / "console.txt")
                .find("File \"out/blade.csv\" detected as section report. Saving...OK"),
            std::string::npos);
  const Table rows = ReadCsv(folder / "out" / "blade.csv");
  ASSERT_EQ(rows.size(), 5u);
  for (std::size_t k = 0; k < rows.size(); ++k) {
    EXPECT_EQ(rows[k].at("profile"), k + 1);
    EXPECT_EQ(rows[k].at("h_mm"), 50.0L * k);
  }
}

}  // namespace
}  // namespace strevo
