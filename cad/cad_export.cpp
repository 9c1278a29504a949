/*
 * Runs the draw pass with a sink that turns each profile outline into a closed section. It then
 * passes those sections as text to the CAD writer program and saves the bytes the program returns.
 * RunCadExport checks that the pass ran, completed and produced at least one section before it
 * starts the program, and writes the file only after all of these checks pass. ExportCadWithPass
 * prepares the pass and runs the export through RunCommand. ExportCad supplies DrawProfiles and
 * the path SiblingProgramPath gives for kCadProgram.
 */
#include "cad/cad_export.h"

#include <vector>

#include "cad/cad_description.h"
#include "cad/cad_section.h"
#include "formats/sibling_program.h"
#include "formats/staged_file.h"
#include "geometry/draw_pass.h"
#include "table/command_error.h"

namespace strevo {

namespace {

// Collects the closed section of every profile of the pass.
class CadSectionSink final : public OutlineSink {
 public:
  // Cleared at each pass start, so only the last pass's sections remain.
  void BeginPass(int, int) override { sections_.clear(); }
  void AddProfile(const ProfileOutline& outline) override {
    sections_.push_back(CadSectionOf(outline));
  }
  void EndPass(bool completed) override { completed_ = completed; }

  bool Completed() const { return completed_; }
  const std::vector<CadSection>& Sections() const { return sections_; }

 private:
  std::vector<CadSection> sections_;
  bool completed_ = false;
};

bool RunCadExport(WindowState& state, Reporter& reporter, CadFormat format,
                  const DrawPass& draw_pass, const std::string& program) {
  CadSectionSink sink;
  // A false result from the pass is returned as is, skipping the later checks.
  if (!draw_pass(state, reporter, {&sink})) return false;
  if (!sink.Completed()) throw PassIncompleteError();
  if (sink.Sections().empty()) {
    throw CommandError({"Нет профилей для записи", "There are no profiles to write"});
  }
  const std::string bytes = RunFilterProgram(
      program, {format == CadFormat::kStep ? "step" : "iges"}, CadDescription(sink.Sections()));
  // Empty output counts as failure, so an empty file is never saved.
  if (bytes.empty()) {
    throw CommandError({"Программа \"" + FileNameOnly(program) + "\" не записала файл",
                        "Program \"" + FileNameOnly(program) + "\" wrote no file"});
  }
  WriteFileAtomically(state.save_file_name, bytes);
  return true;
}

}  // namespace

bool ExportCadWithPass(WindowState& state, Reporter& reporter, CadFormat format,
                       const DrawPass& draw_pass, const std::string& program) {
  PrepareExportPass(state);
  return RunCommand(reporter,
                    [&] { return RunCadExport(state, reporter, format, draw_pass, program); });
}

bool ExportCad(WindowState& state, Reporter& reporter, CadFormat format) {
  return ExportCadWithPass(state, reporter, format, DrawProfiles, SiblingProgramPath(kCadProgram));
}

}  // namespace strevo
