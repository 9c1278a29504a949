// window_picture FILE OUTPUT.png: the window with FILE opened and drawn (the
// draw button clicked), saved as a picture; for the README's screenshot.
// Run it on a display or a virtual one (xvfb-run), or with QT_QPA_PLATFORM=offscreen.
#include <QApplication>
#include <QPixmap>
#include <QToolButton>
#include <iostream>

#include "ui/main_window.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc != 3) {
    std::cerr << "usage: window_picture FILE OUTPUT.png\n";
    return 2;
  }
  strevo::TForm1 window(argv[1]);
  window.resize(1280, 800);
  window.show();
  window.FormActivate();
  QApplication::processEvents();
  window.Button5->click();
  QApplication::processEvents();
  if (!window.grab().save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::cerr << "cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
