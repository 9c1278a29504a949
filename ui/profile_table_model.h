#pragma once

#include <QAbstractTableModel>

#include "table/window_state.h"

namespace strevo {

// The profile table as the grid shows it, read in place from the window's
// state: the title row 0 and column 0 are the headers, the body is rows 1 to
// 119 and columns 1 onward. Rows beyond 119 stay in the table, unseen.
class ProfileTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit ProfileTableModel(WindowState& state, QObject* parent = nullptr)
      : QAbstractTableModel(parent), state_(state) {}

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  // After a command changed the table: the view reads it again.
  void Reload();

  // Table cell of a model index and back.
  static int TableColumn(const QModelIndex& index) { return index.column() + 1; }
  static int TableRow(const QModelIndex& index) { return index.row() + 1; }
  QModelIndex IndexOfCell(int col, int row) const { return index(row - 1, col - 1); }

 private:
  WindowState& state_;
};

}  // namespace strevo
