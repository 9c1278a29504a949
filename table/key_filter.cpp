/*
 * Decides how the grid and edit fields react to keys: which typed characters pass, where Enter
 * moves the cursor and which cells are read-only, using the row constants of ProfileTable.
 */
#include "table/key_filter.h"

#include "table/profile_table.h"

namespace strevo {

std::optional<char> FilterTypedCharacter(char typed, std::string_view text, char separator) {
  switch (typed) {
    case 3:   // copy
    case 8:   // Backspace
    case 9:   // Tab
    case 13:  // Enter
    case 22:  // paste
    case 24:  // cut
    case 26:  // undo
    case '-':
      return typed;
    case ',':
    case '.':
      if (text.find(separator) != std::string_view::npos) return std::nullopt;
      return separator;
    default:
      if (typed >= '0' && typed <= '9') return typed;
      return std::nullopt;
  }
}

CellPosition EnterTarget(CellPosition from) {
  const int last_row = ProfileTable::kVisibleRows - 1;
  if (from.row < ProfileTable::kFirstPointRow) {
    const int next =
        from.row == ProfileTable::kTitleRow - 1 ? ProfileTable::kFirstPointRow : from.row + 1;
    return {from.col, next};
  }
  if (from.col % 2 == 0) return {from.col + 1, from.row};
  if (from.row >= last_row) return from;
  // From odd column 3 on row r Enter goes to column 2 on row r + 1; from column 1 it stays in
  // column 1.
  return {from.col == 1 ? 1 : from.col - 1, from.row + 1};
}

bool IsReadOnlyCell(const WindowState& state, CellPosition cell) {
  if (cell.row == ProfileTable::kTitleRow) return true;
  if (cell.row < 1 || cell.row > ProfileTable::kTitleRow) return false;
  if (cell.col % 2 == 1) return true;
  // In the Viro layout only even columns with col % 4 == 2, that is 2, 6, 10 and so on, stay
  // editable in rows 1 up to the title row.
  return state.Layout() == TableLayout::Viro && cell.col % 4 != 2;
}

}  // namespace strevo
