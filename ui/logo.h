#pragma once

#include <QImage>

namespace strevo {

// The 105 x 105 logo "logo105" embedded in the program, decoded by libpng.
// A null image if the embedded bytes cannot be decoded.
QImage Logo105();

// A PNG in memory decoded by libpng into an image; null when it is no PNG.
QImage DecodePng(const unsigned char* bytes, std::size_t size);

}  // namespace strevo
