#pragma once

#include "table/command_error.h"

namespace strevo {

// The profiles the section report cannot describe, each named in the message.
CommandError ZeroAreaError(int profile);
CommandError CoincidentEdgeCentresError(int profile);
// The two sides run against each other where they meet an edge circle.
CommandError OpposedSidesError(int profile);
CommandError UndefinedFigureError(int profile);

}  // namespace strevo
