/*
 * Escapes the bytes a terminal would act on, so file names and messages print as visible text.
 */
#include "app/terminal_text.h"

#include <cstdio>

namespace strevo {

namespace {

void AppendEscaped(std::string& out, unsigned char byte) {
  char code[5];
  // Four characters plus the terminator: byte 0x0A becomes the text \x0A.
  std::snprintf(code, sizeof code, "\\x%02X", byte);
  out += code;
}

}  // namespace

std::string TerminalSafe(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7f) {
      AppendEscaped(out, byte);
    } else if (byte == 0xc2 && i + 1 < text.size() &&
               static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(text[i + 1]) <= 0x9f) {
      AppendEscaped(out, byte);  // U+0080..U+009F, the C1 controls
      AppendEscaped(out, static_cast<unsigned char>(text[++i]));
    } else {
      out += static_cast<char>(byte);
    }
  }
  return out;
}

}  // namespace strevo
