#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "table/profile_table.h"

namespace strevo {

enum class TableLayout { SharedX, Viro };

// Rows 1 to 7 of a profile's parameter column.
enum ParameterRow { kRowH = 1, kRowR, kRowXR, kRowYR, kRowr, kRowXr, kRowYr };

// Title cells: "2-й проф." over a profile's first column, "Всего: 2" in cell (1, 0).
std::string ProfileTitle(int profile);
std::string CountTitle(int profile_count);

// Column that holds profile i's seven parameters (i from 1).
int ParameterColumn(TableLayout layout, int profile);

// Grid set up for N profiles: columns resized and cleared, titles and fillers written.
void SetUpSharedX(ProfileTable& table, int profile_count, bool suction_first);
void SetUpViro(ProfileTable& table, int profile_count);

// Row-8 titles of every shared-X profile by the column order ("Yсп, Yк").
void WriteColumnOrderTitles(ProfileTable& table, int profile_count, bool suction_first);

// The empty shared-X table of a window with no profiles.
void SetUpEmptySharedX(ProfileTable& table);

// One point of a side, as the texts of the cells that hold it (valid while
// the table does not change).
struct PointCells {
  int row;
  std::string_view x;
  std::string_view y;
};

struct ProfilePointCells {
  std::vector<PointCells> suction;
  std::vector<PointCells> pressure;
};

// The point lists of profile i in row order, by the rules of the layout.
ProfilePointCells ProfilePoints(const ProfileTable& table, TableLayout layout, bool suction_first,
                                int profile);

// Rows a native save writes: 1 to 7, then 9, 10, ... while column 1 is not empty.
std::vector<int> SavedRows(const ProfileTable& table);

}  // namespace strevo
