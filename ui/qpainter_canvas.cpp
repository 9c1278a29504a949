#include "ui/qpainter_canvas.h"

#include <QPaintDevice>
#include <QPen>

namespace strevo {

namespace {

QColor ToQColor(Rgb c) {
  return QColor(c.r, c.g, c.b);
}

// The box from (left, top) to (right, bottom), right and bottom excluded, as a
// QPainter outline: a stroked rectangle covers its size plus the pen's pixel.
QRect OutlineBox(int left, int top, int right, int bottom) {
  return QRect(left, top, right - left - 1, bottom - top - 1);
}

bool RasterFormat(QImage::Format format) {
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
         format == QImage::Format_ARGB32_Premultiplied;
}

// Sprites are worth it only for the small marks.
constexpr int kLargestSprite = 32;

}  // namespace

QPainterCanvas::QPainterCanvas(QPainter& painter, CanvasSize size)
    : painter_(painter), size_(size) {
  QPaintDevice* device = painter.device();
  if (device && device->devType() == QInternal::Image && painter.transform().isIdentity() &&
      !painter.hasClipping()) {
    auto* image = static_cast<QImage*>(device);
    if (RasterFormat(image->format())) image_ = image;
  }
  painter_.setRenderHint(QPainter::Antialiasing, false);
  ApplyPen();
  ApplyBrush();
}

QPainterCanvas::~QPainterCanvas() {
  Flush();
}

void QPainterCanvas::Flush() {
  if (pending_.size() >= 2) painter_.drawPolyline(pending_);
  pending_.clear();
}

void QPainterCanvas::ApplyPen() {
  QPen pen(pen_colour_, 0, pen_style_ == PenStyle::kDot ? Qt::DotLine : Qt::SolidLine);
  painter_.setPen(pen);
}

void QPainterCanvas::ApplyBrush() {
  if (brush_style_ == BrushStyle::kClear) {
    painter_.setBrush(Qt::NoBrush);
  } else {
    painter_.setBrush(brush_colour_);
  }
}

void QPainterCanvas::SetPenColour(Rgb colour) {
  if (ToQColor(colour) == pen_colour_) return;
  Flush();
  pen_colour_ = ToQColor(colour);
  ApplyPen();
}

void QPainterCanvas::SetPenStyle(PenStyle style) {
  if (style == pen_style_) return;
  Flush();
  pen_style_ = style;
  ApplyPen();
}

void QPainterCanvas::SetBrushColour(Rgb colour) {
  brush_colour_ = ToQColor(colour);
  ApplyBrush();
}

void QPainterCanvas::SetBrushStyle(BrushStyle style) {
  brush_style_ = style;
  ApplyBrush();
}

void QPainterCanvas::MoveTo(int x, int y) {
  Flush();
  at_ = QPoint(x, y);
}

void QPainterCanvas::LineTo(int x, int y) {
  if (pending_.isEmpty()) pending_.append(at_);
  at_ = QPoint(x, y);
  pending_.append(at_);
}

void QPainterCanvas::FillRect(int left, int top, int right, int bottom) {
  Flush();
  painter_.fillRect(QRect(left, top, right - left, bottom - top), brush_colour_);
}

void QPainterCanvas::PaintEllipse(QPainter& painter, const QRect& box) {
  painter.drawEllipse(box);
}

bool QPainterCanvas::SpriteFits(int width, int height) const {
  return image_ && pen_style_ == PenStyle::kSolid && width > 0 && height > 0 &&
         width <= kLargestSprite && height <= kLargestSprite;
}

// The ellipse of a box of this size drawn once at (1, 1) on a transparent image.
const QImage& QPainterCanvas::Sprite(int width, int height) {
  const bool clear = brush_style_ == BrushStyle::kClear;
  const auto key = std::make_tuple(pen_colour_.rgb(), brush_colour_.rgb(), width, height, clear);
  auto found = sprites_.find(key);
  if (found != sprites_.end()) return found->second;
  QImage sprite(width + 2, height + 2, QImage::Format_ARGB32);
  sprite.fill(Qt::transparent);
  QPainter painter(&sprite);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(painter_.pen());
  painter.setBrush(painter_.brush());
  PaintEllipse(painter, OutlineBox(1, 1, width + 1, height + 1));
  painter.end();
  return sprites_.emplace(key, std::move(sprite)).first->second;
}

void QPainterCanvas::Ellipse(int left, int top, int right, int bottom) {
  Flush();
  const int width = right - left, height = bottom - top;
  if (!SpriteFits(width, height)) {
    PaintEllipse(painter_, OutlineBox(left, top, right, bottom));
    return;
  }
  const QImage& sprite = Sprite(width, height);
  const int x0 = left - 1, y0 = top - 1;
  for (int sy = 0; sy < sprite.height(); ++sy) {
    const int y = y0 + sy;
    if (y < 0 || y >= image_->height()) continue;
    const auto* from = reinterpret_cast<const QRgb*>(sprite.constScanLine(sy));
    auto* to = reinterpret_cast<QRgb*>(image_->scanLine(y));
    for (int sx = 0; sx < sprite.width(); ++sx) {
      const int x = x0 + sx;
      if (x < 0 || x >= image_->width() || qAlpha(from[sx]) == 0) continue;
      to[x] = from[sx];
    }
  }
}

}  // namespace strevo
