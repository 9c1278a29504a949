#pragma once

#include <QStringList>

#include "table/reporter.h"

class QWidget;

namespace strevo {

// The window's reporter: message boxes with the icon of the message's
// severity, Yes/No questions with a warning icon, and the file dialogs.
class QtReporter : public Reporter {
 public:
  explicit QtReporter(QWidget* parent) : parent_(parent) {}

  void Inform(const Message& message) override;
  bool Ask(const Message& question) override;
  bool ChooseFile(const FileDialog& dialog, FileChoice& choice) override;

 private:
  QWidget* parent_;
};

// "Caption (*.ext)|*.ext|..." as the name filters of a Qt file dialog.
QStringList NameFilters(const std::string& filter);

}  // namespace strevo
