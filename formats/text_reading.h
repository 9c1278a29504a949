#pragma once

#include <string>

#include "table/command_error.h"

namespace strevo {

// Blanks that separate numbers in a text file (a line end separates them too).
inline bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

// "Cannot open file "PATH": WHY" in both languages.
inline CommandError CannotOpen(const std::string& path, const std::string& why_en,
                               const std::string& why_ru) {
  return CommandError({"Не удалось открыть файл \"" + path + "\": " + why_ru,
                       "Cannot open file \"" + path + "\": " + why_en});
}

}  // namespace strevo
