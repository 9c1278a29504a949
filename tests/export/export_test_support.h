#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "geometry/profile_outline.h"
#include "program_folder.h"
#include "recording_reporter.h"
#include "table/reporter.h"
#include "table/window_state.h"
#include "test_folder.h"

namespace strevo {

using test::ReadFile;

inline std::string Golden(const std::string& name) {
  return ReadFile(std::filesystem::path(STREVO_EXPORT_FIXTURES) / name);
}

// Names of the files in `folder`, sorted.
inline std::vector<std::string> FileNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

using test::RecordingReporter;

// Stands in for the draw pass: hands the outlines of the profiles the selector
// chooses to the sinks in order. A failure at profile `fail_at` is reported as
// the pass reports an unreadable profile, and ends the pass.
struct FakePass {
  std::vector<ProfileOutline> blade;
  int fail_at = 0;
  bool forget_end = false;  // a pass that returns without ending its sinks
  // What the pass saw.
  int runs = 0;
  int selected = -1;
  bool global_system = false;

  bool operator()(WindowState& state, Reporter& reporter, const std::vector<OutlineSink*>& sinks) {
    ++runs;
    selected = state.selector.selected;
    global_system = state.global_system.checked;
    const int first = selected == 0 ? 1 : selected;
    const int last = selected == 0 ? state.ProfileCount() : selected;
    for (OutlineSink* sink : sinks) sink->BeginPass(first, last);
    for (int k = first; k <= last; ++k) {
      if (k == fail_at) {
        reporter.Inform(Message::Same("Cannot read profile number " + std::to_string(k)));
        for (OutlineSink* sink : sinks) sink->EndPass(false);
        return false;
      }
      for (OutlineSink* sink : sinks) sink->AddProfile(blade[static_cast<size_t>(k - 1)]);
    }
    if (!forget_end) {
      for (OutlineSink* sink : sinks) sink->EndPass(true);
    }
    return true;
  }
};

}  // namespace strevo
