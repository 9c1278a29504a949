#pragma once

#include <optional>
#include <string_view>

#include "table/window_state.h"

namespace strevo {

// A typed character after the key filter of the grid and the edit fields:
// the character to type, or nothing when it is discarded. Digits, "-", Tab,
// Enter, Backspace and the copy, paste, cut and undo controls pass; "," and
// "." become the user's separator, once per value (`text` is what the cell or
// field holds); everything else is discarded.
std::optional<char> FilterTypedCharacter(char typed, std::string_view text, char separator);

struct CellPosition {
  int col;
  int row;
  bool operator==(const CellPosition&) const = default;
};

// Where Enter moves the grid's cursor: down the parameter rows (over the
// title row), and through the point rows pair by pair: from an even column one
// to the right, from an odd one to the next row and one to the left (column 1
// straight down). The last visible row keeps the cursor.
CellPosition EnterTarget(CellPosition from);

// Cells that take no typing: the title row, the fillers of rows 1 to 7 and,
// in the VIRO layout, every column of rows 1 to 7 but the parameter columns.
bool IsReadOnlyCell(const WindowState& state, CellPosition cell);

}  // namespace strevo
