/*
 * Checks an outline for NaN or infinite values at two stages and throws the profile's arithmetic
 * fault with that stage named. The preparation check covers the points as read, the edge centres,
 * the radii and the height. The outline check covers the edge points, lead-ins and arcs built
 * later.
 */
#include "geometry/outline_check.h"

#include <cmath>

#include "geometry/geometry_errors.h"

namespace strevo {

namespace {

bool Finite(const TRealPoint& p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

template <typename Points>
bool AllFinite(const Points& points) {
  for (const TRealPoint& p : points) {
    if (!Finite(p)) return false;
  }
  return true;
}

// The section height is checked here because the transform adds z0 to it.
bool PreparationFinite(const ProfileOutline& o) {
  return AllFinite(o.suction) && AllFinite(o.pressure) && Finite(o.leading_centre) &&
         Finite(o.trailing_centre) && std::isfinite(o.leading_radius) &&
         std::isfinite(o.trailing_radius) && std::isfinite(o.section_height);
}

bool EdgesFinite(const ProfileOutline& o) {
  return Finite(o.le_suction) && Finite(o.le_pressure) && Finite(o.te_suction) &&
         Finite(o.te_pressure) && AllFinite(o.le_suction_lead) && AllFinite(o.le_pressure_lead) &&
         AllFinite(o.te_suction_lead) && AllFinite(o.te_pressure_lead) &&
         AllFinite(o.leading_arc) && AllFinite(o.trailing_arc);
}

}  // namespace

void RequireFinitePreparation(const ProfileOutline& outline) {
  // One non-finite coordinate anywhere rejects the whole profile.
  if (!PreparationFinite(outline)) {
    throw ArithmeticFaultError(outline.profile_number,
                               {"при подготовке профиля", "while preparing the profile"});
  }
}

void RequireFiniteOutline(const ProfileOutline& outline) {
  if (!EdgesFinite(outline)) {
    throw ArithmeticFaultError(outline.profile_number,
                               {"при построении кромок", "while building the edges"});
  }
}

}  // namespace strevo
