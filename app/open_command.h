#pragma once

#include "table/reporter.h"
#include "table/window_state.h"

namespace strevo {

// The open command: reads the file named in the open dialog, a native profile
// file or a reverse-engineering file, told apart by line 1. Returns false, with
// the reason reported, when the file was not read; the window is then as it was.
bool OpenProfileFile(WindowState& state, Reporter& reporter);

}  // namespace strevo
