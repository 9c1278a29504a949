#pragma once

#include "table/reporter.h"
#include "table/window_state.h"

namespace strevo {

// The open command: reads the file named in the open dialog (native or
// reverse-engineering file). Returns false, with the reason reported, when the
// file was not read; the window is then as it was.
bool OpenProfileFile(WindowState& state, Reporter& reporter);

// The save command: writes the table as a native file of version 2.5 to the
// file named in the save dialog. Returns false, reported, when nothing was written.
bool SaveProfileFile(WindowState& state, Reporter& reporter);

}  // namespace strevo
