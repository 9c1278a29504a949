#pragma once

#include <string>

#include "table/command_error.h"
#include "table/reporter.h"

namespace strevo {

// An inscribed-circle iteration that ran past its limit at a station (the
// suction-side index; one before and one after the kept range for the lead-in points).
Message HonestIterationMessage(int station);
// A projection iteration that ran past its limit at side point `index`.
Message SplineIterationMessage(int index, bool suction_side);

// Failures that end the draw pass at profile `profile`.
// A zero denominator or a value out of range in `stage` (both languages).
CommandError ReverseFaultError(int profile, const Message& stage);
// A side whose kept range is too short for the local segments of the mean line.
CommandError ShortSideError(int profile, bool suction_side, int kept_points);
// The share field "Edit5" holding no number.
CommandError ShareFieldError(int profile, const std::string& text);

}  // namespace strevo
