/*
 * Implements the window's commands as free functions on the window state and a reporter. Each file
 * command first goes through ChooseOpenFile or ChooseSaveFile, which show a dialog only while the
 * window is visible and store the chosen name, filter and index in the state, then hands over to
 * the reader or writer that takes its names from there. A cancelled dialog returns false before
 * any reader or writer runs. DrawCommand chains the outline sinks (intermediate files, the
 * caller's sinks, then the drawing) and runs one draw pass inside RunCommand.
 */
#include "app/window_commands.h"

#include <filesystem>
#include <optional>

#include "app/draw_command.h"
#include "app/open_command.h"
#include "export/export_command.h"
#include "export/intermediate_file_sink.h"
#include "export/reverse_sections_formatter.h"
#include "formats/native_commands.h"
#include "formats/ug_session_file.h"
#include "formats/viro_file.h"
#include "geometry/draw_pass.h"
#include "reverse/mean_line_sink.h"
#include "table/command_error.h"

namespace strevo {

namespace {

// OpenDialog1's filter list, shared by every read.
constexpr const char* kOpenFilter =
    "Файлы профилей (*.txt)|*.txt|Файлы сечений (*.dat)|*.dat|Все файлы (*.*)|*.*";
// The values are the 1-based positions of the entries in kOpenFilter, so kSectionFiles = 2 selects
// the "*.dat" entry.
enum OpenFilter { kProfileFiles = 1, kSectionFiles = 2, kAllFiles = 3 };

constexpr const char* kExportFilter =
    "Файл TurboGrid (*.curve)|*.curve|Файл Numeca (*.geomturbo)|*.geomturbo|"
    "Файл реверс - инжиниринга (*.txt)|*.txt|Файл точек для APDL (*.dat)|*.dat";
// Position 3 of kExportFilter is the reverse-engineering "*.txt" entry, counted from 1 like the
// open filter.
constexpr int kReverseFilterIndex = 3;

// With the window visible: the open dialog; false when it was cancelled.
bool ChooseOpenFile(WindowState& state, Reporter& reporter, int filter_index,
                    const char* extension) {
  // Without a visible window the name already in the state is used, so true here means "go on
  // reading", not that a dialog was confirmed.
  if (!state.window_visible) return true;
  const FileDialog dialog{FileDialog::kOpen, kOpenFilter, filter_index, extension,
                          state.open_file_name};
  FileChoice choice;
  // On cancel, open_file_name keeps its old value.
  if (!reporter.ChooseFile(dialog, choice)) return false;
  state.open_file_name = choice.file_name;
  return true;
}

bool ChooseSaveFile(WindowState& state, Reporter& reporter, const FileDialog& dialog) {
  if (!state.window_visible) return true;
  FileChoice choice;
  if (!reporter.ChooseFile(dialog, choice)) return false;
  // These are stored only after the user confirms, so a cancelled save leaves the previous filter,
  // name and index in place.
  state.save_filter = dialog.filter;
  state.save_file_name = choice.file_name;
  state.save_filter_index = choice.filter_index;
  return true;
}

}  // namespace

void StartUpWindow(WindowState& state) {
  state.caption = WindowState::kCaption;
  SetUpStartTable(state);
}

bool OpenCommandLineFile(WindowState& state, Reporter& reporter, const std::string& file) {
  state.open_file_name = file;
  // This is a substring test, so a name such as "a.txt.bak" also goes to the profile reader, while
  // any other name, ".dat" included, goes to the VIRO reader.
  if (file.find(".txt") != std::string::npos) return OpenProfileFile(state, reporter);
  return OpenViroFile(state, reporter);
}

bool OpenCommand(WindowState& state, Reporter& reporter) {
  if (!ChooseOpenFile(state, reporter, kProfileFiles, "txt")) return false;
  return OpenProfileFile(state, reporter);
}

bool SaveCommand(WindowState& state, Reporter& reporter) {
  // The proposed name is the file last opened, and the dialog offers only the profile filter at
  // index 1.
  const FileDialog dialog{FileDialog::kSave, "Файлы профилей (*.txt)|*.txt", 1, "txt",
                          state.open_file_name};
  if (!ChooseSaveFile(state, reporter, dialog)) return false;
  return SaveProfileFile(state, reporter);
}

bool OpenViroCommand(WindowState& state, Reporter& reporter) {
  if (!ChooseOpenFile(state, reporter, kAllFiles, "")) return false;
  return OpenViroFile(state, reporter);
}

bool UgSessionCommand(WindowState& state, Reporter& reporter) {
  if (!ChooseOpenFile(state, reporter, kProfileFiles, "txt")) return false;
  return ReadUgSessionFile(state, reporter);
}

bool FfCommand(WindowState& state, Reporter& reporter, const FfConfirmation& confirm) {
  if (!ChooseOpenFile(state, reporter, kSectionFiles, "dat")) return false;
  std::string question;
  // If building the question fails, RunCommand handles the failure and the command returns before
  // confirm is ever called.
  const bool readable = RunCommand(reporter, [&] {
    question = FfDialogLabel(state.open_file_name);
    return true;
  });
  if (!readable) return false;
  return ReadFfSectionFile(state, reporter, confirm(question));
}

bool AddProfileCommand(WindowState& state) {
  // A disabled button changes nothing; AddProfile reports no failure, so an enabled call always
  // returns true.
  if (!state.add_profile_enabled) return false;
  AddProfile(state);
  return true;
}

bool DeleteLastProfileCommand(WindowState& state, Reporter& reporter) {
  if (!state.delete_profile_enabled) return false;
  return DeleteLastProfile(state, reporter);
}

bool DrawCommand(WindowState& state, Reporter& reporter, const std::vector<OutlineSink*>& others,
                 const ProfileViews* views) {
  return RunCommand(reporter, [&] {
    std::optional<ReverseSectionsFormatter> reverse;
    // The formatter exists only while reverse engineering is checked; the file sink gets its
    // address or null, and the mean line gets its sections or null.
    if (state.reverse_engineering.checked) reverse.emplace(state, reporter);
    IntermediateFileSink files(state.temp_folder, AllIntermediateFiles(state),
                               reverse ? &*reverse : nullptr);
    // The drawing comes after the files, whose sections compute the mean line.
    SectionsMeanLine mean_line(reverse ? &reverse->Sections() : nullptr);
    // The drawing is held in an optional local so that it outlives DrawProfiles, because sinks
    // keeps only its address.
    std::optional<ProfileDrawingSink> drawing;
    std::vector<OutlineSink*> sinks{&files};
    sinks.insert(sinks.end(), others.begin(), others.end());
    // emplace returns a reference to the new sink, and its address is pushed; with views null
    // nothing is drawn.
    if (views) sinks.push_back(&drawing.emplace(*views, DrawingOptionsOf(state), &mean_line));
    return DrawProfiles(state, reporter, sinks);
  });
}

FileDialog ExportDialog(const WindowState& state) {
  std::string proposal = std::filesystem::path(state.open_file_name).filename().string();
  const auto dot = proposal.find('.');
  // For example, "blade.v2.txt" gives "blade", while a name without any dot gives an empty
  // proposal.
  proposal = dot == std::string::npos ? std::string() : proposal.substr(0, dot);
  // Without reverse engineering, the dialog opens on the export format chosen last.
  int filter_index = state.save_filter_index;
  if (state.reverse_engineering.checked) {
    proposal += "_rvs";
    filter_index = kReverseFilterIndex;
  }
  // The default extension stays "txt" whatever the filter index is.
  return {FileDialog::kSave, kExportFilter, filter_index, "txt", proposal};
}

bool ExportCommand(WindowState& state, Reporter& reporter) {
  if (!ChooseSaveFile(state, reporter, ExportDialog(state))) return false;
  return ExportProfiles(state, reporter);
}

}  // namespace strevo
