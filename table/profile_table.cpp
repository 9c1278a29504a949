#include "table/profile_table.h"

#include <stdexcept>
#include <utility>

namespace strevo {

namespace {
const std::string kEmptyCell;
}

std::uint64_t ProfileTable::NewRevision() {
  static std::uint64_t last = 0;
  return ++last;
}

ProfileTable::ProfileTable(ProfileTable&& other) noexcept
    : columns_(std::move(other.columns_)), revision_(other.revision_) {
  other.columns_.clear();
  other.revision_ = NewRevision();
}

ProfileTable& ProfileTable::operator=(ProfileTable&& other) noexcept {
  if (this != &other) {
    columns_ = std::move(other.columns_);
    revision_ = other.revision_;
    other.columns_.clear();
    other.revision_ = NewRevision();
  }
  return *this;
}

void ProfileTable::SetColumnCount(int count) {
  if (count < 0) throw std::invalid_argument("negative column count");
  revision_ = NewRevision();
  columns_.resize(static_cast<size_t>(count));
}

const std::string& ProfileTable::Cell(int col, int row) const {
  if (col < 0 || row < 0 || col >= ColumnCount()) return kEmptyCell;
  const auto& column = columns_[static_cast<size_t>(col)];
  if (static_cast<size_t>(row) >= column.size()) return kEmptyCell;
  return column[static_cast<size_t>(row)];
}

void ProfileTable::SetCell(int col, int row, std::string_view text) {
  if (col < 0 || row < 0 || col >= ColumnCount()) {
    throw std::out_of_range("cell (" + std::to_string(col) + ", " + std::to_string(row) +
                            ") lies outside the table");
  }
  revision_ = NewRevision();
  auto& column = columns_[static_cast<size_t>(col)];
  if (static_cast<size_t>(row) >= column.size()) {
    if (text.empty()) return;
    column.resize(static_cast<size_t>(row) + 1);
  }
  column[static_cast<size_t>(row)].assign(text);
}

void ProfileTable::ClearColumn(int col) {
  if (col >= 0 && col < ColumnCount()) {
    revision_ = NewRevision();
    auto& column = columns_[static_cast<size_t>(col)];
    column.clear();
    column.shrink_to_fit();
  }
}

int ProfileTable::RowExtent(int col) const {
  if (col < 0 || col >= ColumnCount()) return 0;
  const auto& column = columns_[static_cast<size_t>(col)];
  int extent = static_cast<int>(column.size());
  while (extent > 0 && column[static_cast<size_t>(extent) - 1].empty()) --extent;
  return extent;
}

bool ProfileTable::operator==(const ProfileTable& other) const {
  if (ColumnCount() != other.ColumnCount()) return false;
  for (int col = 0; col < ColumnCount(); ++col) {
    const int extent = RowExtent(col);
    if (extent != other.RowExtent(col)) return false;
    for (int row = 0; row < extent; ++row) {
      if (Cell(col, row) != other.Cell(col, row)) return false;
    }
  }
  return true;
}

void ProfileSelector::SetUp(int profile_count) {
  items.assign(1, kAll);
  for (int i = 1; i <= profile_count; ++i) items.push_back(std::to_string(i));
  selected = 0;
}

}  // namespace strevo
