#pragma once

#include <string>
#include <string_view>

namespace strevo {

// `text` safe to show on a terminal: control bytes (escape sequences, line
// breaks, C1 controls in UTF-8) are written as \xNN, so that a file name or a
// word from a file can neither move the cursor nor forge a console line.
std::string TerminalSafe(std::string_view text);

}  // namespace strevo
