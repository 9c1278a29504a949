// The profile table with its two boxes on the title cells, the splitter and
// the drawing area.
#include <QCheckBox>
#include <QHeaderView>
#include <QSplitter>

#include "ui/drawing_area.h"
#include "ui/main_window.h"
#include "ui/profile_grid.h"
#include "ui/profile_table_model.h"

namespace strevo {

namespace {
constexpr int kTableWidth = 305;
constexpr int kTableMinimumWidth = 200;
}  // namespace

QWidget* TForm1::BuildTableAndViews() {
  TableModel = new ProfileTableModel(state_, this);
  StringGrid1 = new ProfileGrid(state_, TableModel);
  StringGrid1->setMinimumWidth(kTableMinimumWidth);
  Panel2 = new DrawingArea;
  Image1 = Panel2->Image1;
  Image2 = Panel2->Image2;
  Image3 = Panel2->Image3;

  Splitter1 = new QSplitter(Qt::Horizontal);
  Splitter1->setHandleWidth(3);
  Splitter1->setChildrenCollapsible(false);
  Splitter1->addWidget(StringGrid1);
  Splitter1->addWidget(Panel2);
  Splitter1->setStretchFactor(1, 1);
  Splitter1->setSizes({kTableWidth, 975 - kTableWidth});

  // The two boxes lie on the window over the table's title cells.
  CheckBox5 = new QCheckBox("RAVO", this);
  CheckBox1 = new QCheckBox(QString::fromUtf8("Yсп, Yк"), this);
  CheckBox1->setToolTip(QString::fromUtf8("Порядок следования столбцов"));
  for (QCheckBox* box : {CheckBox5, CheckBox1}) box->setAutoFillBackground(true);
  return Splitter1;
}

// Over the top-left title cell and over the column-0 cell of the title row.
void TForm1::PlaceTableBoxes() {
  const QHeaderView* rows = StringGrid1->verticalHeader();
  const QHeaderView* columns = StringGrid1->horizontalHeader();
  const QPoint origin =
      StringGrid1->mapTo(this, QPoint(StringGrid1->frameWidth(), StringGrid1->frameWidth()));
  const int title_width = rows->width();
  const int title_height = columns->height();
  CheckBox5->setGeometry(origin.x() + 1, origin.y() + 1, title_width - 2, title_height - 2);
  // Where row 8 lies while the grid is not scrolled, as the boxes lie on the window.
  const int row_height = rows->defaultSectionSize();
  const int row8_top = title_height + (ProfileTable::kTitleRow - 1) * row_height;
  CheckBox1->setGeometry(origin.x() + 1, origin.y() + row8_top + 1, title_width - 2,
                         row_height - 2);
  CheckBox5->raise();
  CheckBox1->raise();
}

}  // namespace strevo
