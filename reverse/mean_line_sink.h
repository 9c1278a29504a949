#pragma once

#include <optional>

#include "geometry/mean_line_path.h"
#include "reverse/reverse_file_sections.h"
#include "table/reporter.h"
#include "table/window_state.h"

namespace strevo {

// The reverse engineering of a draw pass that writes no file: while the option
// "реверс-инжиниринг" is on it derives every profile's parameters (reporting
// iteration limits, failing as the file's sections do) and hands the mean line
// to the drawing, which comes after it among the pass's sinks.
class MeanLineSink : public OutlineSink, public MeanLineSource {
 public:
  MeanLineSink(WindowState& state, Reporter& reporter)
      : state_(state), sections_(state, reporter) {}

  void BeginPass(int first_profile, int last_profile) override;
  void AddProfile(const ProfileOutline& outline) override;
  void EndPass(bool) override {}

  const MeanLinePath* MeanLineOf(const ProfileOutline& outline) const override;

 private:
  WindowState& state_;
  ReverseFileSections sections_;
  bool active_ = false;
  int profile_ = 0;
  std::optional<MeanLinePath> path_;
};

// The mean line of computed parameters, where the draw pass holds the profile.
MeanLinePath MeanLinePathOf(const ReverseParameters& parameters);

}  // namespace strevo
