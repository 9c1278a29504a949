/*
 * Writes the values of a rebuilt profile into the table, each through Set, which rounds to five
 * decimals, rejects a non-finite result and formats with the profile's separator. The profile's
 * parameter column holds the height and edge rows. A contour point fills x and y in two
 * neighbouring columns at row k below the title, with the pressure pair two columns right of the
 * suction pair. Fault builds the error naming the file, the profile and its starting line.
 */
#include "reverse/rebuilt_profile.h"

#include <cmath>

#include "table/cell_number.h"
#include "table/table_layout.h"

namespace strevo {

CommandError RebuiltProfile::Fault(const std::string& en, const std::string& ru) const {
  const std::string name = FileNameOnly(path_);
  const std::string k = std::to_string(profile_), line = std::to_string(line_);
  return CommandError(
      {"Файл \"" + name + "\", " + k + "-й профиль (со строки " + line + "): " + ru,
       "File \"" + name + "\", profile number " + k + " (from line " + line + "): " + en});
}

void RebuiltProfile::Set(int col, int row, long double value) {
  // Rounded to 5 decimals, halves to even.
  const long double rounded = std::nearbyint(value * 100000) / 100000;
  // Catches a NaN input and any finite value whose product with 100000 overflows.
  if (!std::isfinite(rounded)) {
    throw Fault("a value is out of range (overflow)", "значение вне допустимого диапазона");
  }
  table_.SetCell(col, row, NumberToCell(rounded, separator_));
}

void RebuiltProfile::SetHeight(long double z) {
  Set(ParameterColumn(TableLayout::Viro, profile_), kRowH, z);
}

void RebuiltProfile::SetEdges(long double leading_radius, const TRealPoint& leading_centre,
                              long double trailing_radius, const TRealPoint& trailing_centre) {
  const int col = ParameterColumn(TableLayout::Viro, profile_);
  Set(col, kRowR, leading_radius);
  Set(col, kRowXR, leading_centre.x);
  Set(col, kRowYR, leading_centre.y);
  Set(col, kRowr, trailing_radius);
  Set(col, kRowXr, trailing_centre.x);
  Set(col, kRowYr, trailing_centre.y);
}

void RebuiltProfile::SetPoint(int col, int k, const TRealPoint& p) {
  const int row = ProfileTable::kTitleRow + k;
  Set(col, row, p.x);
  Set(col + 1, row, p.y);
  // Column 1 holds the point number, shared by the suction and pressure pairs of the row.
  table_.SetCell(1, row, std::to_string(k));
}

void RebuiltProfile::SetSuctionPoint(int k, const TRealPoint& p) {
  SetPoint(ParameterColumn(TableLayout::Viro, profile_), k, p);
}

void RebuiltProfile::SetPressurePoint(int k, const TRealPoint& p) {
  SetPoint(ParameterColumn(TableLayout::Viro, profile_) + 2, k, p);
}

}  // namespace strevo
