// Editing the table through the window: buttons, typing and Enter in the grid.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "tests/ui/window_test_support.h"
#include "ui/main_window.h"
#include "ui/profile_grid.h"
#include "ui/profile_table_model.h"

namespace strevo {
namespace {

// Each test runs once per separator from the instantiation below, ',' and '.', building the window
// with GetParam().
class TableEditingTest : public ::testing::TestWithParam<char> {
 protected:
  void SetUp() override {
    window_ = std::make_unique<TForm1>(std::string(), GetParam());
    window_->SetReporter(&reporter_);
    window_->show();
    window_->FormActivate();
    grid_ = window_->StringGrid1;
    // Focus on the grid makes key clicks start editing in its current cell.
    grid_->setFocus();
  }

  // Types `keys` into the cell, ending the edit with Enter.
  // Keys go to the cell's editor once typing has opened one, else to the grid.
  void Type(int col, int row, const QString& keys) {
    // SetCurrentCell takes table coordinates, column first.
    grid_->SetCurrentCell(col, row);
    for (const QChar key : keys) QTest::keyClick(Target(), key.toLatin1());
    // If the filter refused every key no editor opened, so no Return is sent and the cell keeps
    // its value.
    if (QWidget* editor = Target(); editor != grid_) QTest::keyClick(editor, Qt::Key_Return);
  }
  QWidget* Target() {
    for (QLineEdit* editor : grid_->findChildren<QLineEdit*>()) {
      if (editor->isVisible()) return editor;
    }
    return grid_;
  }
  // Reads the table in the window state, not the model, so the test checks what was stored.
  std::string Cell(int col, int row) { return window_->State().table.Cell(col, row); }

  ScriptedReporter reporter_;
  std::unique_ptr<TForm1> window_;
  ProfileGrid* grid_ = nullptr;
};

TEST_P(TableEditingTest, AddAndDeleteThroughTheButtons) {
  window_->Button3->click();
  EXPECT_EQ(window_->ComboBox1->count(), 3);
  // Model column 3 is table column 4, where the added second profile starts.
  EXPECT_EQ(window_->TableModel->headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(),
            QString::fromUtf8("2-й проф."));
  window_->State().table.SetCell(4, 9, "3");
  reporter_.answer = false;
  window_->Button4->click();
  EXPECT_EQ(window_->State().ProfileCount(), 2);
  reporter_.answer = true;
  window_->Button4->click();
  // The "no" answer kept two profiles and the "yes" answer removed one, leaving the combo box with
  // "Все" and one entry.
  EXPECT_EQ(window_->State().ProfileCount(), 1);
  EXPECT_EQ(window_->ComboBox1->count(), 2);
  window_->Button4->click();  // the first profile stays, and nobody is asked
  EXPECT_EQ(reporter_.questions.size(), 2u);
  window_->Button3->click();
  EXPECT_TRUE(Cell(4, 9).empty());
}

TEST_P(TableEditingTest, TypingPassesOnlyNumbersWithTheUsersSeparator) {
  const char separator = GetParam();
  const std::string expected = std::string("-1") + separator + "5";
  // "-1.5,a(" becomes "-1<sep>5": '.' turns into the separator, the later ',' is refused because
  // one is present, and 'a' and '(' are dropped.
  Type(2, 9, "-1.5,a(");
  EXPECT_EQ(Cell(2, 9), expected);
  Type(2, 10, "2,5.");
  EXPECT_EQ(Cell(2, 10), std::string("2") + separator + "5");
  // Typing into a filler or a title opens no editor, so the cells keep "---" and the title.
  Type(3, 2, "7");  // the filler of profile 1 takes nothing
  EXPECT_EQ(Cell(3, 2), "---");
  Type(2, 8, "7");  // nor does the title row
  EXPECT_EQ(Cell(2, 8), "1 - Y_сп");
  Type(2, 2, "7");
  EXPECT_EQ(Cell(2, 2), "7");
}

TEST_P(TableEditingTest, EnterWalksTheCells) {
  window_->Button3->click();
  // Pairs are table positions (column, row) before and after Enter. With two profiles, (4,7) skips
  // title row 8 to reach row 9.
  const std::pair<std::pair<int, int>, std::pair<int, int>> walks[] = {{{2, 9}, {3, 9}},
                                                                       {{3, 9}, {2, 10}},
                                                                       {{1, 9}, {1, 10}},
                                                                       {{3, 119}, {3, 119}},
                                                                       {{4, 7}, {4, 9}}};
  for (const auto& [from, to] : walks) {
    grid_->SetCurrentCell(from.first, from.second);
    QTest::keyClick(grid_, Qt::Key_Return);
    EXPECT_EQ(grid_->CurrentTableColumn(), to.first);
    EXPECT_EQ(grid_->CurrentTableRow(), to.second);
  }
  // Enter in the open editor first stores "4" and then moves the current cell, from column 2 to
  // column 3 of the same row.
  Type(2, 11, "4");  // Enter in the editor submits and walks on
  EXPECT_EQ(Cell(2, 11), "4");
  EXPECT_EQ(grid_->CurrentTableColumn(), 3);
  EXPECT_EQ(grid_->CurrentTableRow(), 11);
}

TEST_P(TableEditingTest, EditFieldsFilterTypingButNotPaste) {
  // CheckBox2 enables Edit1 so that it accepts keys.
  window_->CheckBox2->click();
  QLineEdit* angle = window_->Edit1;
  angle->clear();
  // "1x.2." keeps "1", turns the first '.' into the separator, drops 'x' and refuses the second
  // '.'; the state's angle text follows the field.
  QTest::keyClicks(angle, "1x.2.");
  EXPECT_EQ(angle->text().toStdString(), std::string("1") + GetParam() + "2");
  EXPECT_EQ(window_->State().gcs_angle.text, angle->text().toStdString());
  QApplication::clipboard()->setText("abc");  // pasted text goes in unfiltered
  angle->clear();
  angle->paste();
  EXPECT_EQ(angle->text(), "abc");
}

TEST_P(TableEditingTest, ColumnOrderToggledTwice) {
  window_->State().table.SetCell(2, 9, "1");
  // Each click flips CheckBox1, which swaps profile 1's row-8 titles and leaves its values in
  // place.
  window_->CheckBox1->click();
  EXPECT_EQ(Cell(2, 8), "1 - Y_к");
  EXPECT_EQ(Cell(3, 8), "1 - Y_сп");
  window_->CheckBox1->click();
  EXPECT_EQ(Cell(2, 8), "1 - Y_сп");
  EXPECT_EQ(Cell(3, 8), "1 - Y_к");
  EXPECT_EQ(Cell(2, 9), "1");
}

// The generator names the runs "comma" and "point" instead of the raw characters.
INSTANTIATE_TEST_SUITE_P(BothSeparators, TableEditingTest, ::testing::Values(',', '.'),
                         [](const auto& info) { return info.param == ',' ? "comma" : "point"; });

}  // namespace
}  // namespace strevo
