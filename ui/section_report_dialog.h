#pragma once

#include <QDialog>
#include <vector>

#include "report/section_figures.h"

class QTableWidget;

namespace strevo {

// The section report of the last draw: a read-only table of the rows the core
// computed. The copy shortcut and the button put the selected cells (all of
// them when none is selected) on the clipboard as tab-separated lines, headed
// by their column names, ready to paste into a spreadsheet.
class SectionReportDialog : public QDialog {
  Q_OBJECT

 public:
  SectionReportDialog(QWidget* parent, const std::vector<SectionFigures>& rows);

  QTableWidget* Table() const { return table_; }
  void CopyCells();

 private:
  QTableWidget* table_;
};

}  // namespace strevo
