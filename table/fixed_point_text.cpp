/*
 * Writes reals in fixed notation with right-aligned padding: the exact formatter is tried first in
 * the default floating-point environment, then std::to_chars into a stack buffer, and only for
 * values whose text exceeds 128 bytes a heap string.
 */
#include "table/fixed_point_text.h"

#include <charconv>
#include <stdexcept>

#include "table/exact_fixed_format.h"
#include "table/float_environment.h"

namespace strevo {

void AppendFixed(std::string& out, long double value, int width, int decimals) {
  if (DefaultFloatEnvironment() && AppendExactFixed(out, value, width, decimals)) return;
  char buffer[128];
  auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  if (result.ec == std::errc()) {
    const auto length = static_cast<int>(result.ptr - buffer);
    // Padding counts sign and point: -1.5 with width 6 and 2 decimals is "-1.50", five characters,
    // so one blank is added.
    if (length < width) out.append(static_cast<size_t>(width - length), ' ');
    out.append(buffer, result.ptr);
    return;
  }
  // Huge magnitudes: room for every digit an 80-bit real can have.
  std::string big(5200, '\0');
  result =
      std::to_chars(big.data(), big.data() + big.size(), value, std::chars_format::fixed, decimals);
  if (result.ec != std::errc()) throw std::overflow_error("number too long to write");
  big.resize(static_cast<size_t>(result.ptr - big.data()));
  if (static_cast<int>(big.size()) < width)
    out.append(static_cast<size_t>(width) - big.size(), ' ');
  out += big;
}

std::string FormatFixed(long double value, int width, int decimals) {
  std::string out;
  AppendFixed(out, value, width, decimals);
  return out;
}

}  // namespace strevo
