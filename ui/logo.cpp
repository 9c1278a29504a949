/*
 * Decodes a PNG in memory with libpng's simplified API into an RGBA8888 QImage and returns a null
 * image if any step fails. Logo105 applies this to the bytes linked in as kLogo105Png.
 */
#include "ui/logo.h"

#include <png.h>

#include <cstring>

extern const unsigned char kLogo105Png[];
extern const std::size_t kLogo105PngSize;

namespace strevo {

QImage DecodePng(const unsigned char* bytes, std::size_t size) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes, size)) return {};
  png.format = PNG_FORMAT_RGBA;
  QImage image(static_cast<int>(png.width), static_cast<int>(png.height), QImage::Format_RGBA8888);
  if (image.isNull() ||
      !png_image_finish_read(&png, nullptr, image.bits(),
                             static_cast<png_int_32>(image.bytesPerLine()), nullptr)) {
    png_image_free(&png);
    return {};
  }
  return image;
}

QImage Logo105() {
  return DecodePng(kLogo105Png, kLogo105PngSize);
}

}  // namespace strevo
