/*
 * Derives the names the export command proposes: the save dialog's file name from the opened file,
 * and the UG point folder from the chosen save name, both cut at the first dot.
 */
#include "export/export_names.h"

#include <filesystem>

namespace strevo {

namespace {

// The text before the first ".", or nothing when there is no ".".
std::string BeforeFirstDot(const std::string& text) {
  const auto dot = text.find('.');
  // For example, "blade.v2.txt" gives "blade", and "blade" gives an empty string.
  return dot == std::string::npos ? std::string() : text.substr(0, dot);
}

}  // namespace

void PrepareExportDialog(WindowState& state) {
  state.save_filter = kExportDialogFilter;
  state.save_file_name =
      BeforeFirstDot(std::filesystem::path(state.open_file_name).filename().string());
  if (state.reverse_engineering.checked) {
    state.save_file_name += "_rvs";
    // Filter index 3 is the reverse-engineering entry of kExportDialogFilter.
    state.save_filter_index = 3;
  }
}

std::string UgPointFolder(const std::string& save_file_name) {
  return BeforeFirstDot(save_file_name) + "_UG";
}

}  // namespace strevo
