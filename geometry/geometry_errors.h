#pragma once

#include "table/command_error.h"

namespace strevo {

enum class ProfileSide { Suction, Pressure };
enum class ProfileEdge { Leading, Trailing };

// The failures that end a draw pass, each with its window text and console line(s).
CommandError GcsFieldError();
CommandError ProfileReadError(int profile);
CommandError TooFewPointsError(int profile, ProfileSide side, int count);
CommandError NoKeptPointError(int profile, ProfileSide side, ProfileEdge edge);
// `first` and `last` are the kept indices found, `count` the points of the side.
CommandError ShortKeptRangeError(int profile, ProfileSide side, int first, int last, int count);
CommandError ClosingPointHangError(int profile, int iterations);
// A division by zero, an overflow or an invalid operation in `stage` (both languages).
CommandError ArithmeticFaultError(int profile, const Message& stage);
// The drawing cannot scale a view to the profile, for `cause` (both languages).
CommandError DrawingScaleError(int profile, const Message& cause);

}  // namespace strevo
