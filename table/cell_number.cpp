/*
 * Converts between cell or file text and long double. CellToNumber first tries ExactDecimalParse,
 * only in the default floating-point environment, and otherwise checks the syntax with
 * NormaliseNumber and reads the rewritten text with std::from_chars; ParseFileNumber is the same
 * with '.' fixed. NumberToCell likewise prefers FormatExactGeneral15 and falls back to snprintf
 * "%.15Lg", whose exponent it then reshapes. LocaleDecimalSeparator switches LC_NUMERIC to the
 * user's locale only long enough to read its point, then restores the previous setting.
 */
#include "table/cell_number.h"

#include <cctype>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>

#include "table/exact_decimal_parse.h"
#include "table/exact_fixed_format.h"
#include "table/float_environment.h"

namespace strevo {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Checks the number syntax with the given decimal point and returns the text
// rewritten with "." so that the locale-free conversion can read it.
std::optional<std::string> NormaliseNumber(std::string_view text, char point) {
  // Outer blanks and tabs are dropped and a '+' sign is not copied, so "+2,5" with ',' as
  // separator becomes "2.5".
  size_t begin = 0, end = text.size();
  while (begin < end && (text[begin] == ' ' || text[begin] == '\t')) ++begin;
  while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
  std::string out;
  size_t i = begin;
  if (i < end && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') out += '-';
    ++i;
  }
  int digits = 0;
  bool seen_point = false;
  for (; i < end; ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      out += c;
      ++digits;
    } else if (c == point && !seen_point) {
      out += '.';
      seen_point = true;
    } else {
      break;
    }
  }
  // A lone sign or point such as "-" or "." has no digits and is refused, as is an exponent
  // without digits such as "1e".
  if (digits == 0) return std::nullopt;
  if (i < end && (text[i] == 'e' || text[i] == 'E')) {
    out += 'e';
    ++i;
    if (i < end && (text[i] == '+' || text[i] == '-')) out += text[i++];
    int exponent_digits = 0;
    for (; i < end && IsDigit(text[i]); ++i, ++exponent_digits) out += text[i];
    if (exponent_digits == 0) return std::nullopt;
  }
  // Any leftover character, such as a second separator or an inner blank, makes the whole text no
  // number.
  if (i != end) return std::nullopt;
  return out;
}

std::optional<long double> Convert(const std::string& normalised) {
  long double value = 0;
  const char* first = normalised.data();
  const char* last = first + normalised.size();
  // from_chars reads '.' whatever the locale; it reports overflow as an error, and a non-finite
  // result is refused as well.
  const auto [ptr, ec] = std::from_chars(first, last, value);
  if (ec != std::errc() || ptr != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<long double> CellToNumber(std::string_view text, char separator) {
  long double value = 0;
  // The exact path writes `value` only on success; when it declines, the checks below decide,
  // including rejecting malformed text.
  if (DefaultFloatEnvironment() && ExactDecimalParse(text, separator, value)) return value;
  const auto normalised = NormaliseNumber(text, separator);
  if (!normalised) return std::nullopt;
  return Convert(*normalised);
}

std::optional<long double> ParseFileNumber(std::string_view text) {
  return CellToNumber(text, '.');
}

std::string NumberToCell(long double value, char separator) {
  if (value == 0) return "0";  // no "-0"
  if (DefaultFloatEnvironment()) {
    char fixed[kGeneral15BufferSize];
    const size_t length = FormatExactGeneral15(value, fixed);
    // A length of 0 means the value needs exponent form or lies outside the exact range, so the
    // snprintf path below is taken.
    if (length != 0) {
      std::string text(fixed, length);
      if (separator != '.') {
        for (char& c : text) {
          if (c == '.') c = separator;
        }
      }
      return text;
    }
  }
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15Lg", value);
  std::string text(buffer);
  // "%g" writes "1e-05"; the table shows "1E-5".
  const size_t e = text.find('e');
  std::string mantissa = text.substr(0, e);
  for (char& c : mantissa) {
    // snprintf may write '.' or the program locale's ',', so both become the separator.
    if (c == '.' || c == ',') c = separator;
  }
  if (e == std::string::npos) return mantissa;
  std::string exponent = text.substr(e + 1);
  std::string sign;
  if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) {
    if (exponent[0] == '-') sign = "-";
    exponent.erase(0, 1);
  }
  // Leading exponent zeros are dropped: "1e+20" gives no sign and exponent "20", so "1E20"; an
  // all-zero exponent becomes "0".
  const size_t nonzero = exponent.find_first_not_of('0');
  exponent = nonzero == std::string::npos ? "0" : exponent.substr(nonzero);
  return mantissa + "E" + sign + exponent;
}

char LocaleDecimalSeparator() {
  // Ask the user's locale without changing the program's own.
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  // The name is copied because the next setlocale call may overwrite the string it returned.
  const std::string saved = previous ? previous : "C";
  char separator = '.';
  if (std::setlocale(LC_NUMERIC, "")) {
    const std::lconv* conv = std::localeconv();
    if (conv && conv->decimal_point && conv->decimal_point[0]) separator = conv->decimal_point[0];
  }
  std::setlocale(LC_NUMERIC, saved.c_str());
  return separator;
}

}  // namespace strevo
