#pragma once

#include <optional>
#include <string>

#include "formats/text_file.h"
#include "table/profile_table.h"
#include "table/reporter.h"
#include "table/window_state.h"

namespace strevo {

// True when line 1 of a file names a reverse-engineering file version 1, 2, 2.1 or 2.2.
bool IsReverseFileHeader(const std::string& first_line);

// Everything a reverse-engineering file replaces in the window, built before
// anything is touched.
struct ReverseFileContent {
  int profile_count = 0;
  ProfileTable table;  // VIRO layout
  // Versions 2.x: the coordinate-system fields as texts; 2.2 also the inversions.
  std::optional<std::string> gcs_angle, gcs_x, gcs_y, gcs_z;
  std::optional<bool> invert_x, invert_y;
};

// Parses a reverse-engineering file and rebuilds its profiles into a table in
// the VIRO layout, cells in the user's decimal separator. Throws CommandError
// naming the file and the 1-based line (and the profile, where one is read)
// when a line is missing or unreadable or a profile cannot be rebuilt.
ReverseFileContent ReadReverseFile(const TextFile& file, char separator);

// Replaces the window's table, selector and coordinate-system fields by the
// content; leaves the option "реверс-инжиниринг" off and the VIRO layout on.
void ApplyReverseFile(WindowState& state, ReverseFileContent content);

// The open command's part for reverse-engineering files: reads, applies and
// sets the caption, or reports why not and leaves the window as it was.
bool OpenReverseEngineeringFile(WindowState& state, const TextFile& file, Reporter& reporter);

}  // namespace strevo
