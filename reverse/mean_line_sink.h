#pragma once

#include <optional>

#include "geometry/mean_line_path.h"
#include "reverse/reverse_file_sections.h"
#include "table/reporter.h"
#include "table/window_state.h"

namespace strevo {

// The mean line of computed parameters, where the draw pass holds the profile.
MeanLinePath MeanLinePathOf(const ReverseParameters& parameters);

// The mean line of the profile that `sections` computed last, for the drawing,
// which comes after the computing sink among the pass's sinks. No sections: no
// mean line.
class SectionsMeanLine : public MeanLineSource {
 public:
  explicit SectionsMeanLine(const ReverseFileSections* sections) : sections_(sections) {}
  const MeanLinePath* MeanLineOf(const ProfileOutline& outline) override;

 private:
  const ReverseFileSections* sections_;
  std::optional<MeanLinePath> path_;
};

// The reverse engineering of a draw pass that writes no file: while the option
// "реверс-инжиниринг" is on it derives every profile's parameters (reporting
// iteration limits, failing as the file's sections do) and hands the mean line
// to the drawing.
class MeanLineSink : public OutlineSink, public MeanLineSource {
 public:
  MeanLineSink(WindowState& state, Reporter& reporter)
      : state_(state), sections_(state, reporter), mean_line_(&sections_) {}

  void BeginPass(int first_profile, int last_profile) override;
  void AddProfile(const ProfileOutline& outline) override;
  void EndPass(bool) override {}

  const MeanLinePath* MeanLineOf(const ProfileOutline& outline) override {
    return active_ ? mean_line_.MeanLineOf(outline) : nullptr;
  }

 private:
  WindowState& state_;
  ReverseFileSections sections_;
  SectionsMeanLine mean_line_;
  bool active_ = false;
};

}  // namespace strevo
