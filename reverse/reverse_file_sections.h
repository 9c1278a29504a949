#pragma once

#include <optional>
#include <string>

#include "geometry/profile_outline.h"
#include "reverse/reverse_computation.h"
#include "reverse/reverse_parameters.h"
#include "table/reporter.h"
#include "table/window_state.h"

namespace strevo {

// The text of the reverse-engineering file, profile by profile as the draw
// pass hands the outlines over: the parameters of every profile computed by
// the method the window's options choose, the header before the first
// profile's section. No file is touched here; a sink writes the text.
class ReverseFileSections {
 public:
  ReverseFileSections(WindowState& state, Reporter& reporter)
      : state_(state), reporter_(reporter) {}

  // Starts the file of profiles first .. last: reads the options and forgets
  // the previous pass. The header needs the first profile's height, so it
  // comes with the first section; nothing is appended here.
  void AppendOpening(std::string& out, int first_profile, int last_profile);

  // Computes the profile's parameters and appends its section (after the
  // header at the first profile). Throws CommandError naming the profile when
  // it cannot be computed; nothing is appended then. Iteration limits are
  // reported and the section is still written.
  void AppendSection(std::string& out, const ProfileOutline& outline);

  // Computes the profile's parameters alone, for a pass that writes no file.
  const ReverseParameters& Compute(const ProfileOutline& outline);

  // The parameters of the last profile computed in this pass, for the drawing.
  const std::optional<ReverseParameters>& LastParameters() const { return last_; }

 private:
  ReverseOptions ReadOptions(int profile);
  void AppendHeader(std::string& out, const ProfileOutline& first);

  WindowState& state_;
  Reporter& reporter_;
  bool spline_ = true;
  int first_ = 1, last_profile_ = 0;
  bool header_written_ = false;
  TRealPoint intersection_;  // of the honest method, kept through the pass
  std::optional<ReverseParameters> last_;
};

}  // namespace strevo
