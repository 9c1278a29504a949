/*
 * Serves the profile table to Qt views without copying it. Each model index maps to the table cell
 * one column and one row further on, so table row 0 and column 0 become the header texts. Edits
 * are written straight into the window state's table.
 */
#include "ui/profile_table_model.h"

#include "table/key_filter.h"

namespace strevo {

namespace {

QString CellText(const ProfileTable& table, int col, int row) {
  return QString::fromStdString(table.Cell(col, row));
}

}  // namespace

int ProfileTableModel::rowCount(const QModelIndex& parent) const {
  // Table row 0 is the header, so the body shows kVisibleRows - 1 rows; a valid parent gets 0
  // because the table is flat.
  return parent.isValid() ? 0 : ProfileTable::kVisibleRows - 1;
}

int ProfileTableModel::columnCount(const QModelIndex& parent) const {
  // Column 0 of the table is the vertical header, so the model has one column fewer than the
  // table.
  return parent.isValid() ? 0 : state_.table.ColumnCount() - 1;
}

QVariant ProfileTableModel::data(const QModelIndex& index, int role) const {
  // Only the display and edit roles carry text; every other role gets an empty variant.
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  return CellText(state_.table, TableColumn(index), TableRow(index));
}

QVariant ProfileTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  // Horizontal section 0 is table column 1, whose title sits in row 0; vertical section 0 reads
  // column 0 of row 1.
  if (orientation == Qt::Horizontal) return CellText(state_.table, section + 1, 0);
  return CellText(state_.table, 0, section + 1);
}

Qt::ItemFlags ProfileTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  // Editability is asked of IsReadOnlyCell on each query, so it follows the state as it is now.
  if (!IsReadOnlyCell(state_, {TableColumn(index), TableRow(index)})) flags |= Qt::ItemIsEditable;
  return flags;
}

bool ProfileTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  // The text is stored as typed, with no parsing here.
  state_.table.SetCell(TableColumn(index), TableRow(index), value.toString().toStdString());
  emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
  return true;
}

void ProfileTableModel::Reload() {
  // An empty reset pair is enough, since every call reads the state afresh and nothing is cached.
  beginResetModel();
  endResetModel();
}

}  // namespace strevo
