#pragma once

#include <string>
#include <vector>

#include "cad/occt/cad_model.h"

namespace strevo {

enum class CadFileKind { kStep, kIges };

// The bytes of a STEP AP214 or an IGES file holding the shapes under their
// names (millimetres). Throws std::runtime_error when the file cannot be made.
std::string CadFileBytes(const std::vector<NamedShape>& shapes, CadFileKind kind);

}  // namespace strevo
