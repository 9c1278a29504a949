#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

#include "tests/formats/reader_test_support.h"

namespace strevo {

// A reporter whose file dialogs are answered from a script: the name and
// filter index to choose, or a cancel. Records every dialog shown.
class ScriptedReporter : public RecordingReporter {
 public:
  bool ChooseFile(const FileDialog& dialog, FileChoice& choice) override {
    dialogs.push_back(dialog);
    if (cancel) return false;
    choice = {chosen_file, chosen_filter_index > 0 ? chosen_filter_index : dialog.filter_index};
    return true;
  }

  bool cancel = false;
  std::string chosen_file;
  int chosen_filter_index = 0;  // 0: keep the dialog's
  std::vector<FileDialog> dialogs;
};

// Runs `inspect` on the modal window that the next call opens, then closes it.
inline void WhenModalOpens(const std::function<void(QWidget*)>& inspect) {
  QTimer::singleShot(0, [inspect] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    inspect(modal);
    modal->close();
  });
}

}  // namespace strevo
