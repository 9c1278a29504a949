/*
 * A table view over ProfileTableModel whose line-edit cell editors carry the numeric key filter.
 * Enter, pressed inside or outside an editor, moves to the cell that EnterTarget picks from the
 * current table column and row. A printable key that the filter would discard is dropped before it
 * can open an editor, so a cell never starts editing on a rejected character.
 */
#include "ui/profile_grid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

#include "table/key_filter.h"
#include "ui/numeric_key_filter.h"
#include "ui/profile_table_model.h"

namespace strevo {

namespace {

// Cell editors with the key filter on them.
class FilteredCellDelegate : public QStyledItemDelegate {
 public:
  FilteredCellDelegate(NumericKeyFilter* filter, QObject* parent)
      : QStyledItemDelegate(parent), filter_(filter) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // Only QLineEdit editors get the filter; other editor types are returned without it.
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) edit->installEventFilter(filter_);
    return editor;
  }

 private:
  NumericKeyFilter* filter_;
};

bool IsEnter(const QKeyEvent* event) {
  return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

}  // namespace

ProfileGrid::ProfileGrid(WindowState& state, ProfileTableModel* model, QWidget* parent)
    : QTableView(parent),
      state_(state),
      model_(model),
      key_filter_(new NumericKeyFilter(state.decimal_separator, this)) {
  setModel(model);
  setItemDelegate(new FilteredCellDelegate(key_filter_, this));
  // AnyKeyPressed lets any printable key open an editor, which is why keyPressEvent checks the key
  // against the filter first.
  setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                  QAbstractItemView::EditKeyPressed);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setShowGrid(true);
  setWordWrap(false);
  horizontalHeader()->setDefaultSectionSize(64);
  horizontalHeader()->setHighlightSections(false);
  verticalHeader()->setDefaultSectionSize(20);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setMinimumWidth(64);
  verticalHeader()->setHighlightSections(false);
}

int ProfileGrid::CurrentTableColumn() const {
  // With no current cell, table column and row 1 are used, so Enter then starts from that cell.
  return currentIndex().isValid() ? ProfileTableModel::TableColumn(currentIndex()) : 1;
}

int ProfileGrid::CurrentTableRow() const {
  return currentIndex().isValid() ? ProfileTableModel::TableRow(currentIndex()) : 1;
}

void ProfileGrid::SetCurrentCell(int col, int row) {
  setCurrentIndex(model_->IndexOfCell(col, row));
}

void ProfileGrid::MoveOnEnter() {
  const CellPosition next = EnterTarget({CurrentTableColumn(), CurrentTableRow()});
  // A target whose column is above columnCount is ignored, and the current cell stays where it is.
  if (next.col < model_->columnCount() + 1) SetCurrentCell(next.col, next.row);
}

void ProfileGrid::keyPressEvent(QKeyEvent* event) {
  if (IsEnter(event)) return MoveOnEnter();
  const QString text = event->text();
  const bool types =
      !text.isEmpty() && text[0] >= QChar(' ') && !(event->modifiers() & Qt::ControlModifier);
  // The check runs only outside an editor; inside one, the editor's own filter handles the key.
  if (types && state() != EditingState) {
    const QString cell = model_->data(currentIndex(), Qt::EditRole).toString();
    // The key is tested against the cell's edit text, the text the new editor would start with.
    if (key_filter_->Filtered(text, cell).isEmpty()) return;  // discarded: no edit starts
  }
  QTableView::keyPressEvent(event);
}

// The editor's Enter submits the cell and walks on, as Enter outside an editor does.
void ProfileGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  // Qt's delegate closes with SubmitModelCache on Enter or Return, so only Enter walks on; Tab,
  // Escape and loss of focus close as usual.
  if (hint != QAbstractItemDelegate::SubmitModelCache) return QTableView::closeEditor(editor, hint);
  // Closed with NoHint so the base class takes no step of its own for the hint, and MoveOnEnter
  // alone picks the next cell.
  QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
  MoveOnEnter();
}

}  // namespace strevo
