#pragma once

#include <algorithm>
#include <cctype>
#include <string>

namespace strevo {

// File names as the batch driver tells outputs apart: lower-cased, by ending.
inline std::string LowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

inline bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace strevo
