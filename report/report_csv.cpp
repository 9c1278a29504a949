/*
 * Turns computed section figures into CSV text: a header of column names, then one row per profile
 * in the same column order. SectionReportCells writes the profile number, nineteen reals through
 * ReportNumber and three counts, 23 cells in all, matching the 23 names of SectionReportColumns.
 * FormatSectionReport joins each list with AppendLine. The names and the cell order are kept in
 * step only by hand, so a new column must be added at the same position in both.
 */
#include "report/report_csv.h"

#include <charconv>

namespace strevo {

const std::vector<std::string>& SectionReportColumns() {
  // A function-local static, built once on the first call and then shared by reference, so callers
  // never copy the list.
  static const std::vector<std::string> columns = {"profile",
                                                   "h_mm",
                                                   "chord_mm",
                                                   "stagger_deg",
                                                   "inlet_angle_deg",
                                                   "outlet_angle_deg",
                                                   "camber_deg",
                                                   "max_thickness_mm",
                                                   "max_thickness_position",
                                                   "le_radius_mm",
                                                   "te_radius_mm",
                                                   "area_mm2",
                                                   "centroid_x_mm",
                                                   "centroid_y_mm",
                                                   "ixx_mm4",
                                                   "iyy_mm4",
                                                   "ixy_mm4",
                                                   "principal_angle_deg",
                                                   "perimeter_mm",
                                                   "closure_kink_deg",
                                                   "wrong_curvature_points",
                                                   "kept_suction",
                                                   "kept_pressure"};
  return columns;
}

std::string ReportNumber(long double value) {
  // A negative zero reads as a sign error; write it as 0.
  if (value == 0) value = 0;
  // 64 characters are ample for 12 significant digits with sign, decimal point and exponent.
  char text[64];
  // The general format picks fixed or scientific notation, whichever is shorter, and drops
  // trailing zeros, e.g. 0.1 gives "0.1" and 1e20 gives "1e+20"; to_chars ignores the locale.
  const auto result =
      std::to_chars(text, text + sizeof text, value, std::chars_format::general, 12);
  return std::string(text, result.ptr);
}

std::vector<std::string> SectionReportCells(const SectionFigures& f) {
  // The profile number is an int, written without a decimal point.
  std::vector<std::string> cells = {std::to_string(f.profile)};
  for (const long double v :
       {f.h, f.chord, f.stagger, f.inlet_angle, f.outlet_angle, f.camber, f.max_thickness,
        f.max_thickness_position, f.le_radius, f.te_radius, f.area, f.centroid.x, f.centroid.y,
        f.ixx, f.iyy, f.ixy, f.principal_angle, f.perimeter, f.closure_kink}) {
    cells.push_back(ReportNumber(v));
  }
  // The counts are ints and come last, as in the header.
  for (const int n : {f.wrong_curvature_points, f.kept_suction, f.kept_pressure}) {
    cells.push_back(std::to_string(n));
  }
  return cells;
}

namespace {

// Writes the cells raw, without quoting; the numeric cells built here never contain a comma or a
// line break.
void AppendLine(std::string& out, const std::vector<std::string>& cells) {
  for (std::size_t k = 0; k < cells.size(); ++k) {
    if (k > 0) out += ',';
    out += cells[k];
  }
  out += '\n';
}

}  // namespace

std::string FormatSectionReport(const std::vector<SectionFigures>& rows) {
  std::string out;
  // The header always comes first, so an empty rows list still yields a one-line report.
  AppendLine(out, SectionReportColumns());
  for (const SectionFigures& f : rows) AppendLine(out, SectionReportCells(f));
  return out;
}

}  // namespace strevo
