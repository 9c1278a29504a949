#pragma once

#include <functional>
#include <optional>
#include <string>

#include "formats/text_file.h"
#include "formats/text_stream.h"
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

// Parses a native file of version 1, 2 or 2.5 from its first line on, as a
// stream: the memory it takes grows with the table the file holds, not with
// the file's length. Throws CommandError naming the file and line when the
// file is unreadable; an unknown version is not parsed.
NativeFileContent ParseNativeFile(TextStream& stream, char separator);
// The same for a file already split into lines.
NativeFileContent ParseNativeFile(const TextFile& file, char separator);

// Replaces the window's table, selector, fields and boxes by the parsed content.
void ApplyNativeFile(WindowState& state, NativeFileContent content);

// The version 2.5 text of the window's table. Throws CommandError when a cell
// or a coordinate-system field holds no number.
std::string FormatNativeFile(const WindowState& state);
// The same text handed to `write` piece by piece, so that a large table is
// never held twice.
void WriteNativeFile(const WindowState& state, const std::function<void(std::string_view)>& write);

}  // namespace strevo
