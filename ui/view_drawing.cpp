/*
 * Draws the three profile views off screen on white RGB32 images, each with its own painter and
 * canvas. The canvases are declared after the painters, so they are destroyed first and flush
 * their pending lines before the painters end. Only then are the images handed to the views.
 */
#include "ui/view_drawing.h"

#include <QImage>
#include <QPainter>
#include <array>

#include "ui/image_view.h"
#include "ui/qpainter_canvas.h"

namespace strevo {

void DrawOnImageViews(ImageView* main, ImageView* leading, ImageView* trailing,
                      const std::function<void(const ProfileViews&)>& draw) {
  const std::array<ImageView*, 3> views{main, leading, trailing};
  std::array<QImage, 3> images;
  for (size_t k = 0; k < views.size(); ++k) {
    // expandedTo gives a view of zero size a 1 by 1 image instead of a null one.
    images[k] = QImage(views[k]->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    images[k].fill(Qt::white);
  }
  bool began = false;
  {
    QPainter p0(&images[0]), p1(&images[1]), p2(&images[2]);
    const auto size = [](const ImageView* v) { return CanvasSize{v->width(), v->height()}; };
    QPainterCanvas c0(p0, size(main)), c1(p1, size(leading)), c2(p2, size(trailing));
    draw({c0, c1, c2});
    // Only the main canvas decides whether the drawing began.
    began = c0.Painted();
  }
  // If nothing was drawn, the new images are dropped and the views keep their old pictures.
  if (!began) return;
  for (size_t k = 0; k < views.size(); ++k) {
    views[k]->Image() = std::move(images[k]);
    views[k]->update();
  }
}

}  // namespace strevo
