/*
 * Checks the profile table's storage rules, the layout helpers that fill and read it, and one
 * window-state rule built on top of them. ProfileTable keeps cells by column and row and grows its
 * row extent on each write. It throws std::out_of_range for a column at or past the column count,
 * and carries a revision token that every mutation renews and only copies and moves pass on. The
 * layout helpers write titles and "---" fillers for the shared-X and Viro layouts, walk point rows
 * from row 9 into suction and pressure lists, and list the rows to save.
 */
#include "table/profile_table.h"

#include <gtest/gtest.h>

#include "table/table_layout.h"
#include "table/window_state.h"

namespace strevo {
namespace {

// Shrinking to 2 columns drops columns 2 and 3 together with their cells, so growing back to 4
// gives an empty column 3. Reading far outside the written area, as at (99, 5), counts as empty
// and does not throw; only writes check the column range.
TEST(ProfileTable, KeepsRowsBeyondTheVisibleOnesAndDropsRemovedColumns) {
  ProfileTable table;
  table.SetColumnCount(4);
  table.SetCell(3, 200, "1,5");
  EXPECT_EQ(table.Cell(3, 200), "1,5");
  // The extent is the highest written row plus one: a write at row 200 gives 201.
  EXPECT_EQ(table.RowExtent(3), 201);
  table.SetColumnCount(2);
  table.SetColumnCount(4);
  EXPECT_TRUE(table.IsEmpty(3, 200));
  EXPECT_TRUE(table.IsEmpty(99, 5));
  EXPECT_THROW(table.SetCell(4, 1, "x"), std::out_of_range);
}

TEST(ProfileTable, EveryChangeRenewsTheRevisionAndOnlyCopiesShareIt) {
  ProfileTable table;
  // The unary plus turns each captureless lambda into a plain function pointer, so the braced list
  // deduces one element type for std::initializer_list.
  const auto changes = {
      +[](ProfileTable& t) { t.SetColumnCount(6); },
      +[](ProfileTable& t) { t.SetCell(3, 9, "1,5"); },
      +[](ProfileTable& t) { t.SetCell(3, 500, ""); },  // beyond the rows: no cell, still a write
      +[](ProfileTable& t) { t.ClearColumn(3); },
  };
  for (const auto change : changes) {
    const auto before = table.Revision();
    change(table);
    EXPECT_NE(table.Revision(), before);
  }
  ProfileTable copy = table;
  EXPECT_EQ(copy.Revision(), table.Revision());
  // Two fresh tables never share a revision, so an equal revision marks a copy rather than equal
  // contents.
  EXPECT_NE(ProfileTable().Revision(), ProfileTable().Revision());
  const ProfileTable moved = std::move(copy);
  EXPECT_EQ(moved.Revision(), table.Revision());
  // Copy and move both carry the source's revision.
  EXPECT_NE(copy.Revision(), moved.Revision());  // the emptied source is another table now
}

// With two profiles the shared-X layout has 6 columns: labels in column 0, X in column 1, then a
// pair per profile (2–3 and 4–5). Row 8 holds the column titles, and the second column of each
// pair is a filler in the parameter rows. Column order true puts Y_сп first, and
// WriteColumnOrderTitles with false swaps the titles of profile 2.
TEST(TableLayout, SetsUpSharedXTitlesAndFillers) {
  ProfileTable table;
  SetUpSharedX(table, 2, true);
  EXPECT_EQ(table.ColumnCount(), 6);
  EXPECT_EQ(table.Cell(1, 0), "Всего: 2");
  EXPECT_EQ(table.Cell(2, 0), "1-й проф.");
  EXPECT_EQ(table.Cell(4, 0), "2-й проф.");
  EXPECT_EQ(table.Cell(1, 8), "X");
  EXPECT_EQ(table.Cell(2, 8), "1 - Y_сп");
  EXPECT_EQ(table.Cell(3, 8), "1 - Y_к");
  EXPECT_EQ(table.Cell(3, 4), "---");
  EXPECT_TRUE(table.IsEmpty(2, 4));
  WriteColumnOrderTitles(table, 2, false);
  EXPECT_EQ(table.Cell(4, 8), "2 - Y_к");
  EXPECT_EQ(table.Cell(5, 8), "2 - Y_сп");
}

// The Viro layout gives each profile four columns (2–5, 6–9), so two profiles need 10 columns. The
// parameter column is a profile's first column: 6 for profile 2 here, against 4 in shared-X.
TEST(TableLayout, SetsUpViroTitlesAndFillers) {
  ProfileTable table;
  SetUpViro(table, 2);
  EXPECT_EQ(table.ColumnCount(), 10);
  EXPECT_EQ(table.Cell(1, 8), "N точки");
  EXPECT_EQ(table.Cell(6, 0), "2-й проф.");
  EXPECT_EQ(table.Cell(6, 8), "X_сп");
  EXPECT_EQ(table.Cell(9, 8), "Y_кор");
  EXPECT_EQ(table.Cell(6, 3), "---");  // overwritten later by the parameters
  EXPECT_EQ(ParameterColumn(TableLayout::Viro, 2), 6);
  EXPECT_EQ(ParameterColumn(TableLayout::SharedX, 2), 4);
}

TEST(TableLayout, SharedXPointWalkStopsAtEmptyXAndSkipsEmptyY) {
  ProfileTable table;
  SetUpSharedX(table, 2, true);
  // Rows 9–11 hold X, then the pair for profile 1, then the pair for profile 2. Row 10 leaves
  // profile 2's first Y empty, and row 11 leaves X empty.
  const char* rows[][5] = {
      {"0", "1", "-1", "2", "-2"}, {"1", "1", "-1", "", "-2"}, {"", "1", "-1", "2", "-2"}};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 5; ++c) table.SetCell(c + 1, 9 + r, rows[r][c]);
  }
  // The walk stops at row 11 (empty X), so profile 1 gets two points per side. Profile 2's suction
  // side skips the empty Y in row 10 and keeps one point.
  const auto first = ProfilePoints(table, TableLayout::SharedX, true, 1);
  EXPECT_EQ(first.suction.size(), 2u);
  EXPECT_EQ(first.pressure.size(), 2u);
  const auto second = ProfilePoints(table, TableLayout::SharedX, true, 2);
  EXPECT_EQ(second.suction.size(), 1u);
  EXPECT_EQ(second.pressure.size(), 2u);
  // Column order unchecked: the first column of the pair is the pressure side.
  const auto swapped = ProfilePoints(table, TableLayout::SharedX, false, 1);
  EXPECT_EQ(swapped.pressure[0].y, "1");
  EXPECT_EQ(swapped.suction[0].y, "-1");
}

// In Viro each side has its own X column: columns 2–3 fill 5 rows and columns 4–5 fill 8. The
// sides end at different rows, and the last pressure point sits at row 9 + 7 = 16.
TEST(TableLayout, ViroSidesHaveTheirOwnLengths) {
  ProfileTable table;
  SetUpViro(table, 1);
  for (int j = 0; j < 8; ++j) {
    if (j < 5) table.SetCell(2, 9 + j, std::to_string(j));
    if (j < 5) table.SetCell(3, 9 + j, "1");
    table.SetCell(4, 9 + j, std::to_string(j));
    table.SetCell(5, 9 + j, "-1");
  }
  const auto points = ProfilePoints(table, TableLayout::Viro, true, 1);
  EXPECT_EQ(points.suction.size(), 5u);
  EXPECT_EQ(points.pressure.size(), 8u);
  EXPECT_EQ(points.pressure.back().row, 16);
}

// After setup the parameter rows 1–7 are listed, title row 8 is skipped, and point rows follow
// from 9 while column 1 is filled. Here that is rows 9–11, and the walk stops at the gap in row
// 12. A fresh table yields nothing.
TEST(TableLayout, SavedRowsStopAtTheFirstEmptyColumnOne) {
  ProfileTable table;
  SetUpSharedX(table, 1, true);
  for (int row = 9; row <= 11; ++row) table.SetCell(1, row, "1");
  table.SetCell(1, 13, "1");  // after the gap in row 12: not saved
  const auto rows = SavedRows(table);
  EXPECT_EQ(rows, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 9, 10, 11}));
  EXPECT_TRUE(SavedRows(ProfileTable()).empty());
}

TEST(WindowState, ViroSwitchRuleEnablesAndEmpties) {
  WindowState state('.');
  // The default share text is written with the separator the state was built with.
  EXPECT_EQ(state.share.text, "0.5");
  SetUpSharedX(state.table, 2, true);
  state.selector.SetUp(2);
  SetViroLayout(state, true);
  EXPECT_TRUE(state.viro_layout.enabled);
  EXPECT_FALSE(state.add_profile_enabled);
  EXPECT_TRUE(state.ug_output.enabled);
  state.ug_output.checked = true;
  // The rule runs only when the layout flag changes, unless the third argument forces it. The
  // forced call then unchecks ug_output.
  SetViroLayout(state, true);  // no change: the rule does not run
  EXPECT_TRUE(state.ug_output.checked);
  SetViroLayout(state, true, true);
  EXPECT_FALSE(state.ug_output.checked);
  // Leaving Viro shrinks the table to the label and X columns and leaves the selector with "Все"
  // alone.
  SetViroLayout(state, false);
  EXPECT_EQ(state.table.ColumnCount(), 2);
  EXPECT_EQ(state.selector.items, std::vector<std::string>{"Все"});
  EXPECT_FALSE(state.viro_layout.enabled);
  EXPECT_TRUE(state.add_profile_enabled);
}

}  // namespace
}  // namespace strevo
