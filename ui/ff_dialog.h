#pragma once

#include <QDialog>
#include <string>

#include "formats/ff_section_file.h"

class QButtonGroup;
class QLineEdit;

namespace strevo {

// The FF confirmation dialog: the file's first line, how to centre the
// section, the mass centre and the section height; Yes or No.
class FfDialog : public QDialog {
  Q_OBJECT

 public:
  FfDialog(QWidget* parent, const QString& question, char separator);

  // The user's answers; accepted only after Yes.
  FfAnswers Answers() const;

  QButtonGroup* centring;
  QLineEdit* mass_x;
  QLineEdit* mass_y;
  QLineEdit* height;
};

// Shows the dialog modally and returns what the user answered.
FfAnswers AskFfAnswers(QWidget* parent, const std::string& question, char separator);

}  // namespace strevo
