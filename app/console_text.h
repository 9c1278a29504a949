#pragma once

#include <ostream>

namespace strevo {

// The four banner lines that open every batch run.
void WriteBanner(std::ostream& out);

// The fixed help text of batch mode.
void WriteHelp(std::ostream& out);

}  // namespace strevo
