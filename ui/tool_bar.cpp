// The tool bar (Panel1): two rows of command buttons and option boxes.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

#include "ui/main_window.h"
#include "ui/numeric_key_filter.h"

namespace strevo {

namespace {

// BuildToolBar makes the panel exactly two of these rows high.
constexpr int kRowHeight = 24;
// This is both the gap between controls and the left margin of each row.
constexpr int kGap = 4;

// Puts controls one after another along a row of the panel.
class RowPlacer {
 public:
  // Row 0 starts at y 0 and row 1 at y 24.
  RowPlacer(QWidget* panel, int row) : panel_(panel), top_(row * kRowHeight) {}

  template <typename Widget>
  Widget* Place(Widget* widget, int width = 0) {
    // Widgets arrive without a parent and are adopted here, so the panel owns and deletes them.
    widget->setParent(panel_);
    // A width of 0 takes the widget's preferred width; the tool bar gives the combo box 64 and the
    // edit fields 40.
    const int w = width > 0 ? width : widget->sizeHint().width();
    // The height is capped at 22 pixels and centred in the row. Example: a 20-pixel widget gets
    // the top offset (24 - 20) / 2 = 2.
    const int h = std::min(widget->sizeHint().height(), kRowHeight - 2);
    widget->setGeometry(x_, top_ + (kRowHeight - h) / 2, w, h);
    // The next control starts after this width plus the gap, so controls placed in one row never
    // overlap.
    x_ += w + kGap;
    return widget;
  }
  // Adds extra space between groups without placing a widget.
  void Skip(int pixels) { x_ += pixels; }

 private:
  QWidget* panel_;
  int top_;
  int x_ = kGap;
};

// With a caption the button shows text and the icon argument is ignored.
QToolButton* ToolButton(const char* hint, QIcon icon, const char* caption = nullptr) {
  auto* button = new QToolButton;
  button->setAutoRaise(true);
  button->setToolTip(QString::fromUtf8(hint));
  if (caption) {
    button->setText(QString::fromUtf8(caption));
  } else {
    button->setIcon(icon);
  }
  return button;
}

QCheckBox* NewCheckBox(const char* caption, const char* hint = nullptr) {
  auto* box = new QCheckBox(QString::fromUtf8(caption));
  if (hint) box->setToolTip(QString::fromUtf8(hint));
  return box;
}

QLineEdit* NewEditField(NumericKeyFilter* filter) {
  auto* edit = new QLineEdit;
  // The filter is only installed here; its parent is the window, and all fields of a row share it.
  edit->installEventFilter(filter);
  return edit;
}

}  // namespace

void TForm1::BuildToolBar() {
  // The panel has no layout and every control is placed by geometry, so its fixed height of two
  // rows keeps both rows visible.
  Panel1 = new QWidget;
  Panel1->setObjectName("Panel1");
  Panel1->setFixedHeight(2 * kRowHeight);
  BuildFirstRow(Panel1);
  BuildSecondRow(Panel1);
}

void TForm1::BuildFirstRow(QWidget* panel) {
  QStyle* look = style();
  // One filter, built with the state's decimal separator, serves the X, Y, Z and angle fields of
  // this row.
  auto* filter = new NumericKeyFilter(state_.decimal_separator, this);
  RowPlacer row(panel, 0);
  Button2 = row.Place(
      ToolButton("Открыть файл профилей", look->standardIcon(QStyle::SP_DialogOpenButton)));
  Button1 = row.Place(
      ToolButton("Сохранить файл профилей", look->standardIcon(QStyle::SP_DialogSaveButton)));
  // A text caption instead of an icon, so an empty icon is passed.
  SpeedButton1 = row.Place(ToolButton("Открыть файл профилей RAVO", {}, "RAVO"));
  Button3 =
      row.Place(ToolButton("Добавить профиль", look->standardIcon(QStyle::SP_FileDialogNewFolder)));
  Button4 =
      row.Place(ToolButton("Удалить последний профиль", look->standardIcon(QStyle::SP_TrashIcon)));
  ComboBox1 = row.Place(new QComboBox, 64);
  ComboBox1->setToolTip(QString::fromUtf8("Профили для отрисовки "));
  Button5 = row.Place(ToolButton("Отрисовать профили", look->standardIcon(QStyle::SP_MediaPlay)));
  ReportButton = row.Place(ToolButton("Отчёт по сечениям последней отрисовки",
                                      look->standardIcon(QStyle::SP_FileDialogDetailedView)));
  Button6 = row.Place(
      ToolButton("Сохранить профили в формате...", look->standardIcon(QStyle::SP_DriveFDIcon)));
  SpeedButton3 = row.Place(ToolButton("Справка", look->standardIcon(QStyle::SP_DialogHelpButton)));
  SpeedButton4 =
      row.Place(ToolButton("О программе", look->standardIcon(QStyle::SP_MessageBoxInformation)));
  // Space between the command buttons and the coordinate controls.
  row.Skip(8);
  CheckBox2 = row.Place(NewCheckBox("ГСК:", "Глобальная система координат"));
  row.Place(new QLabel("X"));
  // Each coordinate field is 40 pixels wide, and its typing passes through the row's filter.
  Edit2 = row.Place(NewEditField(filter), 40);
  row.Place(new QLabel("Y"));
  Edit3 = row.Place(NewEditField(filter), 40);
  row.Place(new QLabel("Z"));
  Edit4 = row.Place(NewEditField(filter), 40);
  row.Place(new QLabel(QString::fromUtf8("Угол")));
  Edit1 = row.Place(NewEditField(filter), 40);
  CheckBox3 = row.Place(NewCheckBox("inv X"));
  CheckBox4 = row.Place(NewCheckBox("inv Y"));
  row.Skip(8);
  CheckBox10 = row.Place(NewCheckBox("доп.функции"));
}

void TForm1::BuildSecondRow(QWidget* panel) {
  // A second filter with the same separator serves the single edit field of this row.
  auto* filter = new NumericKeyFilter(state_.decimal_separator, this);
  RowPlacer row(panel, 1);
  SpeedButton2 = row.Place(ToolButton("Чтение данных из UG", {}, "UG"));
  SpeedButton5 = row.Place(ToolButton("Чтение данных из FF", {}, "FF"));
  row.Skip(8);
  CheckBox6 = row.Place(NewCheckBox("UG", "Вывод данных в UG"));
  CheckBox15 = row.Place(NewCheckBox("кромки", "Вывод профилей в UG с входной/выходной кромками"));
  CheckBox7 =
      row.Place(NewCheckBox("сплайны", "Отрисовка спинки и корытца сплайнами (взамен прямых)"));
  CheckBox8 =
      row.Place(NewCheckBox("оценка кривизны", "Бирюзовый цвет для точек неправильной кривизны"));
  CheckBox9 =
      row.Place(NewCheckBox("реверс-инжиниринг", "Вывод средней линии и симметричного профиля"));
  // "взамер" is kept as the window has always shown it.
  CheckBox12 =
      row.Place(NewCheckBox("spline", "Средняя линия - сплайном взамер \"честной\" средней линии"));
  CheckBox13 =
      row.Place(NewCheckBox("^3", "Кубический сплайн (4 точки) взамен квадратичного (3 точки)"));
  CheckBox14 = row.Place(NewCheckBox(
      "%",
      "Провести аппроксимирующий сплайн по точкам пересечения касательных ко входу-выходу "
      "(взамен сплайна по ~средней линии~)"));
  // The field after the % box is 40 pixels wide and is filtered like the first row's fields.
  Edit5 = row.Place(NewEditField(filter), 40);
  CheckBox11 =
      row.Place(NewCheckBox("улучшенное выкалывание", "Новый алгоритм удаления лишних точек"));
}

}  // namespace strevo
