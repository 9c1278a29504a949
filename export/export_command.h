#pragma once

#include "table/reporter.h"
#include "table/window_state.h"

namespace strevo {

// The export command (Button6Click): runs the draw pass over all profiles and
// writes the format the save dialog's filter index chooses to the file named in
// the save dialog: 1 TurboGrid curve, 2 geomTurbo, 3 the reverse-engineering
// file (the TurboGrid content while that option is off), 4 APDL points; the UG
// point files go into the "_UG" folder while that option is on. Returns false,
// reported, when nothing was written.
bool ExportProfiles(WindowState& state, Reporter& reporter);

}  // namespace strevo
