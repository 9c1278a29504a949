#pragma once

#include <string>

#include "export/export_pipeline.h"
#include "table/reporter.h"
#include "table/window_state.h"

namespace strevo {

enum class CadFormat { kStep, kIges };

// The CAD writer program beside this one; it alone loads the CAD library.
inline constexpr const char* kCadProgram = "strevo-cad";

// The CAD export with the draw pass and the writer program given: runs the pass
// over all profiles as every export does, hands the closed sections to the
// program and writes the file it returns to the save dialog's file name.
// Nothing is written on any failure, which is reported once.
bool ExportCadWithPass(WindowState& state, Reporter& reporter, CadFormat format,
                       const DrawPass& draw_pass, const std::string& program);

// Writes the closed sections of all profiles and the blade lofted through them
// as a STEP or an IGES file named in the save dialog.
bool ExportCad(WindowState& state, Reporter& reporter, CadFormat format);

}  // namespace strevo
