#include "export/export_pipeline.h"

#include <unistd.h>

#include <memory>
#include <optional>
#include <string>

#include "export/export_names.h"
#include "export/geomturbo_sections.h"
#include "export/intermediate_file_sink.h"
#include "export/intermediate_files.h"
#include "export/reverse_sections_cache.h"
#include "export/reverse_sections_formatter.h"
#include "export/staged_folder.h"
#include "export/temp_folder.h"
#include "export/ug_point_files.h"
#include "formats/exit_cleanup.h"
#include "formats/staged_file.h"
#include "table/command_error.h"
#include "table/window_rules.h"

namespace strevo {

namespace {

// Ticking "ГСК:" also enables the coordinate-system fields and the inversions.
void SwitchGlobalSystemOn(WindowState& state) {
  state.global_system.checked = true;
  ApplyOptionRule(state, OptionBox::kGlobalSystem);
}

// Only the files the chosen kind consumes: the folder is private, so nobody
// else reads the others, and each export reruns the pass anyway.
IntermediateFileSet FilesFor(ExportKind kind, const WindowState& state) {
  IntermediateFileSet files = AllIntermediateFiles(state);
  files.turbogrid = kind == ExportKind::kTurboGrid;
  files.geomturbo = kind == ExportKind::kGeomTurbo;
  files.apdl = kind == ExportKind::kApdl;
  return files;
}

// The intermediate file an export moves to the chosen name; geomTurbo copies two.
const char* MovedFile(ExportKind kind) {
  switch (kind) {
    case ExportKind::kApdl:
      return kApdlTemp;
    case ExportKind::kReverse:
      return kReverseTemp;
    case ExportKind::kTurboGrid:
      return kTurboGridTemp;
    case ExportKind::kGeomTurbo:
      break;
  }
  return nullptr;
}

// The chosen file's content, from the intermediate files of the pass.
void WriteOutput(ExportKind kind, const std::string& folder, StagedFile& output) {
  if (const char* moved = MovedFile(kind)) return output.CopyFrom(IntermediatePath(folder, moved));
  output.Write(GeomTurboHeader());
  output.CopyFrom(IntermediatePath(folder, kSuctionSurfaceTemp));
  output.CopyFrom(IntermediatePath(folder, kPressureSurfaceTemp));
}

// Every file of the export is complete before the first is placed: the chosen
// file and the UG point folder change together or not at all.
void PlaceOutputs(const WindowState& state, ExportKind kind, const std::string& folder,
                  const std::vector<int>& ug_profiles) {
  // The UG files first: a device as the chosen file is written as it goes,
  // so it gets its content only once everything else is ready.
  std::optional<StagedFolder> ug_folder;
  std::vector<std::string> moved;  // what a move takes out of the temporary folder
  if (state.ug_output.checked) {
    ug_folder.emplace(UgPointFolder(state.save_file_name));
    for (const int n : ug_profiles) {
      for (const bool suction : {false, true}) {
        moved.push_back(IntermediatePath(folder, UgPointFileName(n, suction)));
        ug_folder->Add(UgPointFileName(n, suction), moved.back());
      }
    }
  }
  StagedFile output(state.save_file_name);
  WriteOutput(kind, folder, output);
  if (const char* name = MovedFile(kind)) moved.push_back(IntermediatePath(folder, name));
  if (ug_folder) ug_folder->Swap();
  {
    // No signal between the two: the file and the folder change together.
    const HeldSignals held;
    output.Commit();  // on failure the folder swaps back as it is destroyed
    if (ug_folder) ug_folder->Finish();
  }
  for (const std::string& path : moved) ::unlink(path.c_str());
}

bool RunExport(WindowState& state, Reporter& reporter, const DrawPass& draw_pass, ExportKind kind,
               ReverseSectionsCache* reverse_cache) {
  // Without a folder of the program's own the command makes one for itself.
  std::optional<TempFolder> own_folder;
  if (state.temp_folder.empty()) {
    own_folder.emplace(TempFolder::Create());
    RemoveAtAbnormalExit(*own_folder);
  }
  const std::string folder = own_folder ? own_folder->Path() : state.temp_folder;

  // With reverse engineering on, every pass also writes the reverse-engineering file.
  std::unique_ptr<ReverseFileFormatter> reverse;
  if (state.reverse_engineering.checked) {
    reverse = reverse_cache != nullptr
                  ? reverse_cache->Formatter(state, reporter)
                  : std::make_unique<ReverseSectionsFormatter>(state, reporter);
  }
  IntermediateFileSink sink(folder, FilesFor(kind, state), reverse.get());
  if (!draw_pass(state, reporter, {&sink})) return false;
  if (!sink.Completed()) throw PassIncompleteError();

  PlaceOutputs(state, kind, folder, sink.UgProfiles());
  return true;
}

}  // namespace

ExportKind ExportKindFor(int filter_index, bool reverse_engineering) {
  switch (filter_index) {
    case 2:
      return ExportKind::kGeomTurbo;
    case 3:
      return reverse_engineering ? ExportKind::kReverse : ExportKind::kTurboGrid;
    case 4:
      return ExportKind::kApdl;
    default:
      return ExportKind::kTurboGrid;
  }
}

CommandError PassIncompleteError() {
  return CommandError(
      {"Построение профилей не было завершено", "The profiles were not built completely"});
}

void PrepareExportPass(WindowState& state) {
  state.selector.selected = 0;
  if (!state.reverse_engineering.checked) SwitchGlobalSystemOn(state);
}

bool ExportProfilesWithPass(WindowState& state, Reporter& reporter, const DrawPass& draw_pass,
                            ReverseSectionsCache* reverse_cache) {
  const ExportKind kind = ExportKindFor(state.save_filter_index, state.reverse_engineering.checked);
  PrepareExportPass(state);
  return RunCommand(reporter,
                    [&] { return RunExport(state, reporter, draw_pass, kind, reverse_cache); });
}

}  // namespace strevo
