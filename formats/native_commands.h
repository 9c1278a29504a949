#pragma once

#include "table/reporter.h"
#include "table/window_state.h"

namespace strevo {

// The save command: writes the table as a native file of version 2.5 to the
// file named in the save dialog. Returns false, reported, when nothing was written.
bool SaveProfileFile(WindowState& state, Reporter& reporter);

}  // namespace strevo
