#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace strevo {

// The grid of text cells that holds every profile of the blade.
// Columns grow and shrink with the profile count; rows are kept at any index,
// although a window shows only rows 0 to 119. A column keeps its cells' texts
// one after another in one buffer, so that a table read from a large file
// takes about as much memory as the numbers' text: an empty cell costs one
// offset, a short number its characters and one offset.
class ProfileTable {
 public:
  static constexpr int kVisibleRows = 120;
  static constexpr int kFirstPointRow = 9;
  static constexpr int kTitleRow = 8;
  static constexpr const char* kFiller = "---";

  ProfileTable() : columns_(2), revision_(NewRevision()) {}
  ProfileTable(const ProfileTable&) = default;
  ProfileTable& operator=(const ProfileTable&) = default;
  // The emptied source gets a revision of its own.
  ProfileTable(ProfileTable&& other) noexcept;
  ProfileTable& operator=(ProfileTable&& other) noexcept;

  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  // Removing columns discards their cells; added columns start empty.
  void SetColumnCount(int count);

  // The text of a cell; empty outside the table.
  std::string Cell(int col, int row) const { return std::string(CellView(col, row)); }
  // The same without a copy, valid until the column changes.
  std::string_view CellView(int col, int row) const;
  bool IsEmpty(int col, int row) const { return CellView(col, row).empty(); }
  void SetCell(int col, int row, std::string_view text);
  void ClearColumn(int col);
  // One past the last row of the column that holds a non-empty cell.
  int RowExtent(int col) const;

  // Changes with every change of a cell or of the column count, and is never
  // shared by tables of different content (copies share it), so that a result
  // computed from the cells can be kept as long as the revision stays.
  std::uint64_t Revision() const { return revision_; }

  // Equal when every cell holds the same text (trailing empty cells do not count).
  bool operator==(const ProfileTable& other) const;

 private:
  struct Column {
    std::string text;                 // every cell's text, row after row
    std::vector<std::uint32_t> ends;  // where the text of row r ends in `text`
  };
  // A number no table has had yet in this process.
  static std::uint64_t NewRevision();

  std::vector<Column> columns_;
  std::uint64_t revision_;  // every mutating member renews it
};

// The drop-down list of profiles to draw: "Все", "1" ... "N".
struct ProfileSelector {
  static constexpr const char* kAll = "Все";

  std::vector<std::string> items{kAll};
  int selected = 0;

  int ProfileCount() const { return static_cast<int>(items.size()) - 1; }
  // Cleared, then "Все", "1" ... "N", with "Все" selected.
  void SetUp(int profile_count);

  bool operator==(const ProfileSelector&) const = default;
};

}  // namespace strevo
