#pragma once

#include <fstream>
#include <optional>
#include <string>

#include "geometry/profile_outline.h"
#include "reverse/reverse_file_sections.h"
#include "reverse/reverse_parameters.h"
#include "table/reporter.h"
#include "table/window_state.h"

namespace strevo {

// Name of the reverse-engineering file the draw pass writes in the temporary folder.
inline constexpr const char* kReverseFileName = "sr_tmp.tmp";

// Where the draw pass leaves the finished reverse-engineering file: the state's
// temporary folder (empty: the current directory) and "sr_tmp.tmp". The export
// moves it to the user's file.
std::string ReverseFilePath(const WindowState& state);

// The reverse engineering of the draw pass. While the option
// "реверс-инжиниринг" is on, every pass creates "sr_tmp.tmp", derives the
// parameters of every profile handed over, and writes the header at the first
// profile and one section per profile; the file is closed at the end of the
// pass, also when a failure ended it (with the sections completed so far).
// A zero denominator, a side too short or a share field that is no number ends
// the pass with a CommandError naming the profile; iteration limits are reported
// through the reporter and the pass goes on.
class ReverseEngineeringSink : public OutlineSink {
 public:
  ReverseEngineeringSink(WindowState& state, Reporter& reporter)
      : state_(state), sections_(state, reporter) {}

  void BeginPass(int first_profile, int last_profile) override;
  void AddProfile(const ProfileOutline& outline) override;
  void EndPass(bool completed) override;

  // The parameters of the last profile handed over in this pass, for the drawing.
  const std::optional<ReverseParameters>& LastParameters() const {
    return active_ ? sections_.LastParameters() : none_;
  }

 private:
  void Write(const std::string& text);

  WindowState& state_;
  ReverseFileSections sections_;
  bool active_ = false;
  std::string path_;
  std::ofstream file_;
  std::string buffer_;
  const std::optional<ReverseParameters> none_;
};

}  // namespace strevo
