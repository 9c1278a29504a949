/*
 * Tests the VIRO reader, OpenViroFile. Each test writes a file with the fixture's Write helper,
 * opens it, and checks what is left behind: the profile table, the profile selector, the window
 * caption and the menu indicators. The tests cover the order in which blocks map to profiles,
 * decimal separators in cells, reading a second file over a first, profile and point counts at
 * their limits, and the message a broken file gives while state stays as it was. They also cover
 * the question asked when the window is visible.
 */
#include "formats/viro_file.h"

#include <gtest/gtest.h>

#include "reader_test_support.h"
#include "table/table_layout.h"

namespace strevo {
namespace {

// Two profiles of three points; the first block belongs to profile 2.
const char kTwoProfiles[] =
    "Blade 7\r\n"
    "2 3 0 0\r\n"
    "0.5 0.7\r\n"
    "20 21 22   1.5 1.6 1.7\r\n"
    "20 21.5 22 1.0 1.1 1.2\r\n"
    "0.25 0.125 20.25 21.875 1.25 1.375  9 9 9 9 9 9  100\r\n"
    "0 1 2 0.5 0.6 0.7 0 1.5 2 0 1E-1 0.2\r\n"
    "0.2 0.1 0.2 1.9 0.3 0.35\r\n"
    "8 8 8 8 8 8\r\n"
    "50\r\n";

class ViroFileTest : public ReaderTest {
 protected:
  // OpenViroFile takes its path from state.open_file_name rather than from an argument, so the
  // name is set first. Every result is reported through the shared reporter_.
  bool Open(WindowState& state, const std::string& path) {
    state.open_file_name = path;
    return OpenViroFile(state, reporter_);
  }
};

// The header "2 3 0 0" gives 2 profiles of 3 points. In a parameter line the file order is R r X_R
// X_r Y_R Y_r, then six further numbers, then h. The table order is h, R, X_R, Y_R, r, X_r, Y_r.
// For example, the first block's line "0.25 0.125 20.25 21.875 1.25 1.375 … 100" becomes column 6
// as 100, 0,25, 20,25, 1,25, 0,125, 21,875, 1,375. Profile k takes parameter column 4k-2, so 2
// profiles give 10 columns.
TEST_F(ViroFileTest, ProfilesLandInReverseBlockOrder) {
  WindowState state(',');
  state.ug_output.checked = true;
  ASSERT_TRUE(Open(state, Write("blade.viro", kTwoProfiles)));
  const ProfileTable& t = state.table;
  EXPECT_EQ(t.ColumnCount(), 10);
  EXPECT_EQ(t.Cell(1, 0), "Всего: 2");
  EXPECT_EQ(t.Cell(6, 0), "2-й проф.");
  // Profile 2 from the first block: points, then h, R, X_R, Y_R, r, X_r, Y_r.
  const char* profile2[][4] = {{"20", "1,5", "20", "1"}, {"22", "1,7", "22", "1,2"}};
  for (int col = 0; col < 4; ++col) {
    // Point row 9 is the first point and row 11 the third. Within profile 2's four columns,
    // suction X and Y come first, then pressure X and Y, all read from "20 21 22 1.5 1.6 1.7"
    // style lines that hold the X list and then the Y list.
    EXPECT_EQ(t.Cell(6 + col, 9), profile2[0][col]);
    EXPECT_EQ(t.Cell(6 + col, 11), profile2[1][col]);
  }
  const char* parameters2[] = {"100", "0,25", "20,25", "1,25", "0,125", "21,875", "1,375"};
  const char* parameters1[] = {"50", "0,2", "0,2", "0,3", "0,1", "1,9", "0,35"};
  for (int row = kRowH; row <= kRowYr; ++row) {
    EXPECT_EQ(t.Cell(6, row), parameters2[row - 1]) << row;
    EXPECT_EQ(t.Cell(2, row), parameters1[row - 1]) << row;
    EXPECT_EQ(t.Cell(7, row), "---");
  }
  // Profile 1 is the second block. Its pressure X list "0 1.5 2" puts 1,5 at point 2, and the Y
  // value written "1E-1" comes back as the plain cell "0,1".
  EXPECT_EQ(t.Cell(4, 10), "1,5");
  EXPECT_EQ(t.Cell(5, 10), "0,1");
  EXPECT_EQ(t.Cell(1, 8), "N точки");
  EXPECT_EQ(t.Cell(9, 8), "Y_кор");
  // Column 1 numbers the points down to the third, and nothing is written past the last point.
  EXPECT_EQ(t.Cell(1, 11), "3");
  EXPECT_TRUE(t.IsEmpty(1, 12));
  EXPECT_EQ(state.selector.items, (std::vector<std::string>{"Все", "1", "2"}));
  EXPECT_EQ(state.selector.selected, 0);
  EXPECT_EQ(state.caption, "Strevo - Версия 2.6.9 - blade.viro");
  // The VIRO indicator's rule, kept for the window to show.
  EXPECT_TRUE(state.viro_layout.checked && state.viro_layout.enabled);
  EXPECT_FALSE(state.add_profile_enabled || state.delete_profile_enabled);
  EXPECT_FALSE(state.suction_first.enabled);
  EXPECT_FALSE(state.ug_output.checked);
  EXPECT_TRUE(state.ug_output.enabled);
  EXPECT_TRUE(reporter_.questions.empty());  // batch mode does not ask

  // The same file read with '.' as separator writes Y_R of profile 2 as "1.25": the state's
  // separator, not the file's, shapes every cell.
  WindowState dotted('.');
  ASSERT_TRUE(Open(dotted, Write("blade.viro", kTwoProfiles)));
  EXPECT_EQ(dotted.table.Cell(6, 4), "1.25");
}

// The second file holds one profile with one point. Its point line "1 2 3 4" fills suction X,
// suction Y, pressure X and pressure Y, and the trailing 7 becomes h. The table drops to 6
// columns, so nothing of the earlier two-profile table survives. The ug_output indicator, checked
// after the first read, is cleared again.
TEST_F(ViroFileTest, RereadingRunsTheIndicatorRuleAgain) {
  WindowState state('.');
  ASSERT_TRUE(Open(state, Write("a.viro", kTwoProfiles)));
  state.ug_output.checked = true;
  ASSERT_TRUE(Open(state, Write("b.viro", "t\n1 1 0 0 0  1 2 3 4  0 0 0 0 0 0  0 0 0 0 0 0  7\n")));
  EXPECT_FALSE(state.ug_output.checked);
  EXPECT_EQ(state.table.ColumnCount(), 6);
  EXPECT_EQ(state.table.Cell(5, 9), "4");
  EXPECT_EQ(state.table.Cell(2, 1), "7");
}

TEST_F(ViroFileTest, CountsAtTheirLimits) {
  WindowState no_points('.');
  // A profile with 0 points still reads its parameter line (Y_r is 6 and h is 9) and leaves every
  // point row empty.
  ASSERT_TRUE(Open(no_points, Write("a.viro", "t\n1 0 0 0 0.5\n1 2 3 4 5 6 0 0 0 0 0 0 9\n")));
  EXPECT_EQ(no_points.table.ColumnCount(), 6);
  EXPECT_EQ(no_points.table.Cell(2, 1), "9");
  EXPECT_EQ(no_points.table.Cell(2, 7), "6");
  EXPECT_TRUE(no_points.table.IsEmpty(1, 9));
  EXPECT_TRUE(no_points.table.IsEmpty(2, 9));

  WindowState no_profiles('.');
  // With 0 profiles only the label columns remain, the total reads 0, and the selector offers just
  // "Все".
  ASSERT_TRUE(Open(no_profiles, Write("b.viro", "t\n0 5 0 0\n")));
  EXPECT_EQ(no_profiles.table.ColumnCount(), 2);
  EXPECT_EQ(no_profiles.table.Cell(1, 0), "Всего: 0");
  EXPECT_TRUE(no_profiles.table.IsEmpty(1, 9));
  EXPECT_EQ(no_profiles.selector.items, std::vector<std::string>{"Все"});

  // More points than the window shows: the rows beyond it are kept and saved.
  std::string text = "t\n1 150 0 0 0\n";
  for (int list = 0; list < 4; ++list) {
    // Each value encodes its list and index as list*1000 + j. Point 150 sits on row 9 + 149 = 158,
    // so its pressure Y in column 5 must read 3150.
    for (int j = 1; j <= 150; ++j) text += std::to_string(list * 1000 + j) + " ";
    text += "\n";
  }
  text += "1 1 0 0 0 0 0 0 0 0 0 0 5\n";
  WindowState many('.');
  ASSERT_TRUE(Open(many, Write("c.viro", text)));
  EXPECT_EQ(many.table.Cell(1, 158), "150");
  EXPECT_EQ(many.table.Cell(5, 158), "3150");
  // The saved rows are the 7 parameter rows plus one row for each of the 150 points.
  EXPECT_EQ(SavedRows(many.table).size(), 7u + 150u);
}

TEST_F(ViroFileTest, BrokenFilesNameWhatIsWrongAndChangeNothing) {
  const std::string good = kTwoProfiles;
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {good.substr(0, good.find("50\r\n")),
       "File \"bad.viro\" ends at line 9, but expected the section height h of profile 1"},
      {good.substr(0, good.find("1.0 1.1")),
       "File \"bad.viro\" ends at line 5, but expected the pressure-side Y of point 1 of "
       "profile 2"},
      {std::string(good).replace(good.find("21.875"), 6, "21,875"),
       "File \"bad.viro\", line 6: expected X_r of profile 2, found \"21,875\""},
      {std::string(good).replace(good.find("0.7"), 3, "nan"),
       "File \"bad.viro\", line 3: expected header value 2, found \"nan\""},
      {"t\n100000000 3 0 0\n", "File \"bad.viro\" ends at line 2, but expected header value 1"},
      {"t\n1\n1000000000 0 0\n0\n1 2 3\n",
       "File \"bad.viro\" ends at line 5, but expected the suction-side X of point 4 of "
       "profile 1"},
      {"t\n1000000000 1 0 0\n",
       "File \"bad.viro\", line 2: expected a profile count the file can hold, found "
       "\"1000000000\""},
      {"t\n-1 3 0 0\n",
       "File \"bad.viro\", line 2: expected a profile count the file can hold, found \"-1\""},
      {"t\n2 3 0.5 0\n",
       "File \"bad.viro\", line 2: expected an integer of the header, found "
       "\"0.5\""},
      {"", "File \"bad.viro\" ends at line 1, but expected the profile count"},
  };
  for (const auto& c : cases) {
    WindowState state(',');
    state.table.SetColumnCount(4);
    state.table.SetCell(2, 9, "5");
    state.selector.SetUp(1);
    state.ug_output.checked = true;
    // A copy taken before the call, so that table, selector and caption can be compared field by
    // field afterwards.
    const WindowState before = state;
    EXPECT_FALSE(Open(state, Write("bad.viro", c.text)));
    EXPECT_EQ(reporter_.LastConsoleLine(), c.message);
    EXPECT_EQ(state.table, before.table);
    EXPECT_EQ(state.selector, before.selector);
    EXPECT_FALSE(state.viro_layout.checked);
    EXPECT_TRUE(state.ug_output.checked);
    EXPECT_EQ(state.caption, before.caption);
  }
}

// With the window visible, the reader asks before reading and shows the title as text, turning a
// byte with no Windows-1251 meaning into "?". Declining returns false, leaves the VIRO indicator
// unchecked and keeps the default caption. Agreeing reads the file.
TEST_F(ViroFileTest, WindowAsksWithTheTitleInEitherEncoding) {
  const struct {
    std::string title;
    std::string shown;
  } cases[] = {
      {"\xcb\xee\xef\xe0\xf2\xea\xe0 \xb9"
       "5",
       "Лопатка №5"},                // Windows-1251
      {"Лопатка №5", "Лопатка №5"},  // UTF-8
      {"Blade\x98", "Blade?"},       // a byte Windows-1251 leaves undefined
  };
  for (const auto& c : cases) {
    WindowState state('.');
    state.window_visible = true;
    reporter_.answer = false;
    EXPECT_FALSE(Open(state, Write("a.viro", c.title + "\n0 0 0 0\n")));
    EXPECT_EQ(reporter_.questions.back(), "Читать файл RAVO " + c.shown + "?");
    EXPECT_FALSE(state.viro_layout.checked);
    EXPECT_EQ(state.caption, WindowState::kCaption);
    reporter_.answer = true;
    EXPECT_TRUE(Open(state, Write("a.viro", c.title + "\n0 0 0 0\n")));
    EXPECT_TRUE(state.viro_layout.checked);
  }
  // Declining is not reported as an error: no message reaches the reporter in any case.
  EXPECT_TRUE(reporter_.messages.empty());
}

}  // namespace
}  // namespace strevo
