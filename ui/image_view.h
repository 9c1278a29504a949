#pragma once

#include <QImage>
#include <QWidget>

namespace strevo {

// A drawing area (Image1, Image2, Image3): it owns a picture and paints it.
// The picture keeps its size until a draw asks it to follow the widget.
class ImageView : public QWidget {
  Q_OBJECT

 public:
  explicit ImageView(QWidget* parent = nullptr);

  QImage& Image() { return image_; }
  const QImage& Image() const { return image_; }
  // The picture made as large as the widget and blank white, ready to draw on.
  void FitImageToWidget();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
};

}  // namespace strevo
