// strevo-picture FORMAT WIDTH HEIGHT: reads a display list on standard input
// and writes the picture of its views (FORMAT "png" or "svg") to standard
// output. The batch converter runs it for picture outputs, so that the
// converter itself never loads Qt.

#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "geometry/display_list.h"
#include "ui/qpainter_canvas.h"

namespace {

using strevo::PlacedView;

// The colour of the panels around the views, as the window shows them.
const QColor kPanel(239, 239, 239);

QImage DrawView(const PlacedView& view) {
  QImage image(view.size.width, view.size.height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  {
    strevo::QPainterCanvas canvas(painter, view.size);
    strevo::Replay(view.calls, canvas);
  }
  painter.end();
  return image;
}

QByteArray Png(const std::vector<PlacedView>& views, int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(kPanel);
  QPainter painter(&picture);
  for (const PlacedView& view : views) {
    if (view.size.width > 0 && view.size.height > 0) {
      painter.drawImage(view.left, view.top, DrawView(view));
    }
  }
  painter.end();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!picture.save(&buffer, "PNG")) throw std::runtime_error("cannot encode the PNG image");
  return bytes;
}

// One view as the content of an SVG document of its own size.
QByteArray SvgViewContent(const PlacedView& view, const QString& title) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setTitle(title);
  generator.setDescription(title);
  generator.setSize(QSize(view.size.width, view.size.height));
  generator.setViewBox(QRect(0, 0, view.size.width, view.size.height));
  QPainter painter(&generator);
  // No text is drawn; a font of a real size keeps readers from warning about the generator's -1.
  QFont font;
  font.setPixelSize(10);
  painter.setFont(font);
  {
    strevo::QPainterCanvas canvas(painter, view.size);
    strevo::Replay(view.calls, canvas);
  }
  painter.end();
  // What lies between the root element's tags.
  const qsizetype root = bytes.indexOf("<svg");
  const qsizetype open_end = bytes.indexOf('>', root);
  const qsizetype close = bytes.lastIndexOf("</svg>");
  if (root < 0 || open_end < 0 || close < open_end) {
    throw std::runtime_error("unexpected SVG from the generator");
  }
  return bytes.mid(open_end + 1, close - open_end - 1);
}

// Each view is a group moved to its place and clipped to its box.
QByteArray Svg(const std::vector<PlacedView>& views, int width, int height) {
  const auto n = [](int v) { return QByteArray::number(v); };
  QByteArray svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
      "<svg width=\"" +
      n(width) + "\" height=\"" + n(height) + "\" viewBox=\"0 0 " + n(width) + " " + n(height) +
      "\" xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\">\n"
      "<rect x=\"0\" y=\"0\" width=\"" +
      n(width) + "\" height=\"" + n(height) + "\" fill=\"" + kPanel.name().toLatin1() + "\"/>\n";
  const QString titles[] = {"Profiles", "Leading edge", "Trailing edge"};
  for (size_t k = 0; k < views.size(); ++k) {
    const PlacedView& view = views[k];
    if (view.size.width <= 0 || view.size.height <= 0) continue;
    const QByteArray clip = "view" + n(static_cast<int>(k));
    svg += "<clipPath id=\"" + clip + "\"><rect x=\"0\" y=\"0\" width=\"" + n(view.size.width) +
           "\" height=\"" + n(view.size.height) + "\"/></clipPath>\n" +
           "<g transform=\"translate(" + n(view.left) + "," + n(view.top) +
           ")\"><g clip-path=\"url(#" + clip + ")\">" +
           SvgViewContent(view, titles[std::min<size_t>(k, 2)]) + "</g></g>\n";
  }
  svg += "</svg>\n";
  return svg;
}

int Dimension(const char* text) {
  const int value = std::stoi(text);
  if (value <= 0 || value > 20000) throw std::runtime_error("picture size out of range");
  return value;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc != 4) throw std::runtime_error("usage: strevo-picture png|svg WIDTH HEIGHT");
    const std::string format = argv[1];
    const int width = Dimension(argv[2]), height = Dimension(argv[3]);
    if (format != "png" && format != "svg") throw std::runtime_error("unknown picture format");
    const std::string list(std::istreambuf_iterator<char>(std::cin), {});
    const std::vector<PlacedView> views = strevo::ParseDisplayList(list);
    const QByteArray bytes =
        format == "png" ? Png(views, width, height) : Svg(views, width, height);
    if (std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout) !=
            static_cast<size_t>(bytes.size()) ||
        std::fflush(stdout) != 0) {
      throw std::runtime_error("cannot write the picture");
    }
    return 0;
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
}
