#pragma once

#include <string>
#include <vector>

#include "formats/text_file.h"
#include "table/reporter.h"
#include "table/window_state.h"

namespace strevo {

// A parameter cell a UG session file overwrites.
struct UgCellValue {
  int column;
  int row;
  std::string text;
};

// The edge radii and centres a UG session file brings, parsed before the table changes.
struct UgSessionContent {
  std::vector<UgCellValue> cells;  // in file order, last profile first
  // The file had more entries than the table has profiles: reading stopped
  // there and `cells` holds what came before.
  bool overflow = false;
};

// Line 1 of a UG session file has its first "r2" at the 6th character.
bool IsUgSessionHeader(const std::string& first_line);

// Cuts the radius lines and the centre line pairs of a file whose header was
// checked, for a table of `column_count` columns in `layout`. Values are stored
// with `separator`. Throws CommandError naming the file and line when a value
// is no number or the line with "y1" that ends the radius lines is missing.
UgSessionContent ParseUgSessionFile(const TextFile& file, int column_count, TableLayout layout,
                                    char separator);

// The UG session command: reads the file named in the open dialog into the
// edge cells of the profiles in the table. Returns false, with the reason
// reported, when nothing was read (the window is then as it was) and also when
// the file held more entries than profiles: the values read before that stay
// in the table, with a warning not to save it.
bool ReadUgSessionFile(WindowState& state, Reporter& reporter);

}  // namespace strevo
