// The window's buttons run the core's commands with their dialogs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QToolButton>
#include <cstdlib>

#include "app/draw_command.h"
#include "geometry/display_list.h"
#include "program_folder.h"
#include "tests/geometry/drawing_test_support.h"
#include "tests/ui/window_test_support.h"
#include "ui/image_view.h"
#include "ui/main_window.h"

namespace strevo {
namespace {

// Each test builds a fresh window through Start, and scripted_ answers that window's file dialogs.
// dir_, Write and Read come from ReaderTest.
class WindowCommandsTest : public ReaderTest {
 protected:
  void Start(const std::string& file = {}) {
    window_ = std::make_unique<TForm1>(file, ',');
    // The reporter is set before FormActivate, so anything activation reports or asks lands in the
    // script.
    window_->SetReporter(&scripted_);
    window_->FormActivate();
  }

  ScriptedReporter scripted_;
  std::unique_ptr<TForm1> window_;
};

// For each export format, Button6 with a scripted name and filter index must write byte for byte
// what the batch mode's -s option writes. Filter indices 1, 2 and 4 select the curve, geomturbo
// and dat entries.
TEST_F(WindowCommandsTest, ExportWritesWhatBatchModeWrites) {
  struct Case {
    const char* name;
    int filter_index;
  };
  const Case cases[] = {{"x.curve", 1}, {"x.geomturbo", 2}, {"x.dat", 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Start replaces the previous window, so each case exports from a freshly opened file.
    Start(STREVO_SAMPLES "/blade.txt");
    scripted_.chosen_file = (dir_ / "window" / c.name).string();
    scripted_.chosen_filter_index = c.filter_index;
    // The window's output goes into a subfolder, so it cannot collide with the batch file of the
    // same name in dir_.
    std::filesystem::create_directories(dir_ / "window");
    window_->Button6->click();
    ASSERT_TRUE(scripted_.messages.empty()) << scripted_.LastConsoleLine();

    const std::string batch = (dir_ / c.name).string();
    const auto run = test::RunInFolder(dir_, "strevo -o " STREVO_SAMPLES "/blade.txt -s " + batch);
    ASSERT_EQ(run.status, 0) << run.console;
    EXPECT_EQ(Read(scripted_.chosen_file), Read(batch));
    // This guards against both sides writing nothing and still comparing equal.
    EXPECT_FALSE(Read(batch).empty());
  }
}

// With cancel set, the dialogs are only recorded. Checking CheckBox9 turns the proposal into the
// name with an _rvs suffix and filter index 3, the reverse-engineering entry.
TEST_F(WindowCommandsTest, ExportProposesTheOpenedNameAndTheReverseFile) {
  Start(STREVO_SAMPLES "/blade.txt");
  scripted_.cancel = true;
  window_->Button6->click();
  window_->CheckBox9->click();
  window_->Button6->click();
  ASSERT_EQ(scripted_.dialogs.size(), 2u);
  EXPECT_EQ(scripted_.dialogs[0].file_name, "blade");
  EXPECT_EQ(scripted_.dialogs[0].filter_index, 1);
  EXPECT_EQ(scripted_.dialogs[0].filter,
            "Файл TurboGrid (*.curve)|*.curve|Файл Numeca (*.geomturbo)|*.geomturbo|"
            "Файл реверс - инжиниринга (*.txt)|*.txt|Файл точек для APDL (*.dat)|*.dat");
  EXPECT_EQ(scripted_.dialogs[1].file_name, "blade_rvs");
  EXPECT_EQ(scripted_.dialogs[1].filter_index, 3);
  EXPECT_FALSE(window_->State().global_system.checked);  // a cancelled export did nothing
}

TEST_F(WindowCommandsTest, CancelledDialogsChangeNothing) {
  Start(STREVO_SAMPLES "/blade.txt");
  const ProfileTable before = window_->State().table;
  scripted_.cancel = true;
  // The dialogs are indexed in this click order; dialogs[3] is not checked.
  for (QToolButton* button : {window_->Button2, window_->Button1, window_->SpeedButton1,
                              window_->SpeedButton2, window_->SpeedButton5}) {
    button->click();
  }
  EXPECT_TRUE(window_->State().table == before);
  EXPECT_TRUE(scripted_.messages.empty());
  ASSERT_EQ(scripted_.dialogs.size(), 5u);
  EXPECT_EQ(scripted_.dialogs[0].filter_index, 1);  // open: profile files
  EXPECT_EQ(scripted_.dialogs[1].filter, "Файлы профилей (*.txt)|*.txt");
  // Button1 proposes the full path of the opened file.
  EXPECT_EQ(scripted_.dialogs[1].file_name, STREVO_SAMPLES "/blade.txt");
  EXPECT_EQ(scripted_.dialogs[2].filter_index, 3);  // VIRO: all files
  EXPECT_EQ(scripted_.dialogs[4].filter_index, 2);  // FF: section files
  EXPECT_EQ(scripted_.dialogs[4].default_extension, "dat");
}

TEST_F(WindowCommandsTest, FfButtonAddsTheSectionOnlyOnYes) {
  Start();
  // The file's first line names the section that the question quotes. It is followed by point
  // rows, a text line, a row padded with 64 spaces, a row of 32 zeros and a final row.
  const std::string ff = Write(
      "s.dat",
      "2 section\n0 1 0 -1\n1 1 1 -1\nskipped line\n"
      "2 0 0.5 " +
          std::string(32 * 2, ' ') + "\n" +
          [] {
            std::string zeros;
            for (int i = 0; i < 32; ++i) zeros += "0 ";
            return zeros;
          }() +
          "\n-1 0 0.5\n");
  scripted_.chosen_file = ff;
  std::string asked;
  bool yes = false;
  // The callback captures yes by reference, so the same callback answers no on the first click and
  // yes on the second.
  window_->SetFfConfirmation([&](const std::string& question) {
    asked = question;
    FfAnswers answers;
    answers.accepted = yes;
    return answers;
  });
  window_->SpeedButton5->click();
  EXPECT_EQ(asked, "Читать файл 2 section ?");
  // Answering no leaves the layout unswitched and adds nothing.
  EXPECT_FALSE(window_->State().viro_layout.checked);
  yes = true;
  window_->SpeedButton5->click();
  ASSERT_TRUE(scripted_.messages.empty()) << scripted_.LastConsoleLine();
  EXPECT_TRUE(window_->State().viro_layout.checked);
  EXPECT_TRUE(window_->CheckBox5->isChecked());
  EXPECT_EQ(window_->State().ProfileCount(), 1);
  // The caption ends with the file's name only, not its folder.
  EXPECT_EQ(window_->windowTitle(), QString::fromUtf8("Strevo - Версия 2.6.9 - s.dat"));
}

TEST_F(WindowCommandsTest, DrawWritesTheIntermediateFilesOfTheChosenProfile) {
  Start(STREVO_SAMPLES "/blade.txt");
  // Selecting profile 2 should put only that profile's header into the curves file.
  window_->State().selector.selected = 2;
  window_->Button5->click();
  EXPECT_TRUE(scripted_.messages.empty()) << scripted_.LastConsoleLine();
  const std::string curves = Read(window_->State().temp_folder + "tg_temp.tmp");
  EXPECT_NE(curves.find("# Profile 2 "), std::string::npos);
  EXPECT_EQ(curves.find("# Profile 1 "), std::string::npos);
}

// The views show the closing points red exactly where the drawing maps them,
// in pictures of the views' own sizes.
TEST_F(WindowCommandsTest, DrawShowsTheClosingPointsRedOnEveryView) {
  Start(STREVO_SAMPLES "/blade.txt");
  // The window is shown and events are processed so the views have real sizes before the draw.
  window_->resize(1100, 760);
  window_->show();
  QApplication::processEvents();
  window_->State().selector.selected = 1;  // one profile: nothing covers its last marks
  window_->Button5->click();
  ASSERT_TRUE(scripted_.messages.empty()) << scripted_.LastConsoleLine();

  ImageView* views[] = {window_->Image1, window_->Image2, window_->Image3};
  // The canvases take the views' sizes. DrawOnViews repeats the draw on a copy of the state with a
  // silent reporter, to learn where the red marks fall without touching the window.
  RecordingCanvas main({views[0]->width(), views[0]->height()}),
      leading({views[1]->width(), views[1]->height()}),
      trailing({views[2]->width(), views[2]->height()});
  WindowState copy = window_->State();
  RecordingReporter quiet;
  ASSERT_TRUE(DrawOnViews(copy, quiet, {main, leading, trailing}));
  const RecordingCanvas* recorded[] = {&main, &leading, &trailing};
  for (int k = 0; k < 3; ++k) {
    const QImage& image = views[k]->Image();
    EXPECT_EQ(image.size(), views[k]->size()) << k;
    const auto red = testing::MarksOfColour(recorded[k]->Calls(), colour::kRed);
    // The main view (k = 0) holds four red marks and each edge view holds two.
    EXPECT_EQ(red.size(), k == 0 ? 4u : 2u);
    for (const Pixel& p : red) {
      // Every recorded red mark must be pure red at the same pixel of the view's own picture.
      EXPECT_EQ(image.pixel(p.x, p.y), qRgb(255, 0, 0)) << k << ": " << p.x << ", " << p.y;
    }
  }
  // A failed draw leaves the pictures as they were.
  const QImage before = views[0]->Image();
  // A non-numeric cell makes the next draw fail.
  window_->State().table.SetCell(2, 2, "abc");
  window_->Button5->click();
  EXPECT_EQ(views[0]->Image(), before);
}

// A file with a version line but non-numeric rows fails to open with one message and leaves the
// table as it was. A failing draw then adds exactly one more message.
TEST_F(WindowCommandsTest, FailuresAreReportedOnceAndKeepTheTable) {
  Start(STREVO_SAMPLES "/blade.txt");
  const ProfileTable before = window_->State().table;
  scripted_.chosen_file = Write("bad.txt", "Strevolan_file_version_2.5\r\nnot numbers\r\n");
  window_->Button2->click();
  EXPECT_EQ(scripted_.messages.size(), 1u);
  EXPECT_TRUE(window_->State().table == before);
  window_->State().table.SetCell(2, 2, "abc");  // the draw pass names the profile
  window_->Button5->click();
  EXPECT_EQ(scripted_.messages.size(), 2u);
}

}  // namespace
}  // namespace strevo
