/*
 * Shows the core's messages, questions and file dialogs as Qt dialogs parented to the window. A
 * message's own title wins over the fixed one. Filters come from the pipe-separated form, and the
 * chosen filter is reported back as a 1-based index.
 */
#include "ui/qt_reporter.h"

#include <QFileDialog>
#include <QMessageBox>

namespace strevo {

namespace {

QMessageBox::Icon IconOf(Severity severity) {
  switch (severity) {
    case Severity::kWarning:
      return QMessageBox::Warning;
    case Severity::kInformation:
      return QMessageBox::Information;
    case Severity::kError:
      break;
  }
  // Reached for kError and for any value outside the listed cases.
  return QMessageBox::Critical;
}

QString TitleOf(const Message& message, const char* usual) {
  // An empty title falls back to the fixed one given by the caller.
  return QString::fromStdString(message.title.empty() ? usual : message.title);
}

}  // namespace

QStringList NameFilters(const std::string& filter) {
  // Captions and patterns alternate; a caption already names its patterns.
  const QStringList parts = QString::fromStdString(filter).split('|');
  QStringList filters;
  // Example: "Text (*.txt)|*.txt|All (*.*)|*.*" gives "Text (*.txt)" and "All (*.*)". A last
  // caption without a pattern is dropped.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) filters << parts[i];
  return filters;
}

void QtReporter::Inform(const Message& message) {
  QMessageBox box(IconOf(message.severity), TitleOf(message, "Strevo"),
                  QString::fromStdString(message.window), QMessageBox::Ok, parent_);
  box.exec();
}

bool QtReporter::Ask(const Message& question) {
  // Questions of the readers are titled with the program's old name, as users know them.
  QMessageBox box(QMessageBox::Warning, TitleOf(question, "Стреволан"),
                  QString::fromStdString(question.window), QMessageBox::Yes | QMessageBox::No,
                  parent_);
  return box.exec() == QMessageBox::Yes;
}

bool QtReporter::ChooseFile(const FileDialog& dialog, FileChoice& choice) {
  QFileDialog file_dialog(parent_);
  const bool save = dialog.kind == FileDialog::kSave;
  file_dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  file_dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  const QStringList filters = NameFilters(dialog.filter);
  file_dialog.setNameFilters(filters);
  // The index is 1-based; 0 or an index past the list leaves the dialog's own default filter.
  if (dialog.filter_index >= 1 && dialog.filter_index <= filters.size()) {
    file_dialog.selectNameFilter(filters[dialog.filter_index - 1]);
  }
  file_dialog.setDefaultSuffix(QString::fromStdString(dialog.default_extension));
  if (!dialog.file_name.empty()) file_dialog.selectFile(QString::fromStdString(dialog.file_name));
  // Cancel or an empty selection returns false and leaves choice unchanged.
  if (file_dialog.exec() != QDialog::Accepted || file_dialog.selectedFiles().isEmpty()) {
    return false;
  }
  choice.file_name = file_dialog.selectedFiles().front().toStdString();
  // indexOf gives -1 for a filter not in the list, so the index becomes 0 and falls back to the
  // requested one.
  choice.filter_index = static_cast<int>(filters.indexOf(file_dialog.selectedNameFilter())) + 1;
  if (choice.filter_index < 1) choice.filter_index = dialog.filter_index;
  return true;
}

}  // namespace strevo
