/*
 * Produces the text of a profile's two UG point files, one line per point at the section height.
 * The suction file runs forward and the pressure file backward, either over the raw side points or
 * over the sides extended to the edge-arc middles.
 */
#include "export/ug_point_files.h"

#include <iterator>

#include "export/export_text.h"
#include "export/surface_runs.h"

namespace strevo {

namespace {

template <typename Iterator>
std::string PointLines(Iterator first, Iterator last, long double height) {
  std::string out;
  // A fixed estimate per point is reserved, so appending seldom reallocates.
  out.reserve(static_cast<size_t>(std::distance(first, last)) * 47);
  for (; first != last; ++first) AppendCurvePointLine(out, *first, height);
  return out;
}

}  // namespace

std::string UgPointFileName(int profile_number, bool suction) {
  std::string name;
  AppendInteger(name, profile_number);
  return name + (suction ? "_C.dat" : "_K.dat");
}

std::string UgSuctionPoints(const ProfileOutline& outline, bool with_edges) {
  if (!with_edges) {
    return PointLines(outline.suction.begin(), outline.suction.end(), outline.section_height);
  }
  const auto points = SuctionSurface(outline);
  return PointLines(points.begin(), points.end(), outline.section_height);
}

std::string UgPressurePoints(const ProfileOutline& outline, bool with_edges) {
  if (!with_edges) {
    return PointLines(outline.pressure.rbegin(), outline.pressure.rend(), outline.section_height);
  }
  const auto points = PressureSurface(outline);
  // PressureSurface runs leading edge first, so its reverse iterators give the trailing-to-leading
  // order of the pressure file.
  return PointLines(points.rbegin(), points.rend(), outline.section_height);
}

}  // namespace strevo
