/*
 * Stores each column as one string holding its cells back to back plus a list of end offsets, so
 * row r spans from ends[r - 1] (or 0) to ends[r]. Every change takes a fresh value from a
 * process-wide counter as the revision, and a moved-from table gets a new one too, so it never
 * keeps the revision its contents took with them. Equality compares cell text up to each column's
 * last nonempty row, ignoring revisions and trailing empty cells.
 */
#include "table/profile_table.h"

#include <stdexcept>
#include <utility>

namespace strevo {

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

std::string_view ProfileTable::CellView(int col, int row) const {
  // Cells outside the stored rows or columns read as empty views rather than failing.
  if (col < 0 || row < 0 || col >= ColumnCount()) return {};
  const Column& column = columns_[static_cast<size_t>(col)];
  const auto r = static_cast<size_t>(row);
  if (r >= column.ends.size()) return {};
  const size_t start = r == 0 ? 0 : column.ends[r - 1];
  return std::string_view(column.text).substr(start, column.ends[r] - start);
}

void ProfileTable::SetCell(int col, int row, std::string_view text) {
  if (col < 0 || row < 0 || col >= ColumnCount()) {
    throw std::out_of_range("cell (" + std::to_string(col) + ", " + std::to_string(row) +
                            ") lies outside the table");
  }
  revision_ = NewRevision();
  Column& column = columns_[static_cast<size_t>(col)];
  const auto r = static_cast<size_t>(row);
  if (r >= column.ends.size()) {
    if (text.empty()) return;
    if (column.text.size() + text.size() > UINT32_MAX) throw std::length_error("column too long");
    // Rows up to this one are empty: they end where the text ends.
    column.ends.resize(r, static_cast<std::uint32_t>(column.text.size()));
    column.text.append(text);
    column.ends.push_back(static_cast<std::uint32_t>(column.text.size()));
    return;
  }
  const size_t start = r == 0 ? 0 : column.ends[r - 1];
  const size_t length = column.ends[r] - start;
  if (text.size() != length) {
    if (column.text.size() - length + text.size() > UINT32_MAX) {
      throw std::length_error("column too long");
    }
    // A shorter text makes the difference negative; wrapping modulo 2^32 still subtracts it from
    // each later end: "abc" to "a" adds 2^32 - 2, that is -2.
    const auto delta = static_cast<std::uint32_t>(text.size() - length);  // modulo 2^32
    for (size_t later = r; later < column.ends.size(); ++later) column.ends[later] += delta;
  }
  column.text.replace(start, length, text);
}

void ProfileTable::ClearColumn(int col) {
  if (col >= 0 && col < ColumnCount()) {
    revision_ = NewRevision();
    columns_[static_cast<size_t>(col)] = Column();
  }
}

int ProfileTable::RowExtent(int col) const {
  if (col < 0 || col >= ColumnCount()) return 0;
  int extent = static_cast<int>(columns_[static_cast<size_t>(col)].ends.size());
  while (extent > 0 && IsEmpty(col, extent - 1)) --extent;
  return extent;
}

bool ProfileTable::operator==(const ProfileTable& other) const {
  if (ColumnCount() != other.ColumnCount()) return false;
  for (int col = 0; col < ColumnCount(); ++col) {
    const int extent = RowExtent(col);
    if (extent != other.RowExtent(col)) return false;
    for (int row = 0; row < extent; ++row) {
      if (CellView(col, row) != other.CellView(col, row)) return false;
    }
  }
  return true;
}

void ProfileSelector::SetUp(int profile_count) {
  // The item list is kAll followed by "1" up to the profile count, and the selection returns to
  // kAll.
  items.assign(1, kAll);
  for (int i = 1; i <= profile_count; ++i) items.push_back(std::to_string(i));
  selected = 0;
}

}  // namespace strevo
