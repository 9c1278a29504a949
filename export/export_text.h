#pragma once

#include <string>
#include <string_view>

#include "geometry/real_point.h"
#include "table/fixed_point_text.h"

namespace strevo {

// Every line of the exported files ends with CR LF, whatever the platform.
inline constexpr std::string_view kLineEnd = "\r\n";

inline void AppendLine(std::string& out, std::string_view text) {
  out += text;
  out += kLineEnd;
}

// An integer through the one fixed-point formatter: no decimals, right-aligned
// to `width` (0: no leading blanks).
inline void AppendInteger(std::string& out, long long value, int width = 0) {
  AppendFixed(out, static_cast<long double>(value), width, 0);
}

// X, Y and the section height, each 15:6: the point line of the TurboGrid
// curve file and of the UG point files (millimetres).
inline void AppendCurvePointLine(std::string& out, const TRealPoint& point, long double height) {
  AppendFixed(out, point.x, 15, 6);
  AppendFixed(out, point.y, 15, 6);
  AppendFixed(out, height, 15, 6);
  out += kLineEnd;
}

}  // namespace strevo
