// What each button and box of the window does: the core's command on the
// window's state, then the state shown.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QLineEdit>
#include <QToolButton>
#include <QUrl>

#include "ui/about_box.h"
#include "ui/main_window.h"
#include "ui/section_report_dialog.h"
#include "ui/view_drawing.h"

namespace strevo {

// Wires each button to its slot, the selector and the five edit fields to the state, and then the
// check boxes. The selector and the fields only write state_ and run no command, so nothing is
// shown again until the next command's Run.
void TForm1::ConnectHandlers() {
  connect(Button1, &QToolButton::clicked, this, &TForm1::Button1Click);
  connect(Button2, &QToolButton::clicked, this, &TForm1::Button2Click);
  connect(Button3, &QToolButton::clicked, this, &TForm1::Button3Click);
  connect(Button4, &QToolButton::clicked, this, &TForm1::Button4Click);
  connect(Button5, &QToolButton::clicked, this, &TForm1::Button5Click);
  connect(Button6, &QToolButton::clicked, this, &TForm1::Button6Click);
  connect(SpeedButton1, &QToolButton::clicked, this, &TForm1::SpeedButton1Click);
  connect(SpeedButton2, &QToolButton::clicked, this, &TForm1::SpeedButton2Click);
  connect(SpeedButton3, &QToolButton::clicked, this, &TForm1::SpeedButton3Click);
  connect(SpeedButton4, &QToolButton::clicked, this, &TForm1::SpeedButton4Click);
  connect(SpeedButton5, &QToolButton::clicked, this, &TForm1::SpeedButton5Click);
  connect(ReportButton, &QToolButton::clicked, this, &TForm1::ReportButtonClick);
  // activated is emitted only on a user's choice, not on setCurrentIndex, so ShowSelector setting
  // the index does not write back here.
  connect(ComboBox1, &QComboBox::activated, this,
          [this](int index) { state_.selector.selected = index; });
  const std::pair<QLineEdit*, EditField*> fields[] = {{Edit1, &state_.gcs_angle},
                                                      {Edit2, &state_.gcs_x},
                                                      {Edit3, &state_.gcs_y},
                                                      {Edit4, &state_.gcs_z},
                                                      {Edit5, &state_.share}};
  for (const auto& [edit, field] : fields) {
    // textEdited fires on typing but not on setText, so ShowField writing the state's text back
    // into the edit does not loop.
    connect(edit, &QLineEdit::textEdited, this,
            [field = field](const QString& text) { field->text = text.toStdString(); });
  }
  ConnectOptionBoxes();
}

// Plain boxes store their value. Ruled boxes store it and then run their rule with table_changes
// false, so only options and caption are shown again. CheckBox1 and CheckBox5 run table commands
// and show the whole state.
void TForm1::ConnectOptionBoxes() {
  // Boxes without a rule of their own only carry their state.
  const std::pair<QCheckBox*, CheckBox*> plain[] = {{CheckBox3, &state_.invert_x},
                                                    {CheckBox4, &state_.invert_y},
                                                    {CheckBox7, &state_.draw_splines},
                                                    {CheckBox8, &state_.curvature},
                                                    {CheckBox11, &state_.improved_removal}};
  for (const auto& [box, option] : plain) {
    // toggled also fires on setChecked, but ShowBox blocks signals while it sets a box, so showing
    // the state does not re-enter these handlers.
    connect(box, &QCheckBox::toggled, this, [option = option](bool on) { option->checked = on; });
  }
  const std::tuple<QCheckBox*, CheckBox*, OptionBox> ruled[] = {
      {CheckBox2, &state_.global_system, OptionBox::kGlobalSystem},
      {CheckBox6, &state_.ug_output, OptionBox::kUgOutput},
      {CheckBox9, &state_.reverse_engineering, OptionBox::kReverseEngineering},
      {CheckBox12, &state_.mean_line_spline, OptionBox::kMeanLineSpline},
      {CheckBox15, &state_.ug_edges, OptionBox::kUgEdges},
      {CheckBox13, &state_.cubic_spline, OptionBox::kCubicSpline},
      {CheckBox14, &state_.tangent_spline, OptionBox::kTangentSpline},
      {CheckBox10, &state_.extra_functions, OptionBox::kExtraFunctions}};
  for (const auto& [box, option, rule] : ruled) {
    connect(box, &QCheckBox::toggled, this, [this, option = option, rule = rule](bool on) {
      option->checked = on;
      // The rule may change other boxes' checked or enabled state; the ShowOptions that Run calls
      // afterwards makes those changes visible.
      Run([&] { ApplyOptionRule(state_, rule); }, /*table_changes=*/false);
    });
  }
  connect(CheckBox1, &QCheckBox::toggled, this,
          [this](bool on) { Run([&] { SetColumnOrder(state_, on); }); });
  connect(CheckBox5, &QCheckBox::toggled, this,
          [this](bool on) { Run([&] { SetViroLayout(state_, on); }); });
}

void TForm1::Button1Click() {
  // Run's default table_changes is true, so each button command below ends with ShowState
  // reloading the table.
  Run([&] { SaveCommand(state_, *reporter_); });
}

void TForm1::Button2Click() {
  Run([&] { OpenCommand(state_, *reporter_); });
}

void TForm1::Button3Click() {
  Run([&] { AddProfileCommand(state_); });
}

void TForm1::Button4Click() {
  Run([&] { DeleteLastProfileCommand(state_, *reporter_); });
}

void TForm1::Button5Click() {
  Run([&] {
    // The three image views are handed to the draw command, which also stores the drawn outlines
    // in last_draw_ for the section report.
    DrawOnImageViews(Image1, Image2, Image3, [&](const ProfileViews& views) {
      DrawCommand(state_, *reporter_, {&last_draw_}, &views);
    });
  });
}

void TForm1::Button6Click() {
  Run([&] { ExportCommand(state_, *reporter_); });
}

void TForm1::SpeedButton1Click() {
  Run([&] { OpenViroCommand(state_, *reporter_); });
}

void TForm1::SpeedButton2Click() {
  Run([&] { UgSessionCommand(state_, *reporter_); });
}

void TForm1::SpeedButton3Click() {
  // A missing help file or viewer is the desktop's to report.
  const QString help = QDir(QApplication::applicationDirPath()).filePath("help.chm");
  QDesktopServices::openUrl(QUrl::fromLocalFile(help));
}

void TForm1::SpeedButton4Click() {
  // Shown directly rather than through Run, because the About box changes no state.
  ShowAboutBox(this, QString::fromStdString(state_.caption));
}

void TForm1::SpeedButton5Click() {
  // ff_confirmation_ is the window's own dialog unless SetFfConfirmation replaced it.
  Run([&] { FfCommand(state_, *reporter_, ff_confirmation_); });
}

void TForm1::ReportButtonClick() {
  std::vector<SectionFigures> rows;
  // The report uses the outlines kept from the last draw, not the current table. When
  // ComputeSectionReport returns false, no dialog opens.
  if (!ComputeSectionReport(last_draw_.Outlines(), *reporter_, rows)) return;
  SectionReportDialog dialog(this, rows);
  dialog.exec();
}

}  // namespace strevo
