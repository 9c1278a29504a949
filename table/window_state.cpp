/*
 * Gives the shared window state its start values and applies the rules that switch the layout,
 * take in a read table and set the caption.
 */
#include "table/window_state.h"

#include <filesystem>

namespace strevo {

WindowState::WindowState(char separator) : decimal_separator(separator) {
  // The share field follows the decimal separator: a '.' separator gives "0.5".
  share.text = std::string("0") + separator + "5";
}

void SetViroLayout(WindowState& state, bool on, bool force_rule) {
  // Without force_rule, setting the state it already has changes nothing. Switching VIRO on leaves
  // the table as it is, and only switching it off rebuilds the empty shared-X table.
  if (state.viro_layout.checked == on && !force_rule) return;
  state.viro_layout.checked = on;
  state.viro_layout.enabled = on;
  state.add_profile_enabled = !on;
  state.delete_profile_enabled = !on;
  state.suction_first.enabled = !on;
  state.ug_output.checked = false;
  state.ug_output.enabled = on;
  if (!on) {
    SetUpEmptySharedX(state.table);
    state.selector.SetUp(0);
  }
}

void ReplaceTable(WindowState& state, ProfileTable table) {
  // Column 0 is copied into the incoming table before the move, so its row titles survive.
  for (int row = 0; row < state.table.RowExtent(0); ++row) {
    table.SetCell(0, row, state.table.Cell(0, row));
  }
  state.table = std::move(table);
}

void SetCaptionForFile(WindowState& state, const std::string& path) {
  state.caption =
      std::string(WindowState::kCaption) + " - " + std::filesystem::path(path).filename().string();
}

}  // namespace strevo
