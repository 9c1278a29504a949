/*
 * Reads decimal text into a long double without the C library when the result is surely the
 * correctly rounded one: the digits are gathered into a 64-bit integer and a decimal scale, then
 * one multiplication or division by an exact power of ten gives the value. Text beyond the digit
 * or scale limits makes it return false, so that callers fall back to a slower parser.
 */
#include "table/exact_decimal_parse.h"

#include <array>
#include <cfloat>
#include <cstdint>

namespace strevo {

namespace {

static_assert(LDBL_MANT_DIG == 64, "the fast path needs the 80-bit long double");

constexpr int kMaxDigits = 19;  // every 19-digit integer fits 64 bits
constexpr int kMaxScale = 27;   // 10^27 = 2^27 * 5^27 and 5^27 < 2^64: exact

// 10^0 .. 10^27, each exactly representable.
constexpr std::array<long double, kMaxScale + 1> kPowersOfTen = [] {
  std::array<long double, kMaxScale + 1> powers{};
  long double p = 1;
  for (auto& power : powers) {
    power = p;
    p *= 10;
  }
  return powers;
}();

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

bool ExactDecimalParse(std::string_view text, char point, long double& value) {
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end && IsBlank(*p)) ++p;
  while (end > p && IsBlank(end[-1])) --end;

  bool negative = false;
  if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';

  std::uint64_t mantissa = 0;
  int significant = 0, digits = 0, scale = 0;
  bool seen_point = false;
  for (; p < end; ++p) {
    const char c = *p;
    if (IsDigit(c)) {
      ++digits;
      // Leading zeros are not significant, so "0.000123" uses 3 of the 19 allowed digits while
      // still moving the scale to -6, with mantissa 123.
      if (mantissa != 0 || c != '0') {
        if (++significant > kMaxDigits) return false;
      }
      mantissa = mantissa * 10 + static_cast<unsigned>(c - '0');
      if (seen_point) --scale;
    } else if (c == point && !seen_point) {
      seen_point = true;
    } else {
      break;
    }
  }
  if (digits == 0) return false;

  if (p < end && (*p == 'e' || *p == 'E')) {
    ++p;
    bool negative_exponent = false;
    if (p < end && (*p == '+' || *p == '-')) negative_exponent = *p++ == '-';
    int exponent = 0, exponent_digits = 0;
    for (; p < end && IsDigit(*p); ++p, ++exponent_digits) {
      // Checking before adding keeps `exponent` far from int overflow; any exponent past 1000
      // would fail the scale test anyway.
      if (exponent > 1000) return false;  // far outside the fast range
      exponent = exponent * 10 + (*p - '0');
    }
    if (exponent_digits == 0) return false;
    scale += negative_exponent ? -exponent : exponent;
  }
  if (p != end) return false;
  // For "12.5e3": mantissa 125, scale -1 + 3 = 2, value 125 * 100 = 12500.
  if (scale > kMaxScale || scale < -kMaxScale) return false;

  // Both operands are exact, so the one rounding of the product or quotient
  // is the correctly rounded value strtold returns.
  const auto m = static_cast<long double>(mantissa);
  const long double magnitude = scale >= 0 ? m * kPowersOfTen[static_cast<size_t>(scale)]
                                           : m / kPowersOfTen[static_cast<size_t>(-scale)];
  value = negative ? -magnitude : magnitude;
  return true;
}

}  // namespace strevo
