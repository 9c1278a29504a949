#pragma once

#include <QDialog>

namespace strevo {

// The About box: logo, name, the makers' lines and three links opened by the
// desktop, each link's hint holding its address. Built anew on each call.
class AboutBox : public QDialog {
  Q_OBJECT

 public:
  AboutBox(QWidget* parent, const QString& caption);
};

// Builds the box with the main window's current caption, shows it modally
// and releases it when it closes.
void ShowAboutBox(QWidget* parent, const QString& caption);

}  // namespace strevo
