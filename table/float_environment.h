#pragma once

namespace strevo {

// True when the floating-point environment is the default one: round to
// nearest and, on x87, 64-bit significands. The exact fast conversions give
// the C library's results only there; elsewhere the callers take the library
// path. Checked once, on the first call.
bool DefaultFloatEnvironment();

}  // namespace strevo
