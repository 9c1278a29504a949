#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <map>
#include <tuple>

#include "geometry/canvas.h"

namespace strevo {

// The drawing's canvas on a QPainter: a cosmetic one-pixel pen, no
// antialiasing, boxes with their right and bottom edges excluded. Lines drawn
// one after another are collected into one polyline; while painting straight
// onto a QImage, ellipses are copied from a prepared sprite per colour and size,
// the same pixels drawn once.
class QPainterCanvas : public Canvas {
 public:
  // The painter is active on a device whose (0, 0) is the view's corner.
  QPainterCanvas(QPainter& painter, CanvasSize size);
  ~QPainterCanvas() override;
  QPainterCanvas(const QPainterCanvas&) = delete;
  QPainterCanvas& operator=(const QPainterCanvas&) = delete;

  CanvasSize Size() const override { return size_; }
  void SetPenColour(Rgb colour) override;
  void SetPenStyle(PenStyle style) override;
  void SetBrushColour(Rgb colour) override;
  void SetBrushStyle(BrushStyle style) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Ellipse(int left, int top, int right, int bottom) override;
  void FillRect(int left, int top, int right, int bottom) override;

  // Draws the pending polyline; the destructor does it too.
  void Flush();
  // Whether anything was drawn or filled.
  bool Painted() const { return painted_; }

 private:
  void ApplyPen();
  void ApplyBrush();
  void PaintEllipse(QPainter& painter, const QRect& box);
  const QImage& Sprite(int width, int height);
  void Blit(const QImage& sprite, int left, int top);
  bool SpriteFits(int width, int height) const;

  QPainter& painter_;
  CanvasSize size_;
  QImage* image_ = nullptr;  // the device, when it is an image painted without a transform
  QColor pen_colour_{Qt::black}, brush_colour_{Qt::white};
  PenStyle pen_style_ = PenStyle::kSolid;
  BrushStyle brush_style_ = BrushStyle::kSolid;
  bool painted_ = false;
  QPoint at_;
  QPolygon pending_;
  std::map<std::tuple<QRgb, QRgb, int, int, bool>, QImage> sprites_;
  const QImage* sprite_ = nullptr;  // of the current pen, brush and last box size
  QRect last_box_;                  // of the last ellipse, when nothing came after it
};

}  // namespace strevo
