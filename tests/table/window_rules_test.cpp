/*
 * Tests the window rules on a plain WindowState with no widgets: start-up table, adding and
 * deleting profiles, column-order titles, switching the Viro layout, the typed-key filter, the
 * Enter walk, read-only cells, and the rules that enable option boxes from other boxes.
 * StartedWindow runs SetUpStartTable first, because the table and key tests assume its one-profile
 * shared-X table. Deletion talks to the user only through a RecordingReporter, which records the
 * question text and answers with its preset flag.
 */
#include "table/window_rules.h"

#include <gtest/gtest.h>

#include "table/key_filter.h"
#include "table/table_editing.h"
#include "tests/formats/reader_test_support.h"

namespace strevo {
namespace {

// Comma is the default separator; the key-filter cases pass their own separator.
WindowState StartedWindow(char separator = ',') {
  WindowState state(separator);
  SetUpStartTable(state);
  return state;
}

TEST(TableEditing, StartUpThenAddGivesTwoProfiles) {
  WindowState state = StartedWindow();
  // Start-up gives 4 columns: labels, X, and the pair of profile 1. Row titles run down column 0
  // from "h" at row 1 to "Y_r" at row 7. The X column and the second column of the pair are
  // fillers in the parameter rows.
  EXPECT_EQ(state.table.ColumnCount(), 4);
  EXPECT_EQ(state.table.Cell(0, 1), "h");
  EXPECT_EQ(state.table.Cell(0, 7), "Y_r");
  EXPECT_EQ(state.table.Cell(1, 8), "X");
  EXPECT_EQ(state.table.Cell(1, 3), "---");
  EXPECT_EQ(state.table.Cell(3, 7), "---");
  EXPECT_TRUE(state.table.IsEmpty(2, 1));

  // Adding a profile appends a pair and renumbers the total. The selector is rebuilt as "Все" plus
  // one entry per profile, with the selection reset to index 0.
  AddProfile(state);
  EXPECT_EQ(state.table.ColumnCount(), 6);
  EXPECT_EQ(state.table.Cell(2, 0), "1-й проф.");
  EXPECT_EQ(state.table.Cell(4, 0), "2-й проф.");
  EXPECT_EQ(state.table.Cell(1, 0), "Всего: 2");
  EXPECT_EQ(state.table.Cell(4, 8), "2 - Y_сп");
  EXPECT_EQ(state.table.Cell(5, 8), "2 - Y_к");
  EXPECT_EQ(state.selector.items, (std::vector<std::string>{"Все", "1", "2"}));
  EXPECT_EQ(state.selector.selected, 0);
}

TEST(TableEditing, DeleteAsksAndKeepsTheFirstProfile) {
  WindowState state = StartedWindow();
  RecordingReporter reporter;
  // With only one profile, deletion returns false before asking anything.
  EXPECT_FALSE(DeleteLastProfile(state, reporter));  // one profile: nothing, no question
  EXPECT_TRUE(reporter.questions.empty());

  AddProfile(state);
  state.table.SetCell(4, 9, "7");
  reporter.answer = false;
  // A "no" answer leaves the table at 6 columns. Each attempt with two profiles asks the same
  // question, so two attempts record two questions.
  EXPECT_FALSE(DeleteLastProfile(state, reporter));
  EXPECT_EQ(state.table.ColumnCount(), 6);
  reporter.answer = true;
  EXPECT_TRUE(DeleteLastProfile(state, reporter));
  EXPECT_EQ(reporter.questions,
            (std::vector<std::string>{"Удалить последний профиль?", "Удалить последний профиль?"}));
  EXPECT_EQ(state.table.ColumnCount(), 4);
  EXPECT_EQ(state.table.Cell(1, 0), "Всего: 1");
  EXPECT_EQ(state.selector.items.size(), 2u);

  AddProfile(state);  // the re-added profile is empty, not the deleted one
  EXPECT_TRUE(state.table.IsEmpty(4, 9));
}

// Changing the column order rewrites only the row-8 titles. The values in columns 2 and 3 stay
// where they were.
TEST(TableEditing, ColumnOrderTwiceRestoresTitlesAndKeepsValues) {
  WindowState state = StartedWindow();
  state.table.SetCell(2, 9, "1");
  state.table.SetCell(3, 9, "2");
  SetColumnOrder(state, false);
  EXPECT_EQ(state.table.Cell(2, 8), "1 - Y_к");
  EXPECT_EQ(state.table.Cell(3, 8), "1 - Y_сп");
  SetColumnOrder(state, true);
  EXPECT_EQ(state.table.Cell(2, 8), "1 - Y_сп");
  EXPECT_EQ(state.table.Cell(3, 8), "1 - Y_к");
  EXPECT_EQ(state.table.Cell(2, 9), "1");
  EXPECT_EQ(state.table.Cell(3, 9), "2");
}

TEST(TableEditing, LeavingTheViroLayoutEmptiesTheTable) {
  WindowState state = StartedWindow();
  SetViroLayout(state, true);
  AddProfile(state);  // not in the VIRO layout
  // AddProfile leaves the column count at 4 in the Viro layout.
  EXPECT_EQ(state.table.ColumnCount(), 4);
  EXPECT_FALSE(state.add_profile_enabled);
  EXPECT_TRUE(state.ug_output.enabled);

  SetViroLayout(state, false);
  // Leaving the layout cuts the table to 2 columns. It also turns the add and delete actions back
  // on and ug_output off.
  EXPECT_EQ(state.table.ColumnCount(), 2);
  EXPECT_EQ(state.table.Cell(0, 1), "h");  // row titles stay
  EXPECT_FALSE(state.viro_layout.enabled);
  EXPECT_TRUE(state.add_profile_enabled);
  EXPECT_TRUE(state.delete_profile_enabled);
  EXPECT_FALSE(state.ug_output.enabled);
  EXPECT_EQ(state.selector.items, (std::vector<std::string>{"Все"}));
}

TEST(KeyFilter, TypedCharacters) {
  struct Case {
    char typed;
    const char* text;
    char separator;
    std::optional<char> result;
  };
  // Digits, minus, backspace, carriage return and character 22 pass unchanged, while letters and
  // brackets give nullopt. Either '.' or ',' is returned as the user's separator, unless the text
  // already holds that separator: "1,5" refuses ',' under ',', but accepts '.' under '.'.
  const Case cases[] = {
      {'5', "", ',', '5'},          {'-', "1", ',', '-'},
      {'\b', "1", ',', '\b'},       {22, "", ',', 22},
      {'\r', "", ',', '\r'},        {'a', "", ',', std::nullopt},
      {'(', "", ',', std::nullopt}, {'.', "1", ',', ','},
      {',', "1", ',', ','},         {',', "1,5", ',', std::nullopt},
      {',', "1", '.', '.'},         {'.', "1.5", '.', std::nullopt},
      {'.', "1,5", '.', '.'},  // the other separator is no separator here
  };
  for (const Case& c : cases) {
    // The typed character is printed as an int so that control characters stay readable in the
    // failure message.
    EXPECT_EQ(FilterTypedCharacter(c.typed, c.text, c.separator), c.result)
        << "typed " << int(c.typed) << " into \"" << c.text << "\" with '" << c.separator << "'";
  }
}

TEST(KeyFilter, EnterWalk) {
  // In point rows Enter moves from the first column of a pair to the second, and from the second
  // to the first column of the next row. Column 1 moves straight down. At row 119 only moves to
  // the right remain, so (3,119) and (1,119) stay put. Above the points Enter moves down, and from
  // rows 7 and 8 it jumps over title row 8 to row 9.
  const std::pair<CellPosition, CellPosition> cases[] = {
      {{2, 9}, {3, 9}},     {{3, 9}, {2, 10}},    {{1, 9}, {1, 10}},
      {{3, 119}, {3, 119}}, {{2, 7}, {2, 9}},     {{5, 2}, {5, 3}},
      {{2, 8}, {2, 9}},     {{1, 119}, {1, 119}}, {{4, 119}, {5, 119}},
  };
  for (const auto& [from, to] : cases) {
    EXPECT_EQ(EnterTarget(from), to) << from.col << "," << from.row;
  }
}

TEST(KeyFilter, ReadOnlyCells) {
  WindowState state = StartedWindow();
  // The filler of profile 1 and the title row refuse edits, while the parameter cell and point
  // cells accept them.
  EXPECT_TRUE(IsReadOnlyCell(state, {3, 2}));   // filler of profile 1
  EXPECT_FALSE(IsReadOnlyCell(state, {2, 2}));  // its R
  EXPECT_TRUE(IsReadOnlyCell(state, {2, 8}));   // title row
  EXPECT_FALSE(IsReadOnlyCell(state, {3, 9}));  // a point
  SetViroLayout(state, true);
  // In Viro profile 2's parameter column 6 is editable at row 1. Column 4 (X_кор) is read-only in
  // the parameter rows but editable at point row 12.
  EXPECT_FALSE(IsReadOnlyCell(state, {6, 1}));  // parameter column of profile 2
  EXPECT_TRUE(IsReadOnlyCell(state, {4, 1}));   // X_кор column
  EXPECT_FALSE(IsReadOnlyCell(state, {4, 12}));
}

TEST(OptionRules, EnablingFollowsTheBoxes) {
  WindowState state;
  state.global_system.checked = true;
  // Each call re-applies only the rule of the named box, reading the current checked flags.
  ApplyOptionRule(state, OptionBox::kGlobalSystem);
  EXPECT_TRUE(state.gcs_angle.enabled && state.gcs_z.enabled && state.invert_y.enabled);
  state.ug_output.checked = true;
  ApplyOptionRule(state, OptionBox::kUgOutput);
  EXPECT_TRUE(state.ug_edges.enabled);

  state.reverse_engineering.checked = true;
  // Reverse engineering enables the three mean-line options but not share.
  ApplyOptionRule(state, OptionBox::kReverseEngineering);
  EXPECT_TRUE(state.mean_line_spline.enabled);
  EXPECT_TRUE(state.cubic_spline.enabled);
  EXPECT_TRUE(state.tangent_spline.enabled);
  EXPECT_FALSE(state.share.enabled);

  // Share needs both the tangent and the cubic box checked: the tangent box alone leaves it off,
  // and adding cubic turns it on.
  state.tangent_spline.checked = true;  // "%" on, "^3" off: no share
  ApplyOptionRule(state, OptionBox::kTangentSpline);
  EXPECT_FALSE(state.share.enabled);
  state.cubic_spline.checked = true;
  ApplyOptionRule(state, OptionBox::kCubicSpline);
  EXPECT_TRUE(state.share.enabled);

  // Unchecking the mean-line spline disables cubic, tangent and share together.
  state.mean_line_spline.checked = false;
  ApplyOptionRule(state, OptionBox::kMeanLineSpline);
  EXPECT_FALSE(state.cubic_spline.enabled || state.tangent_spline.enabled || state.share.enabled);

  // "кромки" does not wake the mean-line options while reverse engineering is off.
  WindowState fresh;
  fresh.ug_edges.checked = false;
  ApplyOptionRule(fresh, OptionBox::kUgEdges);
  EXPECT_FALSE(fresh.cubic_spline.enabled || fresh.tangent_spline.enabled);
}

TEST(OptionRules, ExtraFunctionsShowsTheSecondRowAndEdgeViewsFollowTheWidth) {
  WindowState state;
  // A default state shows two toolbar rows; unchecking extra_functions leaves one.
  EXPECT_EQ(ToolBarRows(state), 2);
  state.extra_functions.checked = false;
  EXPECT_EQ(ToolBarRows(state), 1);
  // Both edge-view sizes are half the width rounded down: 667 / 2 = 333.
  EXPECT_EQ(EdgeViewSizesFor(667).panel_height, 333);
  EXPECT_EQ(EdgeViewSizesFor(667).leading_edge_width, 333);
}

}  // namespace
}  // namespace strevo
