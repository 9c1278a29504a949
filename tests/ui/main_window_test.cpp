/*
 * Exercises TForm1 as a whole window: the captions, tooltips and states its widgets start with, a
 * start-up that runs once, the temporary folder's lifetime, option clicks driving the enabling
 * rules, hiding the second toolbar row, edge-view sizing, and opening files named on the command
 * line. MainWindowTest::Start builds the window with a comma separator and attaches the scripted
 * reporter before showing and activating it. Questions asked while a file is opened at start-up
 * are then recorded, as the Viro test expects.
 */
#include "ui/main_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSplitter>
#include <QTest>
#include <QToolButton>

#include "tests/ui/window_test_support.h"
#include "ui/drawing_area.h"
#include "ui/image_view.h"
#include "ui/profile_table_model.h"

namespace strevo {
namespace {

class MainWindowTest : public ::testing::Test {
 protected:
  void Start(const std::string& file = {}) {
    window_ = std::make_unique<TForm1>(file, ',');
    window_->SetReporter(&reporter_);
    window_->show();
    window_->FormActivate();
  }
  TForm1& W() { return *window_; }

  // reporter_ is declared before window_, so it is destroyed after the window that points at it.
  ScriptedReporter reporter_;
  std::unique_ptr<TForm1> window_;
};

TEST_F(MainWindowTest, ComponentsStartWithTheirCaptionsHintsAndStates) {
  Start();
  struct Box {
    QCheckBox* box;
    const char* caption;
    const char* hint;
    bool checked, enabled;
  };
  // Each entry gives a box's caption, tooltip, checked and enabled state as the window starts.
  const Box boxes[] = {
      {W().CheckBox1, "Yсп, Yк", "Порядок следования столбцов", true, true},
      {W().CheckBox2, "ГСК:", "Глобальная система координат", false, true},
      {W().CheckBox3, "inv X", "", false, false},
      {W().CheckBox4, "inv Y", "", false, false},
      {W().CheckBox5, "RAVO", "", false, false},
      {W().CheckBox6, "UG", "Вывод данных в UG", false, true},
      {W().CheckBox7, "сплайны", "Отрисовка спинки и корытца сплайнами (взамен прямых)", true,
       true},
      {W().CheckBox8, "оценка кривизны", "Бирюзовый цвет для точек неправильной кривизны", true,
       true},
      {W().CheckBox9, "реверс-инжиниринг", "Вывод средней линии и симметричного профиля", false,
       true},
      {W().CheckBox10, "доп.функции", "", true, true},
      {W().CheckBox11, "улучшенное выкалывание", "Новый алгоритм удаления лишних точек", true,
       true},
      {W().CheckBox12, "spline", "Средняя линия - сплайном взамер \"честной\" средней линии", true,
       false},
      {W().CheckBox13, "^3", "Кубический сплайн (4 точки) взамен квадратичного (3 точки)", false,
       false},
      {W().CheckBox15, "кромки", "Вывод профилей в UG с входной/выходной кромками", true, false},
  };
  for (const Box& b : boxes) {
    SCOPED_TRACE(b.caption);
    EXPECT_EQ(b.box->text(), QString::fromUtf8(b.caption));
    EXPECT_EQ(b.box->toolTip(), QString::fromUtf8(b.hint));
    EXPECT_EQ(b.box->isChecked(), b.checked);
    EXPECT_EQ(b.box->isEnabled(), b.enabled);
  }
  const std::pair<QToolButton*, const char*> hints[] = {
      {W().Button2, "Открыть файл профилей"},
      {W().Button1, "Сохранить файл профилей"},
      {W().SpeedButton1, "Открыть файл профилей RAVO"},
      {W().Button3, "Добавить профиль"},
      {W().Button4, "Удалить последний профиль"},
      {W().Button5, "Отрисовать профили"},
      {W().Button6, "Сохранить профили в формате..."},
      {W().SpeedButton3, "Справка"},
      {W().SpeedButton4, "О программе"},
      {W().SpeedButton2, "Чтение данных из UG"},
      {W().SpeedButton5, "Чтение данных из FF"}};
  for (const auto& [button, hint] : hints) EXPECT_EQ(button->toolTip(), QString::fromUtf8(hint));
  EXPECT_EQ(W().ComboBox1->toolTip(), QString::fromUtf8("Профили для отрисовки "));
  // The four coordinate fields start at "0" and stay disabled until CheckBox2 is checked.
  for (QLineEdit* edit : {W().Edit1, W().Edit2, W().Edit3, W().Edit4}) {
    EXPECT_EQ(edit->text(), "0");
    EXPECT_FALSE(edit->isEnabled());
  }
  // The share field's "0,5" follows the comma separator passed in Start.
  EXPECT_EQ(W().Edit5->text(), "0,5");
  EXPECT_FALSE(W().Edit5->isEnabled());
  EXPECT_EQ(W().size(), QSize(975, 608));
  // Panel1 is 48 high with both toolbar rows; the extra-functions test shows one row is 24.
  EXPECT_EQ(W().Panel1->height(), 48);
  EXPECT_TRUE(W().Image1->Image().isNull() ||
              W().Image1->Image().pixel(0, 0) == qRgb(255, 255, 255));
}

TEST_F(MainWindowTest, StartUpRunsOnceWithOneEmptyProfile) {
  Start();
  // A second activation must not rebuild the table or refill the combo box.
  W().FormActivate();  // as when a message box closes and the window is active again
  EXPECT_EQ(W().windowTitle(), QString::fromUtf8("Strevo - Версия 2.6.9"));
  EXPECT_EQ(W().State().table.ColumnCount(), 4);
  EXPECT_EQ(W().ComboBox1->count(), 2);
  EXPECT_EQ(W().ComboBox1->currentText(), QString::fromUtf8("Все"));
  // Model coordinates are shifted by one against the table: model row 0 shows table row 1's "h",
  // and model column 1 shows table column 2's "1-й проф.".
  EXPECT_EQ(W().TableModel->headerData(0, Qt::Vertical, Qt::DisplayRole).toString(), "h");
  EXPECT_EQ(W().TableModel->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
            QString::fromUtf8("1-й проф."));
  EXPECT_FALSE(W().State().temp_folder.empty());
}

TEST_F(MainWindowTest, TheTemporaryFolderGoesWithTheWindow) {
  Start();
  const std::string folder = W().State().temp_folder;
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  // Destroying the window deletes the folder it created.
  window_.reset();
  EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST_F(MainWindowTest, OptionClicksRunTheEnablingRules) {
  Start();
  // The clicks run the same rules as ApplyOptionRule: ГСК enables the angle and offset fields and
  // inv X, UG enables "кромки", and reverse engineering enables the three mean-line boxes.
  W().CheckBox2->click();
  EXPECT_TRUE(W().Edit1->isEnabled() && W().Edit4->isEnabled() && W().CheckBox3->isEnabled());
  W().CheckBox6->click();
  EXPECT_TRUE(W().CheckBox15->isEnabled());
  W().CheckBox9->click();
  EXPECT_TRUE(W().CheckBox12->isEnabled() && W().CheckBox13->isEnabled() &&
              W().CheckBox14->isEnabled());
  W().CheckBox14->click();  // "%" on, "^3" off
  EXPECT_FALSE(W().Edit5->isEnabled());
  W().CheckBox13->click();
  EXPECT_TRUE(W().Edit5->isEnabled());
  W().CheckBox9->click();
  EXPECT_FALSE(W().CheckBox12->isEnabled() || W().CheckBox13->isEnabled() ||
               W().Edit5->isEnabled());
}

TEST_F(MainWindowTest, ExtraFunctionsHidesTheSecondRowAndMovesTheTableBoxes) {
  Start();
  const QPoint viro_box = W().CheckBox5->pos();
  const QPoint order_box = W().CheckBox1->pos();
  // Unchecking extra functions halves Panel1 and moves both table boxes up by the 24 pixels
  // removed.
  W().CheckBox10->click();
  EXPECT_EQ(W().Panel1->height(), 24);
  EXPECT_EQ(W().CheckBox5->pos(), viro_box - QPoint(0, 24));
  EXPECT_EQ(W().CheckBox1->pos(), order_box - QPoint(0, 24));
  W().CheckBox10->click();
  EXPECT_EQ(W().Panel1->height(), 48);
  EXPECT_EQ(W().CheckBox5->pos(), viro_box);
  EXPECT_EQ(W().CheckBox1->pos(), order_box);
}

TEST_F(MainWindowTest, EdgeViewsFollowTheDrawingAreaOnResizeAndSplitterMoves) {
  Start();
  // The edge panel takes half the drawing width, rounded down, and Image3 gets the rest less 2.
  // For a width of 667 that is 333 and 667 − 333 − 2 = 332. processEvents runs first so that
  // pending layout work has been done.
  const auto check = [&] {
    QApplication::processEvents();
    const int width = W().Panel2->width();
    EXPECT_EQ(W().Panel2->Panel3->height(), width / 2);
    EXPECT_EQ(W().Image2->width(), width / 2);
    EXPECT_EQ(W().Image3->width(), width - width / 2 - 2);
  };
  check();
  W().resize(1100, 700);
  check();
  W().Splitter1->setSizes({400, 500});
  check();
}

TEST_F(MainWindowTest, StartUpOpensTheNativeFileNamedOnTheCommandLine) {
  // STREVO_SAMPLES names the sample folder. A native file loads without a dialog, puts its name in
  // the title and yields five profiles.
  Start(STREVO_SAMPLES "/blade.txt");
  EXPECT_EQ(W().windowTitle(), QString::fromUtf8("Strevo - Версия 2.6.9 - blade.txt"));
  EXPECT_EQ(W().State().ProfileCount(), 5);
  EXPECT_TRUE(reporter_.dialogs.empty());
  EXPECT_EQ(W().TableModel->headerData(0, Qt::Vertical, Qt::DisplayRole).toString(), "h");
}

TEST_F(MainWindowTest, ViroFileOnTheCommandLineAndLeavingItsLayout) {
  Start(STREVO_SAMPLES "/blade.viro");
  // A Viro file raises one question before loading, checks and enables CheckBox5, disables the
  // add, delete and column-order controls, and enables UG output.
  EXPECT_EQ(reporter_.questions.size(), 1u);  // "Читать файл RAVO ...?"
  EXPECT_TRUE(reporter_.dialogs.empty());
  EXPECT_TRUE(W().CheckBox5->isChecked());
  EXPECT_TRUE(W().CheckBox5->isEnabled());
  EXPECT_FALSE(W().Button3->isEnabled() || W().Button4->isEnabled() || W().CheckBox1->isEnabled());
  EXPECT_TRUE(W().CheckBox6->isEnabled());

  // Leaving the layout cannot be undone from the box, which ends unchecked and disabled. The model
  // keeps one column, since table column 0 becomes the header, and the combo box keeps only "Все".
  W().CheckBox5->click();
  EXPECT_FALSE(W().CheckBox5->isChecked() || W().CheckBox5->isEnabled());
  EXPECT_TRUE(W().Button3->isEnabled() && W().Button4->isEnabled());
  EXPECT_EQ(W().TableModel->columnCount(), 1);
  EXPECT_EQ(W().ComboBox1->count(), 1);
}

}  // namespace
}  // namespace strevo
