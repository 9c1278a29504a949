#pragma once

#include <optional>
#include <string>

#include "formats/text_file.h"
#include "table/window_state.h"

namespace strevo {

enum class NativeFileKind { Native, Reverse, Unknown };

// What line 1 of a file says it is.
NativeFileKind DetectNativeFileKind(const std::string& first_line);

// Everything a native file replaces in the window, parsed before anything is touched.
struct NativeFileContent {
  std::optional<bool> invert_x, invert_y;  // version 2.5 only
  bool viro_layout = false;
  std::optional<bool> suction_first;  // shared-X layout only
  int profile_count = 0;
  std::string gcs_angle, gcs_x, gcs_y, gcs_z;
  ProfileTable table;
};

// Parses a native file of version 1, 2 or 2.5. Throws CommandError naming the
// file and line when the file is unreadable; an unknown version is not parsed.
NativeFileContent ParseNativeFile(const TextFile& file, char separator);

// Replaces the window's table, selector, fields and boxes by the parsed content.
void ApplyNativeFile(WindowState& state, NativeFileContent content);

// The version 2.5 text of the window's table. Throws CommandError when a cell
// or a coordinate-system field holds no number.
std::string FormatNativeFile(const WindowState& state);

}  // namespace strevo
