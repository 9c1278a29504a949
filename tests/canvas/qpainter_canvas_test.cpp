#include "ui/qpainter_canvas.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace strevo {
namespace {

// Marks of every colour, some cut by the image's edges, and lines between them.
void DrawMarks(Canvas& canvas) {
  const Rgb colours[] = {colour::kWhite, colour::kBlue, colour::kRed, colour::kTurquoise};
  int k = 0;
  for (int x = -2; x < 40; x += 7) {
    for (int y = -3; y < 30; y += 5) {
      canvas.SetBrushColour(colours[k++ % 4]);
      canvas.Ellipse(x - 3, y - 3, x + 3, y + 3);
      canvas.LineTo(x, y);
    }
  }
  canvas.SetBrushStyle(BrushStyle::kClear);
  canvas.Ellipse(5, 5, 30, 22);
}

QImage Paint(bool clipped) {
  QImage image(37, 27, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  // A clip covering the whole image turns the prepared marks off.
  if (clipped) painter.setClipRect(QRect(0, 0, 37, 27));
  {
    QPainterCanvas canvas(painter, {37, 27});
    DrawMarks(canvas);
  }
  painter.end();
  return image;
}

TEST(QPainterCanvasTest, PreparedMarksPaintTheSamePixelsAsQPainterEllipses) {
  const QImage fast = Paint(false), plain = Paint(true);
  ASSERT_EQ(fast.size(), plain.size());
  for (int y = 0; y < fast.height(); ++y) {
    for (int x = 0; x < fast.width(); ++x) {
      ASSERT_EQ(fast.pixel(x, y), plain.pixel(x, y)) << x << ", " << y;
    }
  }
  // A mark's box excludes its right and bottom edges: six pixels across.
  QImage one(20, 20, QImage::Format_RGB32);
  one.fill(Qt::white);
  QPainter painter(&one);
  {
    QPainterCanvas canvas(painter, {20, 20});
    canvas.SetBrushColour(colour::kRed);
    canvas.Ellipse(7, 7, 13, 13);
  }
  painter.end();
  int left = 20, right = -1;
  for (int x = 0; x < 20; ++x) {
    if (one.pixel(x, 10) != qRgb(255, 255, 255)) left = std::min(left, x), right = x;
  }
  EXPECT_EQ(left, 7);
  EXPECT_EQ(right, 12);
  EXPECT_EQ(one.pixel(10, 10), qRgb(255, 0, 0));
}

}  // namespace
}  // namespace strevo
