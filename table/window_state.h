#pragma once

#include <string>

#include "table/profile_table.h"
#include "table/table_layout.h"

namespace strevo {

struct CheckBox {
  bool checked = false;
  bool enabled = true;
};

struct EditField {
  std::string text = "0";
  bool enabled = true;
};

// Everything the main window shows and every command reads: the table, the
// option boxes and fields in their initial states, the file dialogs, the caption.
struct WindowState {
  static constexpr const char* kCaption = "Strevo - Версия 2.6.9";

  ProfileTable table;
  ProfileSelector selector;

  CheckBox suction_first{true, true};         // CheckBox1 "Yсп, Yк"
  CheckBox global_system{false, true};        // CheckBox2 "ГСК:"
  CheckBox invert_x{false, false};            // CheckBox3 "inv X"
  CheckBox invert_y{false, false};            // CheckBox4 "inv Y"
  CheckBox viro_layout{false, false};         // CheckBox5 "RAVO"
  CheckBox ug_output{false, true};            // CheckBox6 "UG"
  CheckBox draw_splines{true, true};          // CheckBox7 "сплайны"
  CheckBox curvature{true, true};             // CheckBox8 "оценка кривизны"
  CheckBox reverse_engineering{false, true};  // CheckBox9 "реверс-инжиниринг"
  CheckBox extra_functions{true, true};       // CheckBox10 "доп.функции"
  CheckBox improved_removal{true, true};  // CheckBox11 "улучшенное выкалывание"
  CheckBox mean_line_spline{true, false};  // CheckBox12 "spline"
  CheckBox cubic_spline{false, false};     // CheckBox13 "^3"
  CheckBox tangent_spline{false, false};   // CheckBox14 "%"
  CheckBox ug_edges{true, false};          // CheckBox15 "кромки"
  bool add_profile_enabled = true;         // Button3
  bool delete_profile_enabled = true;      // Button4

  EditField gcs_angle{"0", false};  // Edit1 "Угол"
  EditField gcs_x{"0", false};      // Edit2 "X"
  EditField gcs_y{"0", false};      // Edit3 "Y"
  EditField gcs_z{"0", false};      // Edit4 "Z"
  EditField share{"0,5", false};    // Edit5, the share of the "%" option

  std::string open_file_name;  // OpenDialog1
  std::string save_file_name;  // SaveDialog1
  std::string save_filter;
  int save_filter_index = 1;

  std::string temp_folder;  // folder of the intermediate files
  std::string caption = kCaption;
  bool window_visible = false;
  char decimal_separator = ',';

  explicit WindowState(char separator = ',');

  TableLayout Layout() const {
    return viro_layout.checked ? TableLayout::Viro : TableLayout::SharedX;
  }
  int ProfileCount() const { return selector.ProfileCount(); }
};

// Switches the VIRO indicator and applies its rule: add, delete and the column
// order enabled only in the shared-X layout, UG output unticked and enabled only
// in the VIRO layout, and the empty shared-X table when the indicator goes off.
// The rule runs when the state changes, or always when `force_rule` is set.
void SetViroLayout(WindowState& state, bool on, bool force_rule = false);

// A reader's table in place of the window's: column 0, the row titles, is
// the window's own and stays.
void ReplaceTable(WindowState& state, ProfileTable table);

// Caption after a file was opened or saved: the program's caption and the file's name.
void SetCaptionForFile(WindowState& state, const std::string& path);

}  // namespace strevo
