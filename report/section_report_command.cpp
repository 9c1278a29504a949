/*
 * Connects the section report to the program's commands. For the export, a draw pass feeds a
 * SectionReportSink that computes each profile's figures as it is drawn, and the CSV is written
 * only if the pass ends completed. For the window, figures are computed from outlines kept by an
 * earlier draw. Both run their work inside RunCommand, which hands a failure to the reporter, so a
 * profile's CommandError is not seen by the caller.
 */
#include "report/section_report_command.h"

#include <algorithm>

#include "formats/staged_file.h"
#include "geometry/draw_pass.h"
#include "report/report_csv.h"
#include "table/command_error.h"

namespace strevo {

void SectionReportSink::BeginPass(int first_profile, int last_profile) {
  // Clearing rows and the completion flag means a reused sink never carries rows or a completed
  // state over from an earlier pass; the reserve treats a reversed range as 0.
  rows_.clear();
  rows_.reserve(static_cast<std::size_t>(std::max(0, last_profile - first_profile + 1)));
  completed_ = false;
}

void SectionReportSink::AddProfile(const ProfileOutline& outline) {
  // A profile that cannot be described throws here, in the middle of the pass.
  rows_.push_back(ComputeSectionFigures(outline));
}

bool ComputeSectionReport(const std::vector<ProfileOutline>& outlines, Reporter& reporter,
                          std::vector<SectionFigures>& rows) {
  // Cleared first, so rows are empty on every false return.
  rows.clear();
  if (outlines.empty()) {
    reporter.Inform({"Нет отрисованных профилей: сначала отрисуйте профили.",
                     "No profiles drawn yet: draw the profiles first.", Severity::kInformation});
    return false;
  }
  return RunCommand(reporter, [&] {
    // Filled locally and moved in only at the end, so a throw part-way leaves rows empty.
    std::vector<SectionFigures> computed;
    for (const ProfileOutline& outline : outlines) {
      computed.push_back(ComputeSectionFigures(outline));
    }
    rows = std::move(computed);
    return true;
  });
}

bool ExportSectionReportWithPass(WindowState& state, Reporter& reporter,
                                 const DrawPass& draw_pass) {
  PrepareExportPass(state);
  return RunCommand(reporter, [&] {
    SectionReportSink sink;
    if (!draw_pass(state, reporter, {&sink})) return false;
    // A pass that returns true but ended incomplete still writes nothing.
    if (!sink.Completed()) throw PassIncompleteError();
    // Written only after every profile's row exists.
    WriteFileAtomically(state.save_file_name, FormatSectionReport(sink.Rows()));
    return true;
  });
}

bool ExportSectionReport(WindowState& state, Reporter& reporter) {
  // The ordinary draw pass; ExportSectionReportWithPass accepts any other.
  return ExportSectionReportWithPass(state, reporter, DrawProfiles);
}

}  // namespace strevo
