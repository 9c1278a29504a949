/*
 * Builds and reads the two grid layouts of the profile table. In shared X, column 1 holds the
 * common X values and profile i owns columns 2i and 2i + 1. In VIRO, profile i owns four columns
 * from 4i − 2: X and Y for the suction side, then X and Y for the pressure side. Rows 1 to 7 hold
 * parameters, row 8 holds titles and row 9 onward holds points. The set-up functions rewrite the
 * whole grid except column 0, and ProfilePoints and SavedRows read back whatever the set-up and
 * later edits left.
 */
#include "table/table_layout.h"

namespace strevo {

std::string ProfileTitle(int i) {
  return std::to_string(i) + "-й проф.";
}
std::string CountTitle(int n) {
  return "Всего: " + std::to_string(n);
}

namespace {

void ResizeAndClear(ProfileTable& table, int column_count) {
  table.SetColumnCount(column_count);
  // Column 0 holds the window's row titles and is never cleared. Every other column loses any text
  // left over from the previous layout.
  for (int col = 1; col < column_count; ++col) table.ClearColumn(col);
}

void WriteFillers(ProfileTable& table, int col) {
  for (int row = kRowH; row <= kRowYr; ++row) table.SetCell(col, row, ProfileTable::kFiller);
}

}  // namespace

int ParameterColumn(TableLayout layout, int profile) {
  // For example, profile 2 has its parameters in column 6 in VIRO and in column 4 in shared X.
  return layout == TableLayout::Viro ? 4 * profile - 2 : 2 * profile;
}

void WriteColumnOrderTitles(ProfileTable& table, int profile_count, bool suction_first) {
  for (int k = 1; k <= profile_count; ++k) {
    const std::string number = std::to_string(k) + " - ";
    // The box only swaps the row-8 titles of the two columns, for example "1 - Y_сп" over column 2
    // when suction comes first. The values stay where they are.
    table.SetCell(2 * k, ProfileTable::kTitleRow, number + (suction_first ? "Y_сп" : "Y_к"));
    table.SetCell(2 * k + 1, ProfileTable::kTitleRow, number + (suction_first ? "Y_к" : "Y_сп"));
  }
}

void SetUpSharedX(ProfileTable& table, int profile_count, bool suction_first) {
  ResizeAndClear(table, 2 * profile_count + 2);
  table.SetCell(1, 0, CountTitle(profile_count));
  table.SetCell(1, ProfileTable::kTitleRow, "X");
  WriteFillers(table, 1);
  for (int i = 1; i <= profile_count; ++i) {
    table.SetCell(2 * i, 0, ProfileTitle(i));
    WriteFillers(table, 2 * i + 1);
  }
  WriteColumnOrderTitles(table, profile_count, suction_first);
}

void SetUpViro(ProfileTable& table, int profile_count) {
  ResizeAndClear(table, 4 * profile_count + 2);
  table.SetCell(1, 0, CountTitle(profile_count));
  // Rows 1 to 7 are filled with fillers in every column. Only the parameter column of each
  // profile, 4i − 2, has parameters to replace them.
  for (int col = 1; col <= 4 * profile_count + 1; ++col) WriteFillers(table, col);
  table.SetCell(1, ProfileTable::kTitleRow, "N точки");
  static const char* const kTitles[] = {"X_сп", "Y_сп", "X_кор", "Y_кор"};
  for (int i = 1; i <= profile_count; ++i) {
    table.SetCell(4 * i - 2, 0, ProfileTitle(i));
    for (int k = 0; k < 4; ++k) table.SetCell(4 * i - 2 + k, ProfileTable::kTitleRow, kTitles[k]);
  }
}

void SetUpEmptySharedX(ProfileTable& table) {
  ResizeAndClear(table, 2);
  WriteFillers(table, 1);
  table.SetCell(1, ProfileTable::kTitleRow, "X");
}

ProfilePointCells ProfilePoints(const ProfileTable& table, TableLayout layout, bool suction_first,
                                int profile) {
  ProfilePointCells points;
  if (layout == TableLayout::SharedX) {
    auto& first = suction_first ? points.suction : points.pressure;
    auto& second = suction_first ? points.pressure : points.suction;
    const int first_col = 2 * profile;
    // The walk stops at the first empty X cell. Each side takes a point only where its own cell
    // holds text, so the two sides can have different point counts while sharing the X rows.
    for (int row = ProfileTable::kFirstPointRow; !table.IsEmpty(1, row); ++row) {
      const std::string_view x = table.CellView(1, row);
      if (!table.IsEmpty(first_col, row)) first.push_back({row, x, table.CellView(first_col, row)});
      if (!table.IsEmpty(first_col + 1, row)) {
        second.push_back({row, x, table.CellView(first_col + 1, row)});
      }
    }
    return points;
  }
  // In VIRO each side has its own X column and stops at its own first empty X cell. An empty Y
  // cell is kept as an empty view.
  const auto walk_side = [&](int x_col, std::vector<PointCells>& side) {
    for (int row = ProfileTable::kFirstPointRow; !table.IsEmpty(x_col, row); ++row) {
      side.push_back({row, table.CellView(x_col, row), table.CellView(x_col + 1, row)});
    }
  };
  walk_side(4 * profile - 2, points.suction);
  walk_side(4 * profile, points.pressure);
  return points;
}

std::vector<int> SavedRows(const ProfileTable& table) {
  std::vector<int> rows;
  for (int row = kRowH; row <= kRowYr && !table.IsEmpty(1, row); ++row) rows.push_back(row);
  // A gap in rows 1 to 7 ends the list there, and no point rows are saved. Row 8, the titles, is
  // never part of the list.
  if (rows.size() < 7) return rows;
  for (int row = ProfileTable::kFirstPointRow; !table.IsEmpty(1, row); ++row) rows.push_back(row);
  return rows;
}

}  // namespace strevo
