#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace strevo {

// Cell text to number: optional blanks, sign, digits with at most one decimal
// separator (the user's), optional exponent. Anything else is no number.
std::optional<long double> CellToNumber(std::string_view text, char separator);

// Number to cell text: general form with up to 15 significant digits, no
// trailing zeros, exponent form ("1E-5", "1E20") only for very small or large values.
std::string NumberToCell(long double value, char separator);

// Text to number as files hold them: "." as decimal point, optional sign and
// exponent (1.5E-3). Fails on anything else, also on "nan" and "inf".
std::optional<long double> ParseFileNumber(std::string_view text);

// The decimal separator of the user's locale, read once at start-up.
char LocaleDecimalSeparator();

}  // namespace strevo
