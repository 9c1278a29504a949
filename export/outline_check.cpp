/*
 * Validates an outline before any writer uses it. It first checks that both kept index ranges lie
 * within their sides, then that every coordinate, height and offset is finite. The first failing
 * test throws a bilingual CommandError naming the profile.
 */
#include "export/outline_check.h"

#include <cmath>
#include <string>

#include "table/command_error.h"

namespace strevo {

namespace {

bool IsFinite(const TRealPoint& p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

template <typename Points>
bool AllFinite(const Points& points) {
  for (const TRealPoint& p : points) {
    if (!IsFinite(p)) return false;
  }
  return true;
}

// The range must be non-empty and inside the side: first 0, last 4 fits a side of 5 points but not
// one of 4. A negative first, or first after last, fails.
bool RangeFits(int first, int last, size_t size) {
  return first >= 0 && first <= last && static_cast<size_t>(last) < size;
}

bool EverythingFinite(const ProfileOutline& o) {
  const TRealPoint singles[] = {o.le_suction, o.le_pressure, o.te_suction, o.te_pressure};
  return std::isfinite(o.section_height) && std::isfinite(o.gcs_z_offset) && AllFinite(o.suction) &&
         AllFinite(o.pressure) && AllFinite(singles) && AllFinite(o.le_suction_lead) &&
         AllFinite(o.le_pressure_lead) && AllFinite(o.te_suction_lead) &&
         AllFinite(o.te_pressure_lead) && AllFinite(o.leading_arc) && AllFinite(o.trailing_arc);
}

}  // namespace

void CheckOutline(const ProfileOutline& o) {
  // The range test runs first, so an outline failing both tests is reported as out of range.
  const std::string number = std::to_string(o.profile_number);
  if (!RangeFits(o.first_suction, o.last_suction, o.suction.size()) ||
      !RangeFits(o.first_pressure, o.last_pressure, o.pressure.size())) {
    throw CommandError({"Профиль " + number + ": диапазон оставленных точек выходит за сторону",
                        "Profile " + number + ": the kept points lie outside the side"});
  }
  if (!EverythingFinite(o)) {
    throw CommandError(
        {"Профиль " + number + ": координата контура не является конечным числом",
         "Profile " + number + ": a coordinate of the outline is not a finite number"});
  }
}

}  // namespace strevo
