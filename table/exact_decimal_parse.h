#pragma once

#include <optional>
#include <string_view>

namespace strevo {

// The number of a decimal text, exactly as strtold rounds it under round to
// nearest, for the common case only: blanks, an optional sign, digits with at
// most one `point`, an optional exponent, blanks; at most 19 significant
// digits and a decimal scale of at most 27 either way. Returns nothing for
// every other text, well-formed or not: the caller then takes the library path.
std::optional<long double> ExactDecimalParse(std::string_view text, char point);

}  // namespace strevo
