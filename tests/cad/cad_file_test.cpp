// The STEP and IGES files read back with OpenCascade's readers: the sections
// hold every exported point and close smoothly, the blade is a valid closed
// solid of the right volume, and a failure writes nothing.
#include <gtest/gtest.h>

#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "cad/cad_description.h"
#include "cad/cad_export.h"
#include "cad/cad_section.h"
#include "cad_read_back.h"
#include "drawn_outlines.h"
#include "export_test_support.h"
#include "formats/sibling_program.h"
#include "geometry/draw_pass.h"
#include "program_folder.h"
#include "table/command_error.h"

namespace strevo {
namespace {

namespace fs = std::filesystem;
using testing::ReadCadFile;

// The points of every profile block of a TurboGrid curve file.
std::vector<std::vector<gp_Pnt>> CurveFilePoints(const fs::path& path) {
  std::vector<std::vector<gp_Pnt>> profiles;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("# Profile", 0) == 0) {
      profiles.emplace_back();
      continue;
    }
    std::istringstream words(line);
    double x, y, z;
    if (words >> x >> y >> z) profiles.back().emplace_back(x, y, z);
  }
  return profiles;
}

// The sample blade converted once by the program into a curve, a STEP and an IGES file.
class CadFileTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = std::make_unique<test::TestFolder>("cad");
    dir_ = folder_->Path();
    const auto run = test::RunInFolder(dir_, std::string("strevo -o '") + STREVO_FIXTURES +
                                                 "/../../samples/blade.txt'" +
                                                 " -s blade.curve -s blade.step -s blade.igs");
    console_ = run.console;
    status_ = run.status;
    points_ = CurveFilePoints(dir_ / "blade.curve");
  }
  static void TearDownTestSuite() { folder_.reset(); }

  static inline std::unique_ptr<test::TestFolder> folder_;
  static inline fs::path dir_;
  static inline std::string console_;
  static inline int status_ = -1;
  static inline std::vector<std::vector<gp_Pnt>> points_;
};

TEST_F(CadFileTest, ConsoleHoldsOnlyTheProgramsLines) {
  EXPECT_EQ(status_, 0) << console_;
  EXPECT_NE(console_.find("\nFile \"blade.step\" detected as STEP file. Saving...OK\n"
                          "File \"blade.igs\" detected as IGES file. Saving...OK\n"),
            std::string::npos)
      << console_;
  // Nothing of the CAD library's own reports (counts, statistics) reaches the console.
  EXPECT_EQ(std::count(console_.begin(), console_.end(), '\n'), 8) << console_;
}

TEST_F(CadFileTest, SectionsHoldEveryExportedPointAndCloseSmoothly) {
  ASSERT_EQ(points_.size(), 5u);
  for (const char* file : {"blade.step", "blade.igs"}) {
    const auto shapes = ReadCadFile((dir_ / file).string());
    EXPECT_EQ(shapes.size(), 6u) << file;
    double largest_kink = 0;
    for (size_t k = 0; k < points_.size(); ++k) {
      const std::string name = "Profile " + std::to_string(k + 1);
      ASSERT_TRUE(shapes.count(name)) << file << " " << name;
      const TopoDS_Wire wire = testing::OneClosedWire(shapes.at(name));
      ASSERT_FALSE(wire.IsNull()) << file << " " << name;
      // The curve file holds 6 decimals: a point is off by at most half a unit of the last one.
      for (const gp_Pnt& point : points_[k]) {
        ASSERT_LT(testing::Distance(point, wire), 1e-6) << file << " " << name;
      }
      largest_kink = std::max(largest_kink, testing::LargestKinkAtArcs(wire));
    }
    EXPECT_LT(largest_kink, 1e-6) << file;
    RecordProperty(std::string("largest_kink_") + file, std::to_string(largest_kink));
    std::printf("%s: largest tangent kink at a closing point %.3g rad\n", file, largest_kink);
  }
}

TEST_F(CadFileTest, BladeIsAValidClosedSolidAroundTheSections) {
  for (const char* file : {"blade.step", "blade.igs"}) {
    const auto shapes = ReadCadFile((dir_ / file).string());
    ASSERT_TRUE(shapes.count("Blade")) << file;
    const TopoDS_Shape& blade = shapes.at("Blade");
    EXPECT_TRUE(testing::IsValidClosedSolid(blade)) << file;

    // The volume against the section areas integrated over the heights
    // (Simpson's rule over the five equally spaced sections).
    std::vector<double> areas;
    for (int k = 1; k <= 5; ++k) {
      areas.push_back(
          testing::EnclosedArea(testing::OneClosedWire(shapes.at("Profile " + std::to_string(k)))));
    }
    const double step = points_[1][0].Z() - points_[0][0].Z();
    const double integrated =
        step / 3 * (areas[0] + 4 * areas[1] + 2 * areas[2] + 4 * areas[3] + areas[4]);
    EXPECT_NEAR(testing::Volume(blade) / integrated, 1.0, 1e-3) << file;

    Bnd_Box box;
    BRepBndLib::Add(blade, box);
    for (const auto& profile : points_) {
      for (const gp_Pnt& point : profile) EXPECT_FALSE(box.IsOut(point)) << file;
    }
  }
}

// Outlines drawn by the real draw pass from analytic profiles at the heights given.
class CadExportTest : public ::testing::Test {
 protected:
  bool Export(const std::vector<long double>& heights, const std::string& name,
              CadFormat format = CadFormat::kStep, const std::vector<int>& points = {}) {
    std::vector<testing::AnalyticShape> shapes;
    for (size_t k = 0; k < heights.size(); ++k) {
      testing::AnalyticProfile profile;
      profile.height = heights[k];
      if (k < points.size()) profile.points_per_side = points[k];
      shapes.push_back(testing::MakeAnalyticShape(profile));
    }
    testing::FillTable(state_, shapes);
    state_.save_file_name = (dir_ / name).string();
    return ExportCadWithPass(state_, reporter_, format, DrawProfiles, STREVO_CAD_BINARY);
  }

  const test::TestFolder test_folder_{"cad"};
  const fs::path dir_ = test_folder_.Path();
  WindowState state_{'.'};
  RecordingReporter reporter_;
};

TEST_F(CadExportTest, PrismaticBladeHasExactlyAreaTimesHeight) {
  ASSERT_TRUE(Export({0, 25}, "prism.step")) << ::testing::PrintToString(reporter_.ConsoleLines());
  const auto shapes = ReadCadFile((dir_ / "prism.step").string());
  const double area = testing::EnclosedArea(testing::OneClosedWire(shapes.at("Profile 1")));
  EXPECT_TRUE(testing::IsValidClosedSolid(shapes.at("Blade")));
  EXPECT_NEAR(testing::Volume(shapes.at("Blade")) / (area * 25), 1.0, 1e-9);
}

// Sections of different point counts have different numbers of pieces: the
// loft still joins them into a valid solid of the volume the sections span.
TEST_F(CadExportTest, LoftsSectionsOfDifferentPointCounts) {
  ASSERT_TRUE(Export({0, 20, 40}, "mixed.step", CadFormat::kStep, {30, 41, 57}))
      << ::testing::PrintToString(reporter_.ConsoleLines());
  const auto shapes = ReadCadFile((dir_ / "mixed.step").string());
  EXPECT_TRUE(testing::IsValidClosedSolid(shapes.at("Blade")));
  double simpson = 0;
  for (const auto& [k, weight] : {std::pair{1, 1}, {2, 4}, {3, 1}}) {
    simpson += weight * testing::EnclosedArea(
                            testing::OneClosedWire(shapes.at("Profile " + std::to_string(k))));
  }
  simpson *= 40.0 / 6;
  // Junctions of different sections are paired by their nearest chord fractions,
  // so the surface between them cuts the curved sides a little.
  EXPECT_NEAR(testing::Volume(shapes.at("Blade")) / simpson, 1.0, 5e-5);
}

TEST_F(CadExportTest, SingleProfileGivesItsWireAndPlanarFace) {
  ASSERT_TRUE(Export({7}, "one.igs", CadFormat::kIges));
  const auto shapes = ReadCadFile((dir_ / "one.igs").string());
  ASSERT_EQ(shapes.size(), 2u);
  const TopoDS_Wire wire = testing::OneClosedWire(shapes.at("Profile 1"));
  const TopoDS_Shape& face = shapes.at("Blade");
  EXPECT_EQ(face.ShapeType(), TopAbs_FACE);
  EXPECT_NEAR(testing::Area(face), testing::EnclosedArea(wire), 1e-9);
}

TEST_F(CadExportTest, AFailedLoftNamesTheSectionsAndLeavesTheFileAsItWas) {
  const struct {
    std::vector<long double> heights;
    std::string message;
  } cases[] = {
      {{0, 10, 10}, "sections 2 and 3 lie at the same height"},
      {{0, 10, 5}, "sections 2 and 3 turn back against the order of the heights"},
  };
  for (const auto& c : cases) {
    { std::ofstream(dir_ / "kept.step") << "an earlier file"; }
    reporter_.messages.clear();
    EXPECT_FALSE(Export(c.heights, "kept.step"));
    ASSERT_EQ(reporter_.messages.size(), 1u);
    EXPECT_NE(reporter_.LastConsoleLine().find(c.message), std::string::npos)
        << reporter_.LastConsoleLine();
    EXPECT_EQ(ReadFile(dir_ / "kept.step"), "an earlier file");
    EXPECT_EQ(FileNames(dir_), std::vector<std::string>{"kept.step"});
  }
}

// A section mirrored against its neighbour would twist the loft.
TEST(CadProgram, RefusesSectionsThatRunRoundInOppositeSenses) {
  const auto shapes = testing::SampleBlade();
  CadSection upright = CadSectionOf(testing::DrawnOutlines(shapes)[0]);
  CadSection mirrored = CadSectionOf(testing::DrawnOutlines(shapes, true)[1]);
  try {
    RunFilterProgram(STREVO_CAD_BINARY, {"step"}, CadDescription({upright, mirrored}));
    ADD_FAILURE();
  } catch (const CommandError& error) {
    EXPECT_NE(error.message().ConsoleText().find("sections 1 and 2 run round in opposite senses"),
              std::string::npos)
        << error.message().ConsoleText();
  }
}

// The writer program alone, fed sections that no wire joins.
TEST(CadProgram, NamesTheProfileWhoseWireCannotBeBuilt) {
  const std::string head = "strevo-cad-sections 1\nsection 4 2.5 2\n";
  for (const char* pieces : {
           "bezier 0 0 1 0 2 0 3 0\narc 0 0 1 1 9 9 0 0\n",  // the arc's ends are not on its circle
           "bezier 0 0 1 0 2 0 3 0\nbezier 3 0 2 0 1 0 0 0\n",  // a wire that folds back on itself
       }) {
    try {
      RunFilterProgram(STREVO_CAD_BINARY, {"step"}, head + pieces);
      ADD_FAILURE() << pieces;
    } catch (const CommandError& error) {
      EXPECT_EQ(error.message().ConsoleText().rfind("Program \"strevo-cad\": Profile 4: ", 0), 0u)
          << error.message().ConsoleText();
    }
  }
}

}  // namespace
}  // namespace strevo
