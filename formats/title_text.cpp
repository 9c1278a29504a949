#include "formats/title_text.h"

#include <iconv.h>

#include <cerrno>

namespace strevo {

namespace {

// Converts `text` to UTF-8 with iconv. With `replace_invalid` a byte the
// source encoding does not define becomes "?"; without it such a byte fails
// the whole conversion.
bool ConvertToUtf8(const char* from, std::string_view text, bool replace_invalid,
                   std::string& out) {
  const iconv_t converter = iconv_open("UTF-8", from);
  if (converter == reinterpret_cast<iconv_t>(-1)) return false;
  out.assign(text.size() * 4 + 4, '\0');  // no single byte becomes more than 4 bytes
  char* in = const_cast<char*>(text.data());
  size_t in_left = text.size();
  char* result = out.data();
  size_t out_left = out.size();
  bool ok = true;
  while (in_left > 0) {
    if (iconv(converter, &in, &in_left, &result, &out_left) != static_cast<size_t>(-1)) break;
    if (!replace_invalid || (errno != EILSEQ && errno != EINVAL)) {
      ok = false;
      break;
    }
    *result++ = '?';
    --out_left;
    ++in;
    --in_left;
  }
  iconv_close(converter);
  out.resize(out.size() - out_left);
  return ok;
}

}  // namespace

std::string TitleForDisplay(std::string_view raw) {
  std::string text;
  if (ConvertToUtf8("UTF-8", raw, false, text)) return text;
  if (ConvertToUtf8("WINDOWS-1251", raw, true, text)) return text;
  // No converter for the code page: keep the ASCII part readable.
  text.clear();
  for (const char c : raw) text += static_cast<unsigned char>(c) < 0x80 ? c : '?';
  return text;
}

}  // namespace strevo
