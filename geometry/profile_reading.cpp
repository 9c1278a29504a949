/*
 * Reads one profile from the window's table into a ProfileOutline and picks which profiles a pass
 * covers. ReadProfile takes the profile's point cells per side from the layout and converts each
 * one through a CellReader. That reader throws ProfileReadError for the profile at the first cell
 * that is not a number. It then reads the section height and both edge circles from the profile's
 * parameter column.
 */
#include "geometry/profile_reading.h"

#include <optional>

#include "geometry/geometry_errors.h"
#include "table/cell_number.h"
#include "table/table_layout.h"

namespace strevo {

ProfileRange ProcessedRange(const ProfileSelector& selector) {
  // A positive selection is one profile; otherwise 1 .. ProfileCount(), which is empty when the
  // count is 0.
  if (selector.selected > 0) return {selector.selected, selector.selected};
  return {1, selector.ProfileCount()};
}

namespace {

class CellReader {
 public:
  CellReader(char separator, int profile) : separator_(separator), profile_(profile) {}

  long double operator()(std::string_view text) const {
    const std::optional<long double> value = CellToNumber(text, separator_);
    if (!value) throw ProfileReadError(profile_);
    return *value;
  }

 private:
  char separator_;
  int profile_;
};

void ReadSide(const std::vector<PointCells>& cells, const CellReader& read,
              std::vector<TRealPoint>& side, std::vector<int>& rows) {
  side.clear();
  side.reserve(cells.size());
  rows.clear();
  rows.reserve(cells.size());
  for (const PointCells& cell : cells) {
    side.push_back({read(cell.x), read(cell.y)});
    // The table row kFirstPointRow becomes 1, the next row 2, and so on.
    rows.push_back(cell.row - ProfileTable::kFirstPointRow + 1);
  }
}

}  // namespace

void ReadProfile(const WindowState& state, int profile, ProfileOutline& outline) {
  const ProfileTable& table = state.table;
  const TableLayout layout = state.Layout();
  const CellReader read(state.decimal_separator, profile);
  const ProfilePointCells cells =
      ProfilePoints(table, layout, state.suction_first.checked, profile);
  // ReadSide clears both vectors first, so a reused outline keeps nothing from an earlier profile.
  ReadSide(cells.suction, read, outline.suction, outline.suction_rows);
  ReadSide(cells.pressure, read, outline.pressure, outline.pressure_rows);

  const int column = ParameterColumn(layout, profile);
  const auto parameter = [&](ParameterRow row) { return read(table.CellView(column, row)); };
  // The kept ranges, closing points and arcs are not set here and keep whatever the outline held.
  outline.profile_number = profile;
  outline.section_height = parameter(kRowH);
  outline.leading_radius = parameter(kRowR);
  outline.leading_centre = {parameter(kRowXR), parameter(kRowYR)};
  outline.trailing_radius = parameter(kRowr);
  outline.trailing_centre = {parameter(kRowXr), parameter(kRowYr)};
}

}  // namespace strevo
