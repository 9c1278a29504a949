/*
 * Reads the window's GCS fields into GcsParameters and applies them to an outline. The outline is
 * first mirrored as chosen, then turned about the origin, then shifted by x0, y0, and its section
 * height is raised by z0. Both transforms take the parameters that ReadGcsFields returns.
 */
#include "geometry/global_system.h"

#include <cmath>
#include <numbers>

#include "geometry/geometry_errors.h"
#include "table/cell_number.h"

namespace strevo {

GcsParameters ReadGcsFields(const WindowState& state) {
  const char separator = state.decimal_separator;
  const auto angle = CellToNumber(state.gcs_angle.text, separator);
  const auto x0 = CellToNumber(state.gcs_x.text, separator);
  const auto y0 = CellToNumber(state.gcs_y.text, separator);
  const auto z0 = CellToNumber(state.gcs_z.text, separator);
  // All four fields must parse even while the checkbox is off, so a bad field ends the pass either
  // way.
  if (!angle || !x0 || !y0 || !z0) throw GcsFieldError();
  GcsParameters gcs;
  gcs.on = state.global_system.checked;
  // Degrees to radians: 90 gives pi/2.
  gcs.angle = *angle / 180 * std::numbers::pi_v<long double>;
  gcs.x0 = *x0;
  gcs.y0 = *y0;
  gcs.z0 = *z0;
  return gcs;
}

namespace {

void TurnAndShift(TRealPoint& p, long double c, long double s, const GcsParameters& gcs) {
  // Turns counterclockwise, then shifts; with an angle of 90 and origin (1, 0), the point (1, 0)
  // becomes (0, 1) and then (1, 1).
  p = {p.x * c - p.y * s + gcs.x0, p.x * s + p.y * c + gcs.y0};
}

template <typename Change>
void ForEachPoint(ProfileOutline& outline, Change change) {
  for (TRealPoint& p : outline.suction) change(p);
  for (TRealPoint& p : outline.pressure) change(p);
  change(outline.leading_centre);
  change(outline.trailing_centre);
}

}  // namespace

void RotateTranslatePoint(TRealPoint& p, const GcsParameters& gcs) {
  TurnAndShift(p, std::cos(gcs.angle), std::sin(gcs.angle), gcs);
}

void TransformToGlobalSystem(ProfileOutline& outline, const GcsParameters& gcs, bool invert_x,
                             bool invert_y) {
  if (!gcs.on) return;
  // invert_x negates y and invert_y negates x, and both happen before the turn.
  if (invert_x) ForEachPoint(outline, [](TRealPoint& p) { p.y = -p.y; });
  if (invert_y) ForEachPoint(outline, [](TRealPoint& p) { p.x = -p.x; });
  // The sine and cosine once per profile, not once per point.
  const long double c = std::cos(gcs.angle), s = std::sin(gcs.angle);
  ForEachPoint(outline, [&](TRealPoint& p) { TurnAndShift(p, c, s, gcs); });
  // Only z0 moves the height, and the radii stay as they are because turning keeps lengths.
  outline.section_height += gcs.z0;
}

}  // namespace strevo
