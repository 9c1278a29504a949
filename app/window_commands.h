#pragma once

// Every command of the window, as core functions on the window's state and a
// reporter; the batch driver calls the same ones. With the window visible a
// command first shows its file dialog through the reporter (a cancelled dialog
// changes nothing); without it, it takes the names already in the dialogs.
// Each returns false when it did nothing or failed (the failure reported once).

#include <functional>
#include <string>
#include <vector>

#include "formats/ff_section_file.h"
#include "geometry/canvas.h"
#include "geometry/profile_outline.h"
#include "table/key_filter.h"
#include "table/reporter.h"
#include "table/table_editing.h"
#include "table/window_rules.h"
#include "table/window_state.h"

namespace strevo {

// The window's first activation: caption, row titles, the first profile, "Все".
void StartUpWindow(WindowState& state);

// The file named on the command line of the window, read without a dialog:
// native or reverse-engineering when the name contains ".txt", else VIRO.
bool OpenCommandLineFile(WindowState& state, Reporter& reporter, const std::string& file);

bool OpenCommand(WindowState& state, Reporter& reporter);       // Button2: native or reverse file
bool SaveCommand(WindowState& state, Reporter& reporter);       // Button1: native file
bool OpenViroCommand(WindowState& state, Reporter& reporter);   // SpeedButton1 "RAVO"
bool UgSessionCommand(WindowState& state, Reporter& reporter);  // SpeedButton2 "UG"

// SpeedButton5 "FF": after the open dialog, `confirm` shows the confirmation
// dialog with its question and returns the user's answers.
using FfConfirmation = std::function<FfAnswers(const std::string& question)>;
bool FfCommand(WindowState& state, Reporter& reporter, const FfConfirmation& confirm);

bool AddProfileCommand(WindowState& state);                             // Button3
bool DeleteLastProfileCommand(WindowState& state, Reporter& reporter);  // Button4

// Button5: the draw pass over the profiles the selector chooses, into the
// intermediate files of the temporary folder, then `sinks`, and drawn on
// `views` (none: not drawn) with the mean line of the reverse-engineering
// file's sections.
bool DrawCommand(WindowState& state, Reporter& reporter,
                 const std::vector<OutlineSink*>& sinks = {}, const ProfileViews* views = nullptr);

// Button6: the export in the format of the save dialog's filter index.
bool ExportCommand(WindowState& state, Reporter& reporter);

// The save dialog of the export as a visible window shows it: the filter list,
// the proposed name (the opened file's name before its first ".", with "_rvs"
// and kind 3 while reverse engineering is on) and the filter index.
FileDialog ExportDialog(const WindowState& state);

}  // namespace strevo
