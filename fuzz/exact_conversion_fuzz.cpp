// The fast number conversions against the C library on any bytes: the bytes as
// a decimal text for the parser, and their first ten bytes as a long double
// (with the next one as the precision) for the formatters. Any difference aborts.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "table/exact_decimal_parse.h"
#include "table/exact_fixed_format.h"

namespace {

void CompareParse(const std::string& text) {
  long double fast = 0;
  if (!strevo::ExactDecimalParse(text, '.', fast)) return;
  const long double plain = std::strtold(text.c_str(), nullptr);
  if (std::memcmp(&fast, &plain, 10) != 0) std::abort();
}

void CompareFormats(long double value, int decimals) {
  std::string fast;
  if (strevo::AppendExactFixed(fast, value, 12, decimals)) {
    char plain[64];
    std::snprintf(plain, sizeof plain, "%12.*Lf", decimals, value);
    if (fast != plain) std::abort();
  }
  char general[strevo::kGeneral15BufferSize];
  const size_t length = strevo::FormatExactGeneral15(value, general);
  if (length != 0) {
    char plain[64];
    std::snprintf(plain, sizeof plain, "%.15Lg", value);
    if (std::string(general, length) != plain) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (text.find('\0') == std::string::npos) CompareParse(text);
  if (size >= 11) {
    long double value = 0;
    std::memcpy(&value, data, 10);
    CompareFormats(value, data[10] % 20);
  }
  return 0;
}
