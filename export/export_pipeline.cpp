#include "export/export_pipeline.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "export/export_names.h"
#include "export/geomturbo_sections.h"
#include "export/intermediate_file_sink.h"
#include "export/intermediate_files.h"
#include "export/temp_folder.h"
#include "export/ug_point_files.h"
#include "table/command_error.h"
#include "formats/staged_file.h"
#include "reverse/reverse_file_sections.h"

namespace strevo {

namespace {

const Message kPassIncomplete{"Построение профилей не было завершено",
                              "The profiles were not built completely"};

// The reverse-engineering file's text, computed profile by profile in the pass.
class ReverseSectionsFormatter final : public ReverseFileFormatter {
 public:
  ReverseSectionsFormatter(WindowState& state, Reporter& reporter) : sections_(state, reporter) {}
  void AppendOpening(std::string& out, int first_profile, int last_profile) override {
    sections_.AppendOpening(out, first_profile, last_profile);
  }
  void AppendSection(std::string& out, const ProfileOutline& outline) override {
    sections_.AppendSection(out, outline);
  }

 private:
  ReverseFileSections sections_;
};

// Ticking "ГСК:" also enables the coordinate-system fields and the inversions.
void SwitchGlobalSystemOn(WindowState& state) {
  state.global_system.checked = true;
  for (EditField* field : {&state.gcs_angle, &state.gcs_x, &state.gcs_y, &state.gcs_z}) {
    field->enabled = true;
  }
  state.invert_x.enabled = true;
  state.invert_y.enabled = true;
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

void PlaceGeomTurbo(const std::string& folder, const std::string& target) {
  StagedFile file(target);
  file.Write(GeomTurboHeader());
  file.CopyFrom(IntermediatePath(folder, kSuctionSurfaceTemp));
  file.CopyFrom(IntermediatePath(folder, kPressureSurfaceTemp));
  file.Commit();
}

void PlaceOutput(ExportKind kind, const std::string& folder, const std::string& target) {
  switch (kind) {
    case ExportKind::kGeomTurbo:
      return PlaceGeomTurbo(folder, target);
    case ExportKind::kApdl:
      return PlaceFile(IntermediatePath(folder, kApdlTemp), target);
    case ExportKind::kReverse:
      return PlaceFile(IntermediatePath(folder, kReverseTemp), target);
    case ExportKind::kTurboGrid:
      return PlaceFile(IntermediatePath(folder, kTurboGridTemp), target);
  }
}

// An existing folder is reused.
void CreateUgFolder(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directory(path, ec);
  std::error_code ignored;
  if (std::filesystem::is_directory(path, ignored)) return;
  const std::string why = ec ? ec.message() : std::strerror(EEXIST);
  throw CommandError({"Не удалось создать папку \"" + path + "\": " + why,
                      "Cannot create folder \"" + path + "\": " + why});
}

void PlaceUgPointFiles(const std::string& folder, const std::string& ug_folder,
                       const std::vector<int>& profiles) {
  for (const int n : profiles) {
    for (const bool suction : {false, true}) {
      const std::string name = UgPointFileName(n, suction);
      PlaceFile(IntermediatePath(folder, name), IntermediatePath(ug_folder, name));
    }
  }
}

bool RunExport(WindowState& state, Reporter& reporter, const DrawPass& draw_pass, ExportKind kind) {
  // Without a folder of the program's own the command makes one for itself.
  std::optional<TempFolder> own_folder;
  if (state.temp_folder.empty()) {
    own_folder.emplace(TempFolder::Create());
    RemoveAtAbnormalExit(*own_folder);
  }
  const std::string folder = own_folder ? own_folder->Path() : state.temp_folder;

  // With reverse engineering on, every pass also writes the reverse-engineering file.
  std::optional<ReverseSectionsFormatter> reverse;
  if (state.reverse_engineering.checked) reverse.emplace(state, reporter);
  IntermediateFileSink sink(folder, FilesFor(kind, state), reverse ? &*reverse : nullptr);
  if (!draw_pass(state, reporter, {&sink})) return false;
  if (!sink.Completed()) throw CommandError(kPassIncomplete);

  const bool ug = state.ug_output.checked;
  const std::string ug_folder = UgPointFolder(state.save_file_name);
  if (ug) CreateUgFolder(ug_folder);
  PlaceOutput(kind, folder, state.save_file_name);
  if (ug) PlaceUgPointFiles(folder, ug_folder, sink.UgProfiles());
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

void PrepareExportPass(WindowState& state) {
  state.selector.selected = 0;
  if (!state.reverse_engineering.checked) SwitchGlobalSystemOn(state);
}

bool ExportProfilesWithPass(WindowState& state, Reporter& reporter, const DrawPass& draw_pass) {
  const ExportKind kind = ExportKindFor(state.save_filter_index, state.reverse_engineering.checked);
  PrepareExportPass(state);
  return RunCommand(reporter, [&] { return RunExport(state, reporter, draw_pass, kind); });
}

}  // namespace strevo
