#pragma once

#include <vector>

#include "export/export_pipeline.h"
#include "geometry/profile_outline.h"
#include "report/section_figures.h"
#include "table/reporter.h"
#include "table/window_state.h"

namespace strevo {

// Computes the report's figures of every profile the draw pass completes.
class SectionReportSink final : public OutlineSink {
 public:
  void BeginPass(int first_profile, int last_profile) override;
  void AddProfile(const ProfileOutline& outline) override;
  void EndPass(bool completed) override { completed_ = completed; }

  const std::vector<SectionFigures>& Rows() const { return rows_; }
  bool Completed() const { return completed_; }

 private:
  std::vector<SectionFigures> rows_;
  bool completed_ = false;
};

// Keeps the outlines of each pass, for the window's report of its last draw:
// drawing never fails because of the report, which is computed on demand.
class KeptOutlines final : public OutlineSink {
 public:
  void BeginPass(int, int) override { outlines_.clear(); }
  void AddProfile(const ProfileOutline& outline) override { outlines_.push_back(outline); }
  void EndPass(bool) override {}

  const std::vector<ProfileOutline>& Outlines() const { return outlines_; }

 private:
  std::vector<ProfileOutline> outlines_;
};

// The figures of the given outlines into `rows`. Returns false, reported, when
// there are none or a profile cannot be described; `rows` is then left empty.
bool ComputeSectionReport(const std::vector<ProfileOutline>& outlines, Reporter& reporter,
                          std::vector<SectionFigures>& rows);

// The section report (a save name with ".csv"): runs the export's pass over
// all profiles and writes one CSV row of figures per profile to the save
// dialog's file name. A failure is reported once and leaves an existing file
// untouched. Returns false when nothing was written.
bool ExportSectionReport(WindowState& state, Reporter& reporter);
bool ExportSectionReportWithPass(WindowState& state, Reporter& reporter, const DrawPass& draw_pass);

}  // namespace strevo
