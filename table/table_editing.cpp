/*
 * Editing steps on the window's shared-X table that keep the grid, the profile selector and the
 * count title in step with one another. SetUpStartTable builds the start-up grid and then relies
 * on AddProfile to create profile 1, so the column arithmetic both use has to agree. Deletion
 * works only on the shared-X layout, asks the reporter first, and touches nothing when the answer
 * is No.
 */
#include "table/table_editing.h"

#include <string>

#include "table/table_layout.h"
#include "table/window_rules.h"

namespace strevo {

namespace {

const char* const kRowTitles[] = {"h", "R", "X_R", "Y_R", "r", "X_r", "Y_r"};

}  // namespace

void SetUpStartTable(WindowState& state) {
  // The row titles go in column 0, which SetUpEmptySharedX leaves alone, so they survive the reset
  // that follows.
  for (int row = kRowH; row <= kRowYr; ++row) state.table.SetCell(0, row, kRowTitles[row - 1]);
  SetUpEmptySharedX(state.table);
  state.selector.SetUp(0);
  AddProfile(state);
  state.selector.selected = 0;
}

void AddProfile(WindowState& state) {
  if (state.Layout() != TableLayout::SharedX) return;
  // A shared-X table of N profiles has 2N + 2 columns, so k is N + 1, the new profile's number.
  // For example, 4 columns give k = 2, and profile 2 gets columns 4 and 5.
  const int k = state.table.ColumnCount() / 2;
  state.table.SetColumnCount(2 * k + 2);
  state.table.ClearColumn(2 * k);
  state.table.ClearColumn(2 * k + 1);
  state.table.SetCell(2 * k, 0, ProfileTitle(k));
  for (int row = kRowH; row <= kRowYr; ++row) {
    state.table.SetCell(2 * k + 1, row, ProfileTable::kFiller);
  }
  state.table.SetCell(1, 0, CountTitle(k));
  state.selector.items.push_back(std::to_string(k));
  WriteColumnOrderTitles(state.table, state.ProfileCount(), state.suction_first.checked);
}

bool DeleteLastProfile(WindowState& state, Reporter& reporter) {
  // Four columns means one profile, so the last profile can never be deleted.
  if (state.Layout() != TableLayout::SharedX || state.table.ColumnCount() <= 4) return false;
  Message question{"Удалить последний профиль?", "Delete the last profile?", Severity::kWarning,
                   "Strevo"};
  if (!reporter.Ask(question)) return false;
  state.table.SetColumnCount(state.table.ColumnCount() - 2);
  state.selector.items.pop_back();
  // The deleted profile's item was the last: "Все" takes its place.
  if (state.selector.selected >= static_cast<int>(state.selector.items.size())) {
    state.selector.selected = 0;
  }
  state.table.SetCell(1, 0, CountTitle(state.ProfileCount()));
  return true;
}

}  // namespace strevo
