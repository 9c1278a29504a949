/*
 * Forwards both formatter calls straight to a ReverseFileSections built on the window state and
 * reporter, so every pass computes each section anew without any caching.
 */
#pragma once

#include <string>

#include "export/intermediate_file_sink.h"
#include "reverse/reverse_file_sections.h"

namespace strevo {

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

}  // namespace strevo
