/*
 * Builds a fixed-size dialog whose widgets are placed by absolute geometry. It holds the question,
 * three centring radio buttons with ids 0 to 2, three text fields that start at "0", and Yes/No
 * buttons wired to accept and reject. The fields for mass-centre X, mass-centre Y and section
 * height share one NumericKeyFilter built with the given separator. AskFfAnswers runs the dialog
 * modally and then reads Answers, which copies the checked id, the three texts and whether Yes was
 * pressed.
 */
#include "ui/ff_dialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/numeric_key_filter.h"

namespace strevo {

namespace {

// Each field is 50 by 22 pixels and parented to the dialog; all three fields share the filter
// object passed in.
QLineEdit* Field(QWidget* dialog, int left, int top, QObject* filter) {
  auto* edit = new QLineEdit("0", dialog);
  edit->setGeometry(left, top, 50, 22);
  edit->installEventFilter(filter);
  return edit;
}

void Label(QWidget* dialog, int left, int top, const char* text) {
  auto* label = new QLabel(QString::fromUtf8(text), dialog);
  label->move(left, top);
  label->adjustSize();
}

}  // namespace

FfDialog::FfDialog(QWidget* parent, const QString& question, char separator)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      centring(new QButtonGroup(this)) {
  // Titled with the program's old name, as its users know this dialog.
  setWindowTitle(QString::fromUtf8("Стреволан"));
  setFixedSize(360, 200);
  auto* question_label = new QLabel(question, this);
  question_label->setGeometry(14, 14, 332, 20);

  auto* group = new QGroupBox(QString::fromUtf8(" Центрировать сечения по "), this);
  group->setGeometry(14, 40, 190, 110);
  auto* items = new QVBoxLayout(group);
  const char* const kItems[] = {" центрам входных кромок", " центрам выходных кромок",
                                " центрам масс сечений"};
  // Each button's id equals its index in kItems, so checkedId in Answers returns 0, 1 or 2 in that
  // order.
  for (int i = 0; i < 3; ++i) {
    auto* item = new QRadioButton(QString::fromUtf8(kItems[i]), group);
    items->addWidget(item);
    centring->addButton(item, i);
  }
  // kCentreOnMassCentres must be one of the ids 0 to 2 added above, or button() has no button to
  // check.
  centring->button(kCentreOnMassCentres)->setChecked(true);

  Label(this, 214, 40, "Координаты центра масс:");
  Label(this, 220, 64, "X: ");
  Label(this, 220, 94, "Y: ");
  Label(this, 214, 124, "Высота сечения: ");
  auto* filter = new NumericKeyFilter(separator, this);
  mass_x = Field(this, 240, 60, filter);
  mass_y = Field(this, 240, 90, filter);
  height = Field(this, 300, 120, filter);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No, this);
  buttons->setGeometry(105, 160, 160, 28);
  buttons->setCenterButtons(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

FfAnswers FfDialog::Answers() const {
  FfAnswers answers;
  answers.centring = centring->checkedId();
  answers.mass_x = mass_x->text().toStdString();
  answers.mass_y = mass_y->text().toStdString();
  answers.height = height->text().toStdString();
  // Only Yes leads to Accepted; No or Escape ends in reject, so accepted is false while the texts
  // are still filled in.
  answers.accepted = result() == QDialog::Accepted;
  return answers;
}

FfAnswers AskFfAnswers(QWidget* parent, const std::string& question, char separator) {
  FfDialog dialog(parent, QString::fromStdString(question), separator);
  // exec blocks until the dialog closes; the dialog is still alive on the stack when Answers reads
  // it.
  dialog.exec();
  return dialog.Answers();
}

}  // namespace strevo
