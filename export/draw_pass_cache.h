#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "export/spilled_outlines.h"
#include "geometry/draw_pass.h"
#include "table/reporter.h"
#include "table/window_state.h"

namespace strevo {

// Everything of the window state the draw pass reads: the table by its
// revision, the rest by value.
struct DrawPassInputs {
  std::uint64_t table_revision = 0;
  ProfileSelector selector;
  bool viro_layout = false, suction_first = false, global_system = false;
  bool invert_x = false, invert_y = false, improved_removal = false;
  std::string gcs_angle, gcs_x, gcs_y, gcs_z;
  char decimal_separator = ',';

  bool operator==(const DrawPassInputs&) const = default;
};

DrawPassInputs DrawPassInputsOf(const WindowState& state);

// The last completed draw pass with the inputs it was drawn from. A pass on the
// same inputs hands the kept outlines to its sinks instead of drawing again;
// any other pass draws, and is kept when it completes. The outlines' points
// are kept in a temporary file, not in memory.
class DrawPassCache {
 public:
  // DrawProfiles, served from the kept pass where the inputs match.
  bool Run(WindowState& state, Reporter& reporter, const std::vector<OutlineSink*>& sinks);
  // Whether the next Run on `state` would reuse the kept pass.
  bool Holds(const WindowState& state) const;
  void Clear();

 private:
  std::optional<DrawPassInputs> inputs_;
  int first_profile_ = 1, last_profile_ = 0;
  SpilledOutlines outlines_;
};

// The cache the export command draws through: one pass serves every export of
// a run while the table and the options stay as they were.
DrawPassCache& ExportDrawPassCache();

}  // namespace strevo
