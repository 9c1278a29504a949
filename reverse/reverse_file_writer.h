#pragma once

#include <array>
#include <string>

#include "reverse/reverse_parameters.h"

namespace strevo {

// What the file's header part says besides the profiles.
struct ReverseFileHeader {
  bool spline = true;  // version 2.2; version 1 for the inscribed-circle chain
  int profile_count = 0;
  // Version 2.2 only.
  bool cubic = false;        // "^3": four spline points per variation block
  bool viro_layout = false;  // the keys of blocks 2 and 3 take a trailing blank
  // Heights of the first, the middle and the last profile of the range.
  std::array<long double, 3> section_heights{};
  bool gcs_on = false;
  long double gcs_angle_degrees = 0, gcs_x = 0, gcs_y = 0, gcs_z = 0;
  bool invert_x = false, invert_y = false;
};

// Append the header part, and one profile section, of the reverse-engineering
// file to `out` (CR LF line ends). The values must be finite.
void WriteReverseHeader(std::string& out, const ReverseFileHeader& header);
void WriteReverseProfile(std::string& out, const ReverseParameters& parameters);

}  // namespace strevo
