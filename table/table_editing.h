#pragma once

#include "table/reporter.h"
#include "table/window_state.h"

namespace strevo {

// The window's table at start-up: row titles in column 0, the empty shared-X
// table, then one empty profile, with "Все" selected.
void SetUpStartTable(WindowState& state);

// Adds an empty profile at the right of a shared-X table (Button3); the
// selection stays. Does nothing in the VIRO layout.
void AddProfile(WindowState& state);

// Deletes the last profile of a shared-X table of two or more profiles after
// asking (Button4). False when nothing was deleted.
bool DeleteLastProfile(WindowState& state, Reporter& reporter);

}  // namespace strevo
