#pragma once

#include <QWidget>

namespace strevo {

class ImageView;

// The drawing area (Panel2): the main view (Image1) over the bottom panel
// (Panel3) with the leading-edge (Image2) and trailing-edge (Image3) close-ups.
// Whenever it is resized the close-ups follow the resize rule.
class DrawingArea : public QWidget {
  Q_OBJECT

 public:
  explicit DrawingArea(QWidget* parent = nullptr);

  ImageView* Image1;
  QWidget* Panel3;
  ImageView* Image2;
  ImageView* Image3;

  // The resize rule for the area's current width.
  void ApplyResizeRule();

 protected:
  void resizeEvent(QResizeEvent* event) override;
};

}  // namespace strevo
