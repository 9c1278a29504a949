#pragma once

#include <string_view>

namespace strevo {

// The number of a decimal text, exactly as strtold rounds it under round to
// nearest, for the common case only: blanks, an optional sign, digits with at
// most one `point`, an optional exponent, blanks; at most 19 significant
// digits and a decimal scale of at most 27 either way. Returns false, with
// `value` untouched, for every other text, well-formed or not: the caller then
// takes the library path. (The value is not returned in an optional: copying
// one stalls on the 10-byte store of the x87 result.)
bool ExactDecimalParse(std::string_view text, char point, long double& value);

}  // namespace strevo
