/*
 * Drives three small dialogs: the about box opened by SpeedButton4Click, the 105-pixel logo
 * decoded from PNG bytes, and the FF dialog with its centring choice and number fields. Modal
 * windows are checked while open, either through the callback given to WhenModalOpens, which
 * receives the box, or through a zero-delay timer that clicks a button once exec has entered its
 * event loop.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "tests/ui/window_test_support.h"
#include "ui/about_box.h"
#include "ui/ff_dialog.h"
#include "ui/logo.h"
#include "ui/main_window.h"

namespace strevo {
namespace {

TEST(AboutBox, BuiltAnewEachTimeWithTheCurrentCaptionAndTheLogo) {
  TForm1 window(std::string(), ',');
  window.FormActivate();
  // The caption changes before each click and the box title must follow it, so the box reads the
  // caption anew each time it opens.
  for (const char* caption : {"Strevo - Версия 2.6.9", "Strevo - Версия 2.6.9 - a.txt"}) {
    window.State().caption = caption;
    // A QPointer becomes null when its widget is deleted, which shows whether the box was freed
    // after closing.
    QPointer<QWidget> shown;
    bool seen = false;
    WhenModalOpens([&](QWidget* box) {
      shown = box;
      seen = true;
      EXPECT_EQ(box->windowTitle(), QString::fromUtf8(caption));
      EXPECT_EQ(box->size(), QSize(330, 154));
      const auto* logo = box->findChild<QLabel*>("logo105");
      ASSERT_TRUE(logo);
      EXPECT_EQ(logo->pixmap().size(), QSize(105, 105));
      int links = 0;
      // Each label that opens external links must contain its own tooltip, HTML-escaped, in its
      // text; three such labels are expected.
      for (const QLabel* label : box->findChildren<QLabel*>()) {
        if (label->openExternalLinks()) {
          ++links;
          EXPECT_TRUE(label->text().contains(label->toolTip().toHtmlEscaped()));
        }
      }
      EXPECT_EQ(links, 3);
    });
    window.SpeedButton4Click();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(shown.isNull());  // released when it closed
  }
  EXPECT_EQ(window.State().ProfileCount(), 1);  // closing the box started nothing again
}

TEST(Logo, DecodesThroughLibpngAndRejectsWhatIsNoPng) {
  const QImage logo = Logo105();
  ASSERT_EQ(logo.size(), QSize(105, 105));
  EXPECT_EQ(qAlpha(logo.pixel(0, 0)), 0);      // a transparent corner
  EXPECT_EQ(qAlpha(logo.pixel(52, 52)), 255);  // an opaque middle
  // The bytes begin like a PNG signature but are cut short, so decoding must give a null image.
  const unsigned char junk[] = {0x89, 'P', 'N', 'G', 0, 1, 2, 3};
  EXPECT_TRUE(DecodePng(junk, sizeof junk).isNull());
}

TEST(FfDialog, ItsThreeAnswers) {
  struct Case {
    const char* name;
    QDialogButtonBox::StandardButton button;
    int centring;
    bool accepted;
  };
  const Case cases[] = {{"Yes, leading edges", QDialogButtonBox::Yes, 0, true},
                        {"Yes, mass centre", QDialogButtonBox::Yes, 2, true},
                        {"No", QDialogButtonBox::No, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FfDialog dialog(nullptr, "Читать файл 3 test ?", ',');
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Стреволан"));
    // Centring id 2 is checked before any click; the test then clicks id 0, 2 or 1.
    EXPECT_EQ(dialog.centring->checkedId(), 2);  // preselected: the mass centres
    dialog.centring->button(c.centring)->click();
    // Typing "1.5a" into a field that starts at "0" gives "01,5": the '.' becomes the comma
    // separator and 'a' is dropped.
    QTest::keyClicks(dialog.mass_x, "1.5a");
    dialog.height->setText("10");
    // The zero-delay timer fires only after exec() starts its loop, so the click lands on the open
    // dialog.
    QTimer::singleShot(0,
                       [&] { dialog.findChild<QDialogButtonBox*>()->button(c.button)->click(); });
    dialog.exec();
    const FfAnswers answers = dialog.Answers();
    // After "No" the answers still report the centring and the field text; only accepted differs.
    EXPECT_EQ(answers.accepted, c.accepted);
    EXPECT_EQ(answers.centring, c.centring);
    EXPECT_EQ(answers.mass_x, "01,5");  // the field starts at "0"
    EXPECT_EQ(answers.height, "10");
  }
}

}  // namespace
}  // namespace strevo
