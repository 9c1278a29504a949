/*
 * Builds the About dialog with fixed pixel geometry: a fixed-size box, a 105-pixel logo, text and
 * link labels at absolute positions, and an OK button that accepts. Text creates each label as a
 * child of the box, so the dialog deletes them with itself. Link wraps Text with anchor markup.
 * ShowAboutBox builds the box on the stack and runs it modally, so it is freed when exec returns.
 */
#include "ui/about_box.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "ui/logo.h"

namespace strevo {

namespace {

constexpr const char* kWebSite = "https://strevo.example.org";
constexpr const char* kMail = "mailto:strevo@example.org?subject=Strevo: Ask Question";
constexpr const char* kPartner = "https://partner.example.net";

QLabel* Text(QWidget* box, int left, int top, int pixel_height, const QString& text) {
  auto* label = new QLabel(text, box);
  QFont font = label->font();
  font.setPixelSize(pixel_height);
  label->setFont(font);
  label->move(left, top);
  label->adjustSize();
  return label;
}

// A link label: underlined blue text, a hand cursor, the address as its hint,
// opened through the desktop when clicked.
QLabel* Link(QWidget* box, int left, int top, const QString& text, const QString& address) {
  // Both the address and the text are HTML-escaped before going into the anchor, so quotes or
  // ampersands in them cannot break the markup.
  QLabel* label = Text(box, left, top, 13,
                       QString("<a href=\"%1\" style=\"color:#0000ff\">%2</a>")
                           .arg(address.toHtmlEscaped(), text.toHtmlEscaped()));
  label->setTextFormat(Qt::RichText);
  label->setOpenExternalLinks(true);
  label->setCursor(Qt::PointingHandCursor);
  label->setToolTip(address);
  // The label is resized again after the format change, so it fits the link as now rendered.
  label->adjustSize();
  return label;
}

}  // namespace

AboutBox::AboutBox(QWidget* parent, const QString& caption)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
  setWindowTitle(caption);
  // The OK button at (24, 120) sits below the logo, which spans 8 to 113, and left of the text
  // column at x = 128, inside this 330×154 size.
  setFixedSize(330, 154);

  auto* logo = new QLabel(this);
  logo->setObjectName("logo105");
  logo->setGeometry(8, 8, 105, 105);
  logo->setPixmap(QPixmap::fromImage(Logo105()));

  Text(this, 128, 4, 19, "Strevo");
  Text(this, 128, 28, 19, QString::fromUtf8("Лаборатория лопаточных машин"));
  Text(this, 128, 52, 19, QString::fromUtf8("г. Заречный, 2003–2026"));
  Text(this, 128, 80, 13, QString::fromUtf8("Веб-сайт:"));
  Link(this, 194, 80, "strevo.example.org", kWebSite);
  Text(this, 128, 104, 13, "E-mail:");
  Link(this, 174, 104, "strevo@example.org", kMail);
  Text(this, 128, 128, 13, QString::fromUtf8("Наши партнеры:"));
  Link(this, 236, 128, "partner.example.net", kPartner);

  auto* ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), "OK", this);
  ok->setGeometry(24, 120, 75, 25);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void ShowAboutBox(QWidget* parent, const QString& caption) {
  AboutBox box(parent, caption);
  // exec blocks until OK accepts or the box is closed.
  box.exec();
}

}  // namespace strevo
