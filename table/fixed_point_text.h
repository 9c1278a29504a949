#pragma once

#include <string>

namespace strevo {

// A real written as width:decimals: exactly `decimals` decimals, "." as the
// decimal point whatever the locale, right-aligned with blanks up to `width`
// (a longer number is written whole). Rounds as "%.*Lf" does.
std::string FormatFixed(long double value, int width, int decimals);

// Appends the same text to `out`, for writers that build long lines.
void AppendFixed(std::string& out, long double value, int width, int decimals);

}  // namespace strevo
