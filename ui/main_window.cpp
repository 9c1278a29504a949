#include "ui/main_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "table/cell_number.h"
#include "table/command_error.h"
#include "ui/ff_dialog.h"
#include "ui/profile_grid.h"
#include "ui/profile_table_model.h"
#include "ui/qt_reporter.h"

namespace strevo {

namespace {

constexpr int kToolBarRowHeight = 24;

void ShowBox(QCheckBox* box, const CheckBox& state) {
  const QSignalBlocker quiet(box);
  box->setChecked(state.checked);
  box->setEnabled(state.enabled);
}

void ShowField(QLineEdit* edit, const EditField& state) {
  const QString text = QString::fromStdString(state.text);
  if (edit->text() != text) edit->setText(text);
  edit->setEnabled(state.enabled);
}

void ShowSelector(QComboBox* combo, const ProfileSelector& selector) {
  const QSignalBlocker quiet(combo);
  QStringList items;
  for (const std::string& item : selector.items) items << QString::fromStdString(item);
  bool same = combo->count() == items.size();
  for (int i = 0; same && i < combo->count(); ++i) same = combo->itemText(i) == items[i];
  if (!same) {
    combo->clear();
    combo->addItems(items);
  }
  combo->setCurrentIndex(selector.selected);
}

// "MS Sans Serif" where the platform has it, its own default font elsewhere.
QFont WindowFont(QFont font) {
  if (QFontDatabase::families().contains("MS Sans Serif")) font.setFamily("MS Sans Serif");
  font.setPointSize(8);
  return font;
}

}  // namespace

TForm1::TForm1(std::string command_line_file, QWidget* parent)
    : QMainWindow(parent),
      state_(LocaleDecimalSeparator()),
      command_line_file_(std::move(command_line_file)),
      own_reporter_(std::make_unique<QtReporter>(this)),
      reporter_(own_reporter_.get()),
      ff_confirmation_([this](const std::string& question) {
        return AskFfAnswers(this, question, state_.decimal_separator);
      }) {
  setFont(WindowFont(font()));
  setWindowTitle(QString::fromStdString(state_.caption));
  BuildToolBar();
  auto* central = new QWidget;
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(Panel1);
  setCentralWidget(central);
  column->addWidget(BuildTableAndViews(), 1);
  ConnectHandlers();
  ShowState();
  setGeometry(197, 113, 975, 608);
}

// The clean-up: the private folder of the intermediate files goes with its content.
TForm1::~TForm1() = default;

void TForm1::FormActivate() {
  if (started_) return;  // a message box or the About box closing activates the window again
  started_ = true;
  state_.window_visible = true;
  try {
    temp_folder_.emplace(TempFolder::Create());
    RemoveAtAbnormalExit(*temp_folder_);
    state_.temp_folder = temp_folder_->Path();
  } catch (const CommandError&) {
    // Not reported: the commands that need the folder report their own failure.
  }
  StartUpWindow(state_);
  ShowState();
  if (!command_line_file_.empty()) {
    Run([&] { OpenCommandLineFile(state_, *reporter_, command_line_file_); });
  }
}

void TForm1::ShowState() {
  ShowOptions();
  ShowSelector(ComboBox1, state_.selector);
  TableModel->Reload();
}

void TForm1::ShowOptions() {
  setWindowTitle(QString::fromStdString(state_.caption));
  ShowBox(CheckBox1, state_.suction_first);
  ShowBox(CheckBox2, state_.global_system);
  ShowBox(CheckBox3, state_.invert_x);
  ShowBox(CheckBox4, state_.invert_y);
  ShowBox(CheckBox5, state_.viro_layout);
  ShowBox(CheckBox6, state_.ug_output);
  ShowBox(CheckBox7, state_.draw_splines);
  ShowBox(CheckBox8, state_.curvature);
  ShowBox(CheckBox9, state_.reverse_engineering);
  ShowBox(CheckBox10, state_.extra_functions);
  ShowBox(CheckBox11, state_.improved_removal);
  ShowBox(CheckBox12, state_.mean_line_spline);
  ShowBox(CheckBox13, state_.cubic_spline);
  ShowBox(CheckBox14, state_.tangent_spline);
  ShowBox(CheckBox15, state_.ug_edges);
  ShowField(Edit1, state_.gcs_angle);
  ShowField(Edit2, state_.gcs_x);
  ShowField(Edit3, state_.gcs_y);
  ShowField(Edit4, state_.gcs_z);
  ShowField(Edit5, state_.share);
  Button3->setEnabled(state_.add_profile_enabled);
  Button4->setEnabled(state_.delete_profile_enabled);
  Panel1->setFixedHeight(ToolBarRows(state_) * kToolBarRowHeight);
  if (centralWidget()->layout()) centralWidget()->layout()->activate();
  PlaceTableBoxes();
}

void TForm1::Run(const std::function<void()>& command, bool table_changes) {
  // The core catches every failure at its command boundary; this is the last
  // guard, so that no slot ever ends the program.
  RunCommand(*reporter_, [&] {
    command();
    return true;
  });
  if (table_changes) {
    ShowState();
  } else {
    ShowOptions();
  }
}

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  PlaceTableBoxes();
  // The start-up runs once the window is on screen and its event loop turns;
  // without a window manager there may be no activation to wait for.
  if (!started_) QMetaObject::invokeMethod(this, &TForm1::FormActivate, Qt::QueuedConnection);
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  PlaceTableBoxes();
}

}  // namespace strevo
