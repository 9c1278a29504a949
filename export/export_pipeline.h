#pragma once

#include <functional>
#include <vector>

#include "geometry/profile_outline.h"
#include "table/command_error.h"
#include "table/reporter.h"
#include "table/window_state.h"

namespace strevo {

class ReverseSectionsCache;

// What the export writes, chosen by the save dialog's filter index alone.
enum class ExportKind { kTurboGrid, kGeomTurbo, kReverse, kApdl };

// 2 geomTurbo, 4 APDL, 3 the reverse-engineering file while that option is on;
// any other index, and 3 with the option off, the TurboGrid curve file.
ExportKind ExportKindFor(int filter_index, bool reverse_engineering);

// The draw pass as the export runs it (DrawProfiles' signature).
using DrawPass =
    std::function<bool(WindowState&, Reporter&, const std::vector<OutlineSink*>& sinks)>;

// The error of an export whose pass ended without completing every profile.
CommandError PassIncompleteError();

// What every export does before its pass: selects all profiles and switches
// the global coordinate system on unless reverse engineering is on.
void PrepareExportPass(WindowState& state);

// The export command with the draw pass given: selects all profiles, switches
// the global coordinate system on unless reverse engineering is on, runs the
// pass into the intermediate files and puts the chosen file (and the UG point
// files while that option is on) in place. A failed pass, reported by the pass
// itself, leaves every output file as it was. Returns false on any failure,
// which is reported once. With `reverse_cache` the reverse-engineering text is
// computed through it, which is sound only for passes that draw the state's table.
bool ExportProfilesWithPass(WindowState& state, Reporter& reporter, const DrawPass& draw_pass,
                            ReverseSectionsCache* reverse_cache = nullptr);

}  // namespace strevo
