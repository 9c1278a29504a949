/*
 * Tests IntermediateFileSink by driving BeginPass, AddProfile and EndPass the way the draw pass
 * does, then comparing the files it leaves in a per-test folder with golden fixtures. The Pass
 * helper runs one whole pass, while the failure tests call the three methods by hand so they can
 * stop or spoil the pass partway. Completed() is read after EndPass to tell a finished pass from
 * one that was ended with false or given an outline the sink rejected. The formatting helpers
 * AppendSuctionSection, AppendApdlBlock and GeomTurboHeader are also checked on their own, for
 * line counts and widths.
 */
#include "export/intermediate_file_sink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "export/apdl_block.h"
#include "export/geomturbo_sections.h"
#include "export_test_support.h"
#include "sample_blade.h"
#include "table/command_error.h"

namespace strevo {
namespace {

class IntermediateFileSinkTest : public ::testing::Test {
 protected:
  // One whole pass over `blade` as profiles first ... last.
  void Pass(IntermediateFileSink& sink, const std::vector<ProfileOutline>& blade, int first,
            int last) {
    // Only BeginPass sees first and last, and every outline of blade is added regardless, so
    // callers give a range that fits the blade: 1..2 for SampleBlade, 1..0 for an empty blade.
    sink.BeginPass(first, last);
    for (const auto& outline : blade) sink.AddProfile(outline);
    sink.EndPass(true);
  }
  std::string Read(const std::string& name) const { return ReadFile(dir_ / name); }

  const test::TestFolder test_folder_{"sink"};
  const std::filesystem::path dir_ = test_folder_.Path();
};

TEST_F(IntermediateFileSinkTest, WritesEveryIntermediateFileOfTheSampleBlade) {
  // Both UG layouts write into the same folder, so the second round passes only if each sink
  // rewrites the files the first round left there.
  for (const bool edges : {true, false}) {
    IntermediateFileSet files;
    files.ug_points = true;
    files.ug_edges = edges;
    IntermediateFileSink sink(dir_.string() + "/", files);
    Pass(sink, SampleBlade(), 1, 2);
    ASSERT_TRUE(sink.Completed());

    EXPECT_EQ(Read("tg_temp.tmp"), Golden("blade.curve"));
    EXPECT_EQ(Read("apdl.tmp"), Golden("blade.dat"));
    // The sink writes the suction and pressure sections to separate files and no header, so the
    // fixture is rebuilt as header, then suction, then pressure.
    EXPECT_EQ(GeomTurboHeader() + Read("nums_tmp.tmp") + Read("nump_tmp.tmp"),
              Golden("blade.geomturbo"));
    const std::string ug = edges ? "ug_edges/" : "ug_points/";
    for (const char* name : {"1_C.dat", "1_K.dat", "2_C.dat", "2_K.dat"}) {
      EXPECT_EQ(Read(name), Golden(ug + name)) << ug << name;
    }
    // Both sample profiles were written as UG point files, so both numbers are listed in pass
    // order.
    EXPECT_EQ(sink.UgProfiles(), (std::vector<int>{1, 2}));
  }
}

TEST_F(IntermediateFileSinkTest, EmptyRangeWritesTheFirstLinesWithACountOfZero) {
  IntermediateFileSet files;
  files.ug_points = true;
  IntermediateFileSink sink(dir_.string(), files);  // a folder without trailing "/" works too
  // A range of 1..0 has last below first, so no profile is expected and the counts written at the
  // top of the files are 0.
  Pass(sink, {}, 1, 0);
  EXPECT_TRUE(sink.Completed());
  EXPECT_EQ(Read("tg_temp.tmp"), "");
  EXPECT_EQ(Read("apdl.tmp"), "# Profiles Count\r\n0\r\n");
  EXPECT_EQ(Read("nums_tmp.tmp"), "suction\r\nSECTIONAL\r\n          0\r\n");
  EXPECT_EQ(Read("nump_tmp.tmp"), "pressure\r\nSECTIONAL\r\n          0\r\n");
  // Only the four files checked above exist, because no profile means no UG point file.
  EXPECT_EQ(FileNames(dir_).size(), 4u);
}

TEST_F(IntermediateFileSinkTest, WritesOnlyTheChosenFiles) {
  IntermediateFileSet files;
  // TurboGrid and GeomTurbo are switched off and UG is left at its default, so apdl.tmp is the
  // only file written.
  files.turbogrid = files.geomturbo = false;
  IntermediateFileSink sink(dir_.string(), files);
  Pass(sink, SampleBlade(), 1, 2);
  EXPECT_EQ(FileNames(dir_), std::vector<std::string>{"apdl.tmp"});
}

TEST_F(IntermediateFileSinkTest, CountsLinesOfAProfileWithTenKeptPointsPerSide) {
  std::string suction, apdl;
  // Each side gets kept + 2 = 12 points, with only indices 1..10 inside the kept range, and the
  // profile number is 12.
  const ProfileOutline outline = CountingOutline(12, 10);
  AppendSuctionSection(suction, outline);
  AppendApdlBlock(apdl, outline);
  const std::string opening =
      "#          section                     12\r\nXYZ\r\n          30\r\n";
  EXPECT_EQ(suction.substr(0, opening.size()), opening);
  // The three opening lines are followed by one line per point, and the opening's count of 30 must
  // match those 30 point lines.
  EXPECT_EQ(std::count(suction.begin(), suction.end(), '\n'), 3 + 30);
  EXPECT_EQ(std::count(apdl.begin(), apdl.end(), '\n'), 42);
  // The profile number 12 must appear on a line of its own in the APDL block.
  EXPECT_NE(apdl.find("\r\n12\r\n"), std::string::npos);
}

TEST(GeomTurboHeaderTest, KeywordLinesAreTwentySixCharactersLong) {
  std::vector<std::string> lines;
  const std::string header = GeomTurboHeader();
  // Splitting the header on CRLF asserts that every line, the last one included, ends with CRLF.
  for (size_t at = 0; at < header.size();) {
    const size_t end = header.find("\r\n", at);
    ASSERT_NE(end, std::string::npos);
    lines.push_back(header.substr(at, end - at));
    at = end + 2;
  }
  ASSERT_EQ(lines.size(), 11u);
  // Lines are numbered from 1 here, so line n is lines[n - 1].
  for (const int line : {4, 5, 6, 7, 8, 10, 11}) {
    EXPECT_EQ(lines[static_cast<size_t>(line - 1)].size(), 26u) << "line " << line;
  }
}

// Outline coordinates are long double, so the spoilt values are long double too.
constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();
constexpr long double kInfinity = std::numeric_limits<long double>::infinity();

// A sink that fails must say so, whatever the pass does afterwards.
TEST_F(IntermediateFileSinkTest, RejectsOutlinesItCannotWrite) {
  // Each case spoils profile 2 in one way. "Range past the side" sets last_pressure to 5, one past
  // the last index of the five-point pressure side, and "reversed range" sets first 4 after last
  // 3.
  struct Case {
    const char* what;
    void (*spoil)(ProfileOutline&);
  };
  const Case cases[] = {
      {"NaN in an arc", [](ProfileOutline& o) { o.trailing_arc[4].y = kNaN; }},
      {"infinite height", [](ProfileOutline& o) { o.section_height = kInfinity; }},
      {"NaN outside the kept range", [](ProfileOutline& o) { o.suction[0].x = kNaN; }},
      {"range past the side", [](ProfileOutline& o) { o.last_pressure = 5; }},
      {"reversed range", [](ProfileOutline& o) { o.first_suction = 4, o.last_suction = 3; }},
  };
  for (const Case& c : cases) {
    auto blade = SampleBlade();
    // Profile 1 is added unspoilt first, so the error has to come from checking profile 2 itself.
    c.spoil(blade[1]);
    IntermediateFileSink sink(dir_.string(), IntermediateFileSet{});
    sink.BeginPass(1, 2);
    sink.AddProfile(blade[0]);
    try {
      sink.AddProfile(blade[1]);
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const CommandError& error) {
      EXPECT_NE(std::string(error.what()).find("Profile 2"), std::string::npos) << c.what;
    }
    // The pass ends with true even though the sink threw, so Completed() must rest on the sink's
    // own record of the failure.
    sink.EndPass(true);
    EXPECT_FALSE(sink.Completed()) << c.what;
    // The rejected profile must leave no partial trace in tg_temp.tmp.
    EXPECT_EQ(Read("tg_temp.tmp").find("Profile 2"), std::string::npos) << c.what;
  }
}

TEST_F(IntermediateFileSinkTest, FailedPassIsNotCompleted) {
  IntermediateFileSink sink(dir_.string(), IntermediateFileSet{});
  sink.BeginPass(1, 2);
  sink.AddProfile(SampleBlade()[0]);
  sink.EndPass(false);
  EXPECT_FALSE(sink.Completed());
}

TEST_F(IntermediateFileSinkTest, UnwritableFolderThrowsNamingTheFile) {
  // Construction on a folder that does not exist does not throw. The error comes from BeginPass
  // and names the first file it opens, tg_temp.tmp.
  IntermediateFileSink sink((dir_ / "missing").string(), IntermediateFileSet{});
  try {
    sink.BeginPass(1, 2);
    FAIL() << "no error";
  } catch (const CommandError& error) {
    EXPECT_NE(std::string(error.what()).find("tg_temp.tmp"), std::string::npos);
  }
}

// The reverse-engineering file is opened at the first profile and gets each
// profile's section ahead of its other blocks.
TEST_F(IntermediateFileSinkTest, ReverseFileHookWritesSrTmpOnlyWhenGiven) {
  // The formatter writes lines that identify each call, so the order of the opening and the
  // sections can be read back from sr_tmp.tmp.
  struct Formatter : ReverseFileFormatter {
    void AppendOpening(std::string& out, int first, int last) override {
      out += "range " + std::to_string(first) + "-" + std::to_string(last) + "\r\n";
    }
    void AppendSection(std::string& out, const ProfileOutline& o) override {
      out += "section " + std::to_string(o.profile_number) + "\r\n";
    }
  } formatter;
  {
    IntermediateFileSink sink(dir_.string(), IntermediateFileSet{}, &formatter);
    // The same sink runs a second pass after the empty one, and the file is then created with the
    // range 1-2 and one section per profile.
    Pass(sink, {}, 1, 0);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "sr_tmp.tmp"));
    Pass(sink, SampleBlade(), 1, 2);
    EXPECT_EQ(Read("sr_tmp.tmp"), "range 1-2\r\nsection 1\r\nsection 2\r\n");
  }
  // The file is removed so that the check below sees only what a sink without a formatter writes.
  std::filesystem::remove(dir_ / "sr_tmp.tmp");
  IntermediateFileSink without(dir_.string(), IntermediateFileSet{});
  Pass(without, SampleBlade(), 1, 2);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "sr_tmp.tmp"));
}

}  // namespace
}  // namespace strevo
