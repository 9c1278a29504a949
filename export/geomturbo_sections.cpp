/*
 * Builds the text of a geomTurbo file: a fixed header, then, for each surface, an opening with the
 * section count followed by one section per profile. Each section is a numbered heading, the XYZ
 * marker, the point count and one line per point, all ending in CR LF. The points come from
 * SuctionSurface or PressureSurface of the outline.
 */
#include "export/geomturbo_sections.h"

#include <vector>

#include "export/export_text.h"
#include "export/surface_runs.h"

namespace strevo {

namespace {

// Z, the mirrored in-plane Y and the in-plane X: the axes the mesher expects.
void AppendSectionPoint(std::string& out, const TRealPoint& p, long double z) {
  // The section height goes first, then the in-plane Y negated, then X, each with six decimals;
  // for p = (10, 2) at height 5 the values written are 5, -2 and 10.
  AppendFixed(out, z, 6, 6);
  AppendFixed(out, -p.y, 16, 6);
  AppendFixed(out, p.x, 18, 6);
  out += kLineEnd;
}

void AppendSection(std::string& out, const ProfileOutline& outline,
                   const std::vector<TRealPoint>& points) {
  out += "#          section";
  AppendInteger(out, outline.profile_number, 23);
  out += kLineEnd;
  AppendLine(out, "XYZ");
  // The count is taken from the same point list the loop writes, so it always matches the number
  // of point lines that follow.
  AppendInteger(out, static_cast<long long>(points.size()), 12);
  out += kLineEnd;
  for (const TRealPoint& p : points) AppendSectionPoint(out, p, outline.section_height);
}

}  // namespace

std::string GeomTurboHeader() {
  std::string out;
  AppendLine(out, "GEOMETRY   TURBO          VERSION                   5");
  AppendLine(out, "blade_expansion_factor_hub\t\t0.01");
  AppendLine(out, "blade_expansion_factor_shroud\t\t0.01");
  AppendLine(out, "intersectio             10");
  AppendLine(out, "intersectio              1");
  AppendLine(out, "data_reduct              0");
  AppendLine(out, "data_reduct       1.00E-06");
  AppendLine(out, "data_reduct             90");
  AppendLine(out,
             "control_poi              0             -1          -1          -1      -1      -1"
             "      -1");
  AppendLine(out, "units\t\t                  1");
  AppendLine(out, "number_of_b              1");
  return out;
}

void AppendSurfaceOpening(std::string& out, std::string_view surface, int section_count) {
  AppendLine(out, surface);
  AppendLine(out, "SECTIONAL");
  AppendInteger(out, section_count, 11);
  out += kLineEnd;
}

void AppendSuctionSection(std::string& out, const ProfileOutline& outline) {
  AppendSection(out, outline, SuctionSurface(outline));
}

void AppendPressureSection(std::string& out, const ProfileOutline& outline) {
  AppendSection(out, outline, PressureSurface(outline));
}

}  // namespace strevo
