#include "export/export_command.h"

#include "export/export_pipeline.h"
#include "geometry/draw_pass.h"

namespace strevo {

bool ExportProfiles(WindowState& state, Reporter& reporter) {
  return ExportProfilesWithPass(state, reporter, DrawProfiles);
}

}  // namespace strevo
