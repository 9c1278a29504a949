#pragma once

// The fast number conversions against the C library on any bytes: the bytes as
// a decimal text for the parser, and their first ten bytes as a long double
// (with the next one as the precision) for the formatters. Shared by the fuzz
// target and the test that replays its findings.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "table/exact_decimal_parse.h"
#include "table/exact_fixed_format.h"

namespace strevo {

// True when every fast conversion that takes the input agrees with the library.
inline bool FastConversionsAgree(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  long double parsed = 0;
  if (text.find('\0') == std::string::npos && ExactDecimalParse(text, '.', parsed)) {
    const long double plain = std::strtold(text.c_str(), nullptr);
    if (std::memcmp(&parsed, &plain, 10) != 0) return false;
  }
  if (size < 11) return true;
  long double value = 0;
  std::memcpy(&value, data, 10);
  const int decimals = data[10] % 20;
  std::string fixed;
  if (AppendExactFixed(fixed, value, 12, decimals)) {
    char plain[64];
    std::snprintf(plain, sizeof plain, "%12.*Lf", decimals, value);
    if (fixed != plain) return false;
  }
  char general[kGeneral15BufferSize];
  const std::size_t length = FormatExactGeneral15(value, general);
  if (length != 0) {
    char plain[64];
    std::snprintf(plain, sizeof plain, "%.15Lg", value);
    if (std::string(general, length) != plain) return false;
  }
  return true;
}

}  // namespace strevo
