#pragma once

#include <string>

#include "table/window_state.h"

namespace strevo {

// The save dialog's filter list of the export command; the filter index picks the kind.
inline constexpr const char* kExportDialogFilter =
    "Файл TurboGrid (*.curve)|*.curve|Файл Numeca (*.geomturbo)|*.geomturbo|"
    "Файл реверс - инжиниринга (*.txt)|*.txt|Файл точек для APDL (*.dat)|*.dat";

// Sets up the save dialog before the window shows it: the filter list and the
// proposed name, which is the opened file's name without its folder, cut before
// its first "." (empty when it has none). While reverse engineering is on the
// proposal gets "_rvs" and the reverse-engineering kind is chosen; otherwise
// the dialog keeps the kind of its previous use.
void PrepareExportDialog(WindowState& state);

// The folder that receives the UG point files: the save name (with its folder)
// cut before its first "." and followed by "_UG". A name without "." gives "_UG".
std::string UgPointFolder(const std::string& save_file_name);

}  // namespace strevo
