/*
 * Keeps an off-screen RGB32 picture and paints it at the top-left over a white fill.
 * FitImageToWidget remakes the picture at the widget's size, at least 1 by 1, blanks it white and
 * schedules a repaint.
 */
#include "ui/image_view.h"

#include <QPainter>

namespace strevo {

ImageView::ImageView(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageView::FitImageToWidget() {
  image_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  image_.fill(Qt::white);
  update();
}

void ImageView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  if (!image_.isNull()) painter.drawImage(0, 0, image_);
}

}  // namespace strevo
