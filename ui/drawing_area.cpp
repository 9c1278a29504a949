/*
 * Lays out the drawing area as a column: the main view, stretched, sits over a bottom panel that
 * holds two views side by side, with 2-pixel sunken rules between them. On every resize event,
 * EdgeViewSizesFor takes the area's current width and returns the bottom panel's height and the
 * width of the left bottom view.
 */
#include "ui/drawing_area.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "table/window_rules.h"
#include "ui/image_view.h"

namespace strevo {

namespace {

// Bottom panel height used only until the first resize event applies the rule.
constexpr int kInitialBottomHeight = 228;

// The 2-pixel rule between two views.
QFrame* Rule(QFrame::Shape shape) {
  auto* rule = new QFrame;
  rule->setFrameShape(shape);
  rule->setFrameShadow(QFrame::Sunken);
  rule->setLineWidth(1);
  if (shape == QFrame::HLine) {
    rule->setFixedHeight(2);
  } else {
    rule->setFixedWidth(2);
  }
  return rule;
}

}  // namespace

DrawingArea::DrawingArea(QWidget* parent)
    : QWidget(parent),
      Image1(new ImageView),
      Panel3(new QWidget),
      Image2(new ImageView),
      Image3(new ImageView) {
  setMinimumWidth(200);
  Image2->setToolTip(QString::fromUtf8("Входная кромка R_"));
  Image3->setToolTip(QString::fromUtf8("Выходная кромка r"));

  auto* bottom = new QHBoxLayout(Panel3);
  bottom->setContentsMargins(0, 0, 0, 0);
  bottom->setSpacing(0);
  bottom->addWidget(Image2);
  bottom->addWidget(Rule(QFrame::VLine));
  // Stretch 1 gives Image3 whatever width is left beside Image2's fixed width.
  bottom->addWidget(Image3, 1);
  Panel3->setFixedHeight(kInitialBottomHeight);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(Image1, 1);
  column->addWidget(Rule(QFrame::HLine));
  column->addWidget(Panel3);
}

void DrawingArea::ApplyResizeRule() {
  const EdgeViewSizes sizes = EdgeViewSizesFor(width());
  Panel3->setFixedHeight(sizes.panel_height);
  Image2->setFixedWidth(sizes.leading_edge_width);
}

void DrawingArea::resizeEvent(QResizeEvent* event) {
  // The base handler runs first, so width() already holds the new size when the rule reads it.
  QWidget::resizeEvent(event);
  ApplyResizeRule();
}

}  // namespace strevo
