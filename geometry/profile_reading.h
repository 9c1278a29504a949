#pragma once

#include "geometry/profile_outline.h"
#include "table/profile_table.h"
#include "table/window_state.h"

namespace strevo {

// Profiles first ... last of one pass (empty when last < first).
struct ProfileRange {
  int first = 1;
  int last = 0;
};

// "Все" (item 0) chooses every profile, item k profile k alone.
ProfileRange ProcessedRange(const ProfileSelector& selector);

// Reads profile k's points and parameters from the table in the window's
// layout: the sides as typed, the section height and both edge circles. Any
// cell that is not a number throws the profile's reading message.
void ReadProfile(const WindowState& state, int profile, ProfileOutline& outline);

}  // namespace strevo
