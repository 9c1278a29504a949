// The picture outputs of the batch converter, run as a user runs it.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/open_command.h"
#include "app/picture_command.h"
#include "geometry/display_list.h"
#include "program_folder.h"
#include "tests/formats/reader_test_support.h"
#include "tests/geometry/drawing_test_support.h"
#include "ui/qpainter_canvas.h"

namespace strevo {
namespace {

namespace fs = std::filesystem;

// The sample blade, reached through a path relative to the fixtures folder.
const fs::path kSample = fs::path(STREVO_FIXTURES) / "../../samples/blade.txt";

class BatchPictureTest : public ReaderTest {
 protected:
  // Runs the program in the test's folder; returns its console output.
  std::string Run(const std::string& arguments, int* status) const {
    // Runs the installed command line in dir_ and passes back its exit status and console output.
    const auto result = test::RunInFolder(dir_, "strevo " + arguments);
    *status = result.status;
    return result.console;
  }
};

TEST_F(BatchPictureTest, PngShowsTheClosingPointsRedAndIsTheSameWhenWrittenTwice) {
  int status = -1;
  const std::string console = Run(
      "-o " + kSample.string() + " -s blade.png -s BLADE.SVG -s again.png -s again.svg", &status);
  EXPECT_EQ(status, 0) << console;
  EXPECT_NE(console.find("Profile 1: no point of wrong curvature\n"), std::string::npos);
  // The profile 5 report comes directly before the first save line, so all curvature checks are
  // reported before anything is written.
  EXPECT_NE(console.find("Profile 5: wrong curvature at suction points 1; pressure points 2\n"
                         "File \"blade.png\" detected as picture. Saving...OK\n"),
            std::string::npos)
      << console;
  EXPECT_NE(console.find("File \"BLADE.SVG\" detected as picture. Saving...OK\n"),
            std::string::npos);
  const std::string png = Read((dir_ / "blade.png").string());
  // Writing the same picture twice gives identical bytes.
  EXPECT_EQ(png, Read((dir_ / "again.png").string()));

  QImage image;
  ASSERT_TRUE(image.loadFromData(reinterpret_cast<const uchar*>(png.data()),
                                 static_cast<int>(png.size()), "PNG"));
  EXPECT_EQ(image.width(), kPictureSize.width);
  EXPECT_EQ(image.height(), kPictureSize.height);

  // The main view is the drawing's calls replayed on the QPainter canvas, as
  // the window shows them.
  WindowState state('.');
  state.open_file_name = kSample.string();
  ASSERT_TRUE(OpenProfileFile(state, reporter_));
  const auto list = DrawPictureList(state, reporter_, kPictureSize);
  ASSERT_TRUE(list);
  // The first placed view of the display list is the main view.
  const PlacedView main = ParseDisplayList(*list)[0];
  QImage replayed(main.size.width, main.size.height, QImage::Format_RGB32);
  replayed.fill(Qt::white);
  QPainter painter(&replayed);
  {
    QPainterCanvas canvas(painter, main.size);
    Replay(main.calls, canvas);
  }
  painter.end();
  // The main view's region of the PNG must equal the replay pixel for pixel.
  EXPECT_EQ(image.copy(main.left, main.top, main.size.width, main.size.height), replayed);
  const auto red = testing::MarksOfColour(main.calls, colour::kRed);
  ASSERT_FALSE(red.empty());
  // The first red mark's position, offset by the view's corner, must be pure red in the PNG.
  EXPECT_EQ(image.pixel(main.left + red[0].x, main.top + red[0].y), qRgb(255, 0, 0));

  const std::string svg = Read((dir_ / "BLADE.SVG").string());
  QSvgRenderer renderer(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
  EXPECT_TRUE(renderer.isValid());
  EXPECT_EQ(svg, Read((dir_ / "again.svg").string()));
  EXPECT_EQ(renderer.defaultSize(), QSize(kPictureSize.width, kPictureSize.height));
}

TEST_F(BatchPictureTest, AFailedPassLeavesTheExistingPictureAsItWas) {
  // The first profile's leading-edge radius set to zero.
  std::string blade = Read(kSample.string());
  // Each search skips "\r\n" plus 2, landing on the start of the fourth line. In
  // "a\r\nb\r\nc\r\nd" the hits are at 1, 4 and 7, and 7+2 = 9 is the 'd'.
  const size_t line4 = blade.find("\r\n", blade.find("\r\n", blade.find("\r\n") + 2) + 2) + 2;
  blade.replace(line4, 10, "     0.000");
  Write("broken.txt", blade);
  // Stands in the place of the output, to show the failed save leaves its contents.
  Write("blade.png", "old");
  int status = -1;
  const std::string console = Run("-o broken.txt -s blade.png", &status);
  // A failed pass makes the program exit with status 1.
  EXPECT_EQ(status, 1) << console;
  EXPECT_NE(console.find("Profile 1: "), std::string::npos) << console;
  EXPECT_NE(console.find("detected as picture. Saving...FAILED\n"), std::string::npos) << console;
  EXPECT_EQ(Read((dir_ / "blade.png").string()), "old");
  // Only broken.txt and blade.png remain, so the failed save left no other file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
}

}  // namespace
}  // namespace strevo
