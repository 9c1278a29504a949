#include "ui/ff_dialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/numeric_key_filter.h"

namespace strevo {

namespace {

QLineEdit* Field(QObject* filter) {
  auto* edit = new QLineEdit("0");
  edit->setFixedWidth(50);
  edit->installEventFilter(filter);
  return edit;
}

QLabel* Label(const char* text) {
  return new QLabel(QString::fromUtf8(text));
}

}  // namespace

// The arrangement of the old dialog (question on top, the radio group left,
// the mass centre and height right, Yes and No below) in layouts, so that no
// font clips a caption.
FfDialog::FfDialog(QWidget* parent, const QString& question, char separator)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      centring(new QButtonGroup(this)) {
  // Titled with the program's old name, as its users know this dialog.
  setWindowTitle(QString::fromUtf8("Стреволан"));
  setMinimumSize(360, 200);

  auto* group = new QGroupBox(QString::fromUtf8(" Центрировать сечения по "));
  auto* items = new QVBoxLayout(group);
  const char* const kItems[] = {" центрам входных кромок", " центрам выходных кромок",
                                " центрам масс сечений"};
  for (int i = 0; i < 3; ++i) {
    auto* item = new QRadioButton(QString::fromUtf8(kItems[i]));
    items->addWidget(item);
    centring->addButton(item, i);
  }
  centring->button(kCentreOnMassCentres)->setChecked(true);

  auto* filter = new NumericKeyFilter(separator, this);
  mass_x = Field(filter);
  mass_y = Field(filter);
  height = Field(filter);
  auto* fields = new QGridLayout;
  fields->addWidget(Label("Координаты центра масс:"), 0, 0, 1, 2);
  fields->addWidget(Label("X: "), 1, 0, Qt::AlignRight);
  fields->addWidget(mass_x, 1, 1, Qt::AlignLeft);
  fields->addWidget(Label("Y: "), 2, 0, Qt::AlignRight);
  fields->addWidget(mass_y, 2, 1, Qt::AlignLeft);
  fields->addWidget(Label("Высота сечения: "), 3, 0);
  fields->addWidget(height, 3, 1, Qt::AlignLeft);
  fields->setRowStretch(4, 1);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No);
  buttons->setCenterButtons(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* middle = new QHBoxLayout;
  middle->addWidget(group);
  middle->addSpacing(10);
  middle->addLayout(fields);
  auto* whole = new QVBoxLayout(this);
  whole->setContentsMargins(14, 14, 14, 10);
  whole->addWidget(new QLabel(question));
  whole->addLayout(middle);
  whole->addWidget(buttons);
}

FfAnswers FfDialog::Answers() const {
  FfAnswers answers;
  answers.centring = centring->checkedId();
  answers.mass_x = mass_x->text().toStdString();
  answers.mass_y = mass_y->text().toStdString();
  answers.height = height->text().toStdString();
  answers.accepted = result() == QDialog::Accepted;
  return answers;
}

FfAnswers AskFfAnswers(QWidget* parent, const std::string& question, char separator) {
  FfDialog dialog(parent, QString::fromStdString(question), separator);
  dialog.exec();
  return dialog.Answers();
}

}  // namespace strevo
