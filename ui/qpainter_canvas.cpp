/*
 * Draws the Canvas calls with a QPainter. The pen and brush setters skip unchanged values and
 * otherwise give the painter a new pen or brush. LineTo calls gather in pending_ until a move, a
 * pen change, a fill, an ellipse or Flush draws them as one polyline. Ellipses up to 32 by 32
 * pixels on an untransformed, unclipped 32-bit image are copied from sprites cached by colours,
 * size and clear brush. All other ellipses are drawn by the painter.
 */
#include "ui/qpainter_canvas.h"

#include <QPaintDevice>
#include <QPen>
#include <algorithm>

namespace strevo {

namespace {

QColor ToQColor(Rgb c) {
  return QColor(c.r, c.g, c.b);
}

// The box from (left, top) to (right, bottom), right and bottom excluded, as a
// QPainter outline: a stroked rectangle covers its size plus the pen's pixel.
QRect OutlineBox(int left, int top, int right, int bottom) {
  // Example: left 2 and right 6 give width 3; the stroke adds one pixel, so x 2 to 5 is covered
  // and 6 stays clear.
  return QRect(left, top, right - left - 1, bottom - top - 1);
}

bool RasterFormat(QImage::Format format) {
  // Blit reads and writes these images as QRgb words per scan line, so only 32-bit formats
  // qualify.
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
         format == QImage::Format_ARGB32_Premultiplied;
}

// Sprites are worth it only for the small marks.
constexpr int kLargestSprite = 32;

}  // namespace

QPainterCanvas::QPainterCanvas(QPainter& painter, CanvasSize size)
    : painter_(painter), size_(size) {
  QPaintDevice* device = painter.device();
  // Pixels are copied straight into the image only when image coordinates equal painter
  // coordinates and no clip applies, since Blit goes past the painter.
  if (device && device->devType() == QInternal::Image && painter.transform().isIdentity() &&
      !painter.hasClipping()) {
    auto* image = static_cast<QImage*>(device);
    if (RasterFormat(image->format())) image_ = image;
  }
  // Antialiasing is off here and in the sprites, so copied ellipses match painted ones pixel for
  // pixel.
  painter_.setRenderHint(QPainter::Antialiasing, false);
  ApplyPen();
  ApplyBrush();
}

QPainterCanvas::~QPainterCanvas() {
  Flush();
}

void QPainterCanvas::Flush() {
  // A single point draws nothing; two or more make one connected line.
  if (pending_.size() >= 2) painter_.drawPolyline(pending_);
  pending_.clear();
  last_box_ = QRect();
}

void QPainterCanvas::ApplyPen() {
  // Clearing sprite_ makes Ellipse look the sprite up again under the new pen. Clearing last_box_
  // keeps a repeated ellipse from being skipped in the new colour.
  sprite_ = nullptr;
  last_box_ = QRect();
  // Width 0 gives Qt's cosmetic one-pixel pen.
  QPen pen(pen_colour_, 0, pen_style_ == PenStyle::kDot ? Qt::DotLine : Qt::SolidLine);
  painter_.setPen(pen);
}

void QPainterCanvas::ApplyBrush() {
  sprite_ = nullptr;
  last_box_ = QRect();
  if (brush_style_ == BrushStyle::kClear) {
    painter_.setBrush(Qt::NoBrush);
  } else {
    painter_.setBrush(brush_colour_);
  }
}

void QPainterCanvas::SetPenColour(Rgb colour) {
  if (ToQColor(colour) == pen_colour_) return;
  // Pending lines are drawn first so they keep the old pen.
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
  if (ToQColor(colour) == brush_colour_) return;
  // No flush is needed, because a polyline is drawn without a fill.
  brush_colour_ = ToQColor(colour);
  ApplyBrush();
}

void QPainterCanvas::SetBrushStyle(BrushStyle style) {
  if (style == brush_style_) return;
  brush_style_ = style;
  ApplyBrush();
}

void QPainterCanvas::MoveTo(int x, int y) {
  // A move breaks the polyline, so the collected points are drawn before the new start point is
  // kept.
  if (!pending_.isEmpty()) Flush();
  at_ = QPoint(x, y);
}

void QPainterCanvas::LineTo(int x, int y) {
  painted_ = true;
  last_box_ = QRect();
  // The first segment also records its start, the last MoveTo or LineTo point.
  if (pending_.isEmpty()) pending_.append(at_);
  at_ = QPoint(x, y);
  pending_.append(at_);
}

void QPainterCanvas::FillRect(int left, int top, int right, int bottom) {
  painted_ = true;
  // Flushing first keeps earlier lines under the fill in drawing order.
  Flush();
  // fillRect covers exactly width by height, so right and bottom fall outside without the outline
  // correction.
  painter_.fillRect(QRect(left, top, right - left, bottom - top), brush_colour_);
}

void QPainterCanvas::PaintEllipse(QPainter& painter, const QRect& box) {
  painter.drawEllipse(box);
}

bool QPainterCanvas::SpriteFits(int width, int height) const {
  // Dotted pens are never sprited, because the sprite key has no pen style.
  return image_ && pen_style_ == PenStyle::kSolid && width > 0 && height > 0 &&
         width <= kLargestSprite && height <= kLargestSprite;
}

// The ellipse of a box of this size drawn once at (1, 1) on a transparent image.
const QImage& QPainterCanvas::Sprite(int width, int height) {
  const bool clear = brush_style_ == BrushStyle::kClear;
  const auto key = std::make_tuple(pen_colour_.rgb(), brush_colour_.rgb(), width, height, clear);
  auto found = sprites_.find(key);
  if (found != sprites_.end()) return found->second;
  // Two extra pixels on each axis leave a margin around the outline drawn from (1, 1).
  QImage sprite(width + 2, height + 2, QImage::Format_ARGB32);
  sprite.fill(Qt::transparent);
  QPainter painter(&sprite);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(painter_.pen());
  painter.setBrush(painter_.brush());
  PaintEllipse(painter, OutlineBox(1, 1, width + 1, height + 1));
  painter.end();
  // std::map keeps element addresses stable, so sprite_ can hold this reference across later
  // insertions.
  return sprites_.emplace(key, std::move(sprite)).first->second;
}

void QPainterCanvas::Ellipse(int left, int top, int right, int bottom) {
  painted_ = true;
  if (!pending_.isEmpty()) Flush();
  const QRect box(QPoint(left, top), QPoint(right, bottom));
  // The same ellipse again, with nothing between, changes no pixel.
  if (box == last_box_) return;
  last_box_ = box;
  const int width = right - left, height = bottom - top;
  if (!SpriteFits(width, height)) {
    PaintEllipse(painter_, OutlineBox(left, top, right, bottom));
    return;
  }
  // The held sprite is reused only while its size matches; pen and brush changes have already
  // cleared it.
  if (!sprite_ || sprite_->width() != width + 2 || sprite_->height() != height + 2) {
    sprite_ = &Sprite(width, height);
  }
  // The sprite's origin lies one pixel up and left of the box, undoing the (1, 1) offset it was
  // drawn at.
  Blit(*sprite_, left - 1, top - 1);
}

// Copies the sprite's opaque pixels, clipped to the image.
void QPainterCanvas::Blit(const QImage& sprite, int x0, int y0) {
  // The ranges clip the sprite to the image. Example: with x0 = -3, copying starts at sprite
  // column 3.
  const int from_x = std::max(0, -x0), to_x = std::min(sprite.width(), image_->width() - x0);
  const int from_y = std::max(0, -y0), to_y = std::min(sprite.height(), image_->height() - y0);
  for (int sy = from_y; sy < to_y; ++sy) {
    const auto* from = reinterpret_cast<const QRgb*>(sprite.constScanLine(sy));
    auto* to = reinterpret_cast<QRgb*>(image_->scanLine(y0 + sy));
    for (int sx = from_x; sx < to_x; ++sx) {
      // Transparent pixels are skipped, so a clear brush leaves the image inside the ellipse
      // untouched.
      if (qAlpha(from[sx]) != 0) to[x0 + sx] = from[sx];
    }
  }
}

}  // namespace strevo
