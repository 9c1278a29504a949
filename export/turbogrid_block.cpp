/*
 * Writes one profile's TurboGrid block: a title with the section height and that height less
 * gcs_z_offset, both to three decimals, then every outline point at the section height.
 */
#include "export/turbogrid_block.h"

#include "export/export_text.h"

namespace strevo {

void AppendTurboGridBlock(std::string& out, const ProfileOutline& outline) {
  const long double z = outline.section_height;
  out += "# Profile ";
  AppendInteger(out, outline.profile_number);
  out += " at ";
  AppendFixed(out, z, 3, 3);
  out += " (";
  AppendFixed(out, z - outline.gcs_z_offset, 3, 3);
  AppendLine(out, ") mm");

  for (const TRealPoint& p : SuctionWalk(outline)) AppendCurvePointLine(out, p, z);
  for (const TRealPoint& p : outline.trailing_arc) AppendCurvePointLine(out, p, z);
  const auto pressure = PressureWalk(outline);
  // The pressure walk and the leading arc are written backward, so the outline continues from the
  // trailing edge round to where it began.
  for (auto p = pressure.rbegin(); p != pressure.rend(); ++p) AppendCurvePointLine(out, *p, z);
  const auto& leading = outline.leading_arc;
  for (auto p = leading.rbegin(); p != leading.rend(); ++p) AppendCurvePointLine(out, *p, z);
  out += kLineEnd;
}

}  // namespace strevo
