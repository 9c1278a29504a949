/*
 * Rejects a profile unless each side's kept range lies inside its point vector and holds at least
 * three points. The error carries the kept count, or zero when the range is out of bounds.
 */
#include "reverse/mean_line_sides.h"

#include <algorithm>
#include <cstddef>

#include "reverse/reverse_messages.h"

namespace strevo {

void RequireMeanLineSides(const ProfileOutline& o) {
  const auto check = [&](int first, int last, size_t size, bool suction) {
    const bool inside = first >= 0 && last < static_cast<int>(size);
    if (!inside || last - first < 2) {
      // A reversed range would give a negative count: first 5 and last 3 report 0.
      throw ShortSideError(o.profile_number, suction, inside ? std::max(last - first + 1, 0) : 0);
    }
  };
  check(o.first_suction, o.last_suction, o.suction.size(), true);
  check(o.first_pressure, o.last_pressure, o.pressure.size(), false);
}

}  // namespace strevo
