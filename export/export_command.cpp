/*
 * Runs the export with its draw pass going through the shared draw-pass cache and with the shared
 * reverse-sections cache, so repeated exports on unchanged inputs can reuse the kept pass.
 */
#include "export/export_command.h"

#include "export/draw_pass_cache.h"
#include "export/export_pipeline.h"
#include "export/reverse_sections_cache.h"

namespace strevo {

bool ExportProfiles(WindowState& state, Reporter& reporter) {
  DrawPassCache& cache = ExportDrawPassCache();
  return ExportProfilesWithPass(
      state, reporter,
      [&cache](WindowState& s, Reporter& r, const std::vector<OutlineSink*>& sinks) {
        return cache.Run(s, r, sinks);
      },
      &ExportReverseSectionsCache());
}

}  // namespace strevo
