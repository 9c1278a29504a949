#pragma once

#include <cstddef>
#include <string>

namespace strevo {

// Appends `value` as "%*.*Lf" writes it (width, decimals), exactly, for finite
// values below 2^64 in magnitude and 0 to 19 decimals. Returns false, with
// `out` untouched, for anything else: the caller then asks the C library.
bool AppendExactFixed(std::string& out, long double value, int width, int decimals);

// Writes `value` as "%.15Lg" does into `buffer`, exactly, when the result is in
// fixed notation (magnitudes from 1e-4 below 1e15, nonzero). Returns the length,
// or 0 when the value is outside that range: the caller then asks the C library.
inline constexpr std::size_t kGeneral15BufferSize = 32;
std::size_t FormatExactGeneral15(long double value, char (&buffer)[kGeneral15BufferSize]);

}  // namespace strevo
