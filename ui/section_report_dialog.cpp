/*
 * Fills a non-editable table widget with one row per SectionFigures, naming the columns by
 * SectionReportColumns and the cells by SectionReportCells. Close and copy buttons sit under it.
 * CopyCells reads the text back from the widget's items, so the clipboard holds exactly what the
 * table shows.
 */
#include "ui/section_report_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include "report/report_csv.h"

namespace strevo {

SectionReportDialog::SectionReportDialog(QWidget* parent, const std::vector<SectionFigures>& rows)
    : QDialog(parent) {
  setWindowTitle(QString::fromUtf8("Отчёт по сечениям"));
  const std::vector<std::string>& columns = SectionReportColumns();
  // The row and column counts are fixed here, and the fill loop below walks them.
  table_ = new QTableWidget(static_cast<int>(rows.size()), static_cast<int>(columns.size()), this);
  QStringList headers;
  for (const std::string& column : columns) headers << QString::fromStdString(column);
  table_->setHorizontalHeaderLabels(headers);
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::ContiguousSelection);
  for (int r = 0; r < table_->rowCount(); ++r) {
    // Each row's cells must hold at least as many entries as there are columns, since every index
    // up to columnCount - 1 is read.
    const std::vector<std::string> cells = SectionReportCells(rows[static_cast<std::size_t>(r)]);
    for (int c = 0; c < table_->columnCount(); ++c) {
      table_->setItem(
          r, c, new QTableWidgetItem(QString::fromStdString(cells[static_cast<std::size_t>(c)])));
    }
  }
  table_->resizeColumnsToContents();

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  QPushButton* copy =
      buttons->addButton(QString::fromUtf8("Копировать"), QDialogButtonBox::ActionRole);
  // The button and the copy shortcut both lead to CopyCells.
  connect(copy, &QPushButton::clicked, this, &SectionReportDialog::CopyCells);
  // Close has the reject role, so its click closes the dialog through reject.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(new QShortcut(QKeySequence::Copy, table_), &QShortcut::activated, this,
          &SectionReportDialog::CopyCells);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_);
  layout->addWidget(buttons);
  resize(900, 320);
}

void SectionReportDialog::CopyCells() {
  // Without a selection the whole table is copied; for an empty table bottom is -1 and only the
  // header line results.
  int top = 0, left = 0, bottom = table_->rowCount() - 1, right = table_->columnCount() - 1;
  const QList<QTableWidgetSelectionRange> ranges = table_->selectedRanges();
  // Only the first range is read; the contiguous selection mode allows a single block.
  if (!ranges.isEmpty()) {
    top = ranges.first().topRow();
    left = ranges.first().leftColumn();
    bottom = ranges.first().bottomRow();
    right = ranges.first().rightColumn();
  }
  QStringList lines;
  QStringList header;
  // The header line of the chosen columns comes first, then one tab-separated line per row.
  for (int c = left; c <= right; ++c) header << table_->horizontalHeaderItem(c)->text();
  lines << header.join('\t');
  for (int r = top; r <= bottom; ++r) {
    QStringList cells;
    for (int c = left; c <= right; ++c) cells << table_->item(r, c)->text();
    lines << cells.join('\t');
  }
  // The final newline ends the last row as well.
  QApplication::clipboard()->setText(lines.join('\n') + '\n');
}

}  // namespace strevo
