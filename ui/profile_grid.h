#pragma once

#include <QTableView>

#include "table/window_state.h"

namespace strevo {

class NumericKeyFilter;
class ProfileTableModel;

// The profile table's grid (StringGrid1): typing goes through the key filter,
// Enter walks the cells as the core says, read-only cells take no typing.
class ProfileGrid : public QTableView {
  Q_OBJECT

 public:
  ProfileGrid(WindowState& state, ProfileTableModel* model, QWidget* parent = nullptr);

  // The current cell as a table position (column and row from 0 = titles).
  int CurrentTableColumn() const;
  int CurrentTableRow() const;
  void SetCurrentCell(int col, int row);
  // Enter pressed on the current cell: the cursor moves on.
  void MoveOnEnter();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

 private:
  WindowState& state_;
  ProfileTableModel* model_;
  NumericKeyFilter* key_filter_;
};

}  // namespace strevo
