/*
 * Tests ReverseEngineeringSink, which runs as BeginPass, then AddProfile for each outline, then
 * EndPass, and writes the file at ReverseFilePath while the reverse-engineering option is checked.
 * The fixture builds a three-profile VIRO table whose height cells hold 0, 100.5 and 200. Pass
 * mirrors a draw pass: when AddProfile throws CommandError it calls EndPass(false) and returns the
 * console text. The tests cover the file version chosen by the spline options, the header lines,
 * an unchecked option leaving an existing file untouched, a failing profile keeping the sections
 * before it, and how the share field is checked and rewritten.
 */
#include "reverse/reverse_engineering_sink.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "analytic_outline.h"
#include "table/command_error.h"
#include "table/table_layout.h"
#include "test_folder.h"

namespace strevo {
namespace {

using testing::AnalyticOutline;
using testing::AnalyticShape;
using testing::RecordingReporter;

class ReverseSinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state_.temp_folder = dir_.string() + "/";
    state_.reverse_engineering.checked = true;
    // Three profiles in the VIRO layout; the pass reads only their height cells.
    SetViroLayout(state_, true);
    SetUpViro(state_.table, 3);
    state_.selector.SetUp(3);
    state_.table.SetCell(ParameterColumn(TableLayout::Viro, 1), kRowH, "0");
    // The comma matches the separator the fixture's WindowState was built with, so this cell reads
    // as 100.5, seen in block 2 of the file.
    state_.table.SetCell(ParameterColumn(TableLayout::Viro, 2), kRowH, "100,5");
    state_.table.SetCell(ParameterColumn(TableLayout::Viro, 3), kRowH, "200");
  }

  std::string FileText() const {
    std::ifstream in(ReverseFilePath(state_), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  static ProfileOutline Profile(int number) {
    AnalyticShape shape;
    shape.camber = 0.9L;
    shape.profile_number = number;
    // Heights come out as 0, 100 and 200. For profile 2 this differs from the table's 100.5, which
    // lets a test tell the outline's height (the "#Profile_at:" lines) from the table's (the
    // variation blocks).
    shape.height = 100.0L * (number - 1);
    return AnalyticOutline(shape);
  }

  // A pass over profiles first .. last; a profile that throws ends it as the draw pass does.
  std::string Pass(int first, int last, const std::vector<ProfileOutline>& outlines) {
    ReverseEngineeringSink sink(state_, reporter_);
    sink.BeginPass(first, last);
    try {
      for (const ProfileOutline& outline : outlines) sink.AddProfile(outline);
    } catch (const CommandError& error) {
      sink.EndPass(false);
      return error.message().ConsoleText();
    }
    sink.EndPass(true);
    // An empty string means the pass succeeded, so tests compare Pass against "".
    return {};
  }

  const test::TestFolder test_folder_{"reverse_sink"};
  const std::filesystem::path dir_ = test_folder_.Path();
  WindowState state_{','};
  RecordingReporter reporter_;
};

TEST_F(ReverseSinkTest, WritesVersion22WithHeaderAtTheFirstProfile) {
  state_.cubic_spline.checked = true;
  ASSERT_EQ(Pass(1, 3, {Profile(1), Profile(2), Profile(3)}), "");
  const std::string text = FileText();
  // rfind with position 0 only matches at the start, so this checks the text opens with that
  // header line.
  EXPECT_EQ(text.rfind("#Strevo_reverse_engineering_file_version_2.2\r\n", 0), 0u);
  // Block 1 from the first outline, blocks 2 and 3 from the table's height cells,
  // with the trailing blank of the VIRO layout.
  EXPECT_NE(text.find("#--1_Profile_at:        0.000000\r\n"), std::string::npos);
  EXPECT_NE(text.find("#--2_Profile_at:       100.500000\r\n"), std::string::npos);
  EXPECT_NE(text.find("#--3_Profile_at:       200.000000\r\n"), std::string::npos);
  EXPECT_NE(text.find("#Number_of_profiles: 3\r\n#Profile_at:        0.000000\r\n"),
            std::string::npos);
  EXPECT_NE(text.find("#Profile_at:      200.000000\r\n"), std::string::npos);
  // With the cubic spline checked, the mean line is written as four interpolated points.
  EXPECT_NE(text.find("Spline_interpolate_points: 4\r\n"), std::string::npos);
  // The first '\n' must come right after a '\r', so the first line ends in CRLF.
  EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);
}

TEST_F(ReverseSinkTest, WritesVersion1WhenTheSplineOptionIsOff) {
  // With the mean-line spline unchecked, the sink writes the version 1 chain format instead.
  state_.mean_line_spline.checked = false;
  ASSERT_EQ(Pass(2, 2, {Profile(2)}), "");
  const std::string text = FileText();
  EXPECT_EQ(text.rfind("#Strevo_reverse_engineering_file_version_1\r\n"
                       "#Number_of_profiles: 1\r\n"
                       "#Profile_at      100.000000\r\n",
                       0),
            0u);
  EXPECT_NE(text.find("Points_count: 43\r\n"), std::string::npos);  // 40 kept points + 4 - 1
}

TEST_F(ReverseSinkTest, DoesNothingWhileTheOptionIsOff) {
  state_.reverse_engineering.checked = false;
  // A file written beforehand shows whether the unchecked pass touched it.
  std::ofstream(ReverseFilePath(state_)) << "earlier";
  ReverseEngineeringSink sink(state_, reporter_);
  sink.BeginPass(1, 1);
  sink.AddProfile(Profile(1));
  sink.EndPass(true);
  // No parameters are recorded while the option is off.
  EXPECT_FALSE(sink.LastParameters());
  EXPECT_EQ(FileText(), "earlier");
}

TEST_F(ReverseSinkTest, AFailedProfileEndsThePassAndKeepsTheSectionsBeforeIt) {
  ProfileOutline broken = Profile(2);
  // This leaves the suction side two points, below the three the mean line needs, so AddProfile
  // throws for profile 2.
  broken.last_suction = broken.first_suction + 1;
  EXPECT_EQ(Pass(1, 3, {Profile(1), broken, Profile(3)}),
            "Error during reverse-engineering of profile number 2: the suction side keeps 2 "
            "points, but the mean line needs at least 3.");
  const std::string text = FileText();
  EXPECT_NE(text.find("#Profile_at:        0.000000\r\n"), std::string::npos);
  // Profile 2's section is absent and the file still ends in CRLF, so the sections before the
  // failure stay complete.
  EXPECT_EQ(text.find("#Profile_at:      100.000000"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

TEST_F(ReverseSinkTest, ShareIsReadOnlyWhenUsedAndKeptWithinItsBounds) {
  const struct {
    bool cubic, approximate;
    const char* text;
    const char* shown;  // the field afterwards
    const char* failure;
  } cases[] = {
      {true, true, "1,5", "0,99", ""},
      {true, true, "0", "0,01", ""},
      {true, true, "-3", "0,01", ""},
      {true, true, "0,25", "0,25", ""},
      {true, true, "abc", "abc",
       "Error during reverse-engineering of profile number 1: the spline share field holds no "
       "number: \"abc\"."},
      {false, true, "abc", "abc", ""},  // a quadratic through the intersection needs no share
      {true, false, "abc", "abc", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    state_.cubic_spline.checked = c.cubic;
    state_.tangent_spline.checked = c.approximate;
    state_.share.text = c.text;
    EXPECT_EQ(Pass(1, 1, {Profile(1)}), c.failure);
    EXPECT_EQ(state_.share.text, c.shown);
  }
}

TEST_F(ReverseSinkTest, ShareUsesTheUsersDecimalSeparator) {
  WindowState dotted('.');
  // A dot-separated state starts its share field at "0.5".
  EXPECT_EQ(dotted.share.text, "0.5");
  dotted.temp_folder = state_.temp_folder;
  dotted.table = state_.table;
  dotted.viro_layout.checked = true;
  dotted.reverse_engineering.checked = true;
  dotted.cubic_spline.checked = dotted.tangent_spline.checked = true;
  // "2" is clamped to 0.99 and written back with the dot separator.
  dotted.share.text = "2";
  ReverseEngineeringSink sink(dotted, reporter_);
  sink.BeginPass(1, 1);
  sink.AddProfile(Profile(1));
  sink.EndPass(true);
  EXPECT_EQ(dotted.share.text, "0.99");
  ASSERT_TRUE(sink.LastParameters());
  EXPECT_EQ(sink.LastParameters()->profile_number, 1);
  EXPECT_TRUE(sink.LastParameters()->approximate);
}

}  // namespace
}  // namespace strevo
