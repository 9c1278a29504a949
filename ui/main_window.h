#pragma once

#include <QFont>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/window_commands.h"
#include "export/temp_folder.h"
#include "table/cell_number.h"
#include "report/section_report_command.h"
#include "table/window_state.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSplitter;
class QToolButton;
class QWidget;

namespace strevo {

class DrawingArea;
class ImageView;
class ProfileGrid;
class ProfileTableModel;
class QtReporter;

// The window's font, for its dialogs too: "MS Sans Serif" at 8 points where
// the platform has it, the platform's default family at 8 points elsewhere.
QFont WindowFont();

// The main window. Its handlers copy what the user changed into the state,
// call the core's command and show the state again; nothing is computed here.
class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  // `command_line_file`: the file named on the command line, opened at start-up;
  // `separator`: the decimal separator of the table's cells, the locale's by default.
  explicit TForm1(std::string command_line_file = {}, char separator = LocaleDecimalSeparator(),
                  QWidget* parent = nullptr);
  ~TForm1() override;

  WindowState& State() { return state_; }
  // Messages, questions and file dialogs; the window's own by default.
  void SetReporter(Reporter* reporter) { reporter_ = reporter; }
  // The FF confirmation dialog; the window's own by default.
  void SetFfConfirmation(FfConfirmation confirm) { ff_confirmation_ = std::move(confirm); }

  // Start-up at the first activation; later calls do nothing.
  void FormActivate();
  bool StartedUp() const { return started_; }

  // Shows the state: boxes, fields, buttons, selector, caption and table.
  void ShowState();
  // Shows the boxes, fields, buttons and caption only.
  void ShowOptions();

  // Components, named as users and the help know them.
  QWidget* Panel1 = nullptr;
  QToolButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr,
              *Button5 = nullptr, *Button6 = nullptr;
  QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr,
              *SpeedButton4 = nullptr, *SpeedButton5 = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr,
            *CheckBox5 = nullptr, *CheckBox6 = nullptr, *CheckBox7 = nullptr, *CheckBox8 = nullptr,
            *CheckBox9 = nullptr, *CheckBox10 = nullptr, *CheckBox11 = nullptr,
            *CheckBox12 = nullptr, *CheckBox13 = nullptr, *CheckBox14 = nullptr,
            *CheckBox15 = nullptr;
  QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr,
            *Edit5 = nullptr;
  // Beside the draw button: the section report of the last draw.
  QToolButton* ReportButton = nullptr;
  ProfileTableModel* TableModel = nullptr;
  ProfileGrid* StringGrid1 = nullptr;
  QSplitter* Splitter1 = nullptr;
  DrawingArea* Panel2 = nullptr;
  ImageView *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr;

  // Command handlers.
  void Button1Click();       // save
  void Button2Click();       // open
  void Button3Click();       // add profile
  void Button4Click();       // delete last profile
  void Button5Click();       // draw
  void Button6Click();       // export
  void SpeedButton1Click();  // VIRO
  void SpeedButton2Click();  // UG session
  void SpeedButton3Click();  // help
  void SpeedButton4Click();  // About box
  void SpeedButton5Click();  // FF
  void ReportButtonClick();  // section report of the last draw

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Construction, one part of the window each (tool_bar.cpp, table_area.cpp).
  void BuildToolBar();
  void BuildFirstRow(QWidget* panel);
  void BuildSecondRow(QWidget* panel);
  QWidget* BuildTableAndViews();
  void ConnectHandlers();
  void ConnectOptionBoxes();
  void PlaceTableBoxes();

  // A command run on the state, then the state shown.
  void Run(const std::function<void()>& command, bool table_changes = true);
  void OptionClicked(OptionBox box);

  WindowState state_;
  std::string command_line_file_;
  std::unique_ptr<QtReporter> own_reporter_;
  Reporter* reporter_;
  FfConfirmation ff_confirmation_;
  std::optional<TempFolder> temp_folder_;
  KeptOutlines last_draw_;  // the outlines of the last draw, for the section report
  bool started_ = false;
};

}  // namespace strevo
