/*
 * Runs the draw command. For each profile of the selected range it reads the table, builds the
 * closed outline and hands it to every sink, with BeginPass before the range and EndPass on all
 * sinks after it. A failure anywhere in the pass is reported and still leads to EndPass(false).
 * ReplayDrawnPass drives the same sinks from stored outlines instead of the table.
 */
#include "geometry/draw_pass.h"

#include <cmath>

#include "table/command_error.h"
#include "geometry/edge_construction.h"
#include "geometry/geometry_errors.h"
#include "geometry/global_system.h"
#include "geometry/orientation.h"
#include "geometry/outline_check.h"
#include "geometry/point_removal.h"
#include "geometry/profile_reading.h"

namespace strevo {

namespace {

// Table cells to closed outline for one profile; throws the message that ends the pass.
ProfileOutline BuildProfileOutline(const WindowState& state, const GcsParameters& gcs,
                                   int profile) {
  // Each step works on what the earlier ones set. Kept ranges must exist before BuildEdges, and
  // the finiteness checks follow the transform and the edges.
  ProfileOutline outline;
  outline.gcs = gcs;
  outline.gcs_z_offset = gcs.z0;
  ReadProfile(state, profile, outline);
  TransformToGlobalSystem(outline, gcs, state.invert_x.checked, state.invert_y.checked);
  RequireFinitePreparation(outline);
  OrientSides(outline);
  FindKeptRanges(outline,
                 state.improved_removal.checked ? RemovalRule::Improved : RemovalRule::Original);
  BuildEdges(outline);
  RequireFiniteOutline(outline);
  return outline;
}

void RunPass(const WindowState& state, const std::vector<OutlineSink*>& sinks) {
  const GcsParameters gcs = ReadGcsFields(state);
  const ProfileRange range = ProcessedRange(state.selector);
  // Every sink begins before any profile is built. A failure while building profile k leaves the
  // sinks holding profiles first to k-1.
  for (OutlineSink* sink : sinks) sink->BeginPass(range.first, range.last);
  for (int profile = range.first; profile <= range.last; ++profile) {
    const ProfileOutline outline = BuildProfileOutline(state, gcs, profile);
    // The sinks come in the order the caller fixed: drawing, reverse
    // engineering, then the export blocks.
    for (OutlineSink* sink : sinks) sink->AddProfile(outline);
  }
}

// Every sink gets its end of the pass, also when one before it fails.
bool EndPass(const std::vector<OutlineSink*>& sinks, bool completed, Reporter& reporter) {
  bool ended = true;
  for (OutlineSink* sink : sinks) {
    try {
      // A throw is reported, and the loop goes on to the next sink.
      sink->EndPass(completed);
    } catch (...) {
      reporter.Inform(MessageForCurrentException());
      ended = false;
    }
  }
  return ended;
}

}  // namespace

bool DrawProfiles(WindowState& state, Reporter& reporter, const std::vector<OutlineSink*>& sinks) {
  bool completed = false;
  try {
    RunPass(state, sinks);
    completed = true;
  } catch (...) {
    reporter.Inform(MessageForCurrentException());
  }
  // True only when the pass finished and every sink ended without a throw.
  return EndPass(sinks, completed, reporter) && completed;
}

bool ReplayDrawnPass(int first_profile, int last_profile, std::size_t count,
                     const OutlineLoader& load, Reporter& reporter,
                     const std::vector<OutlineSink*>& sinks) {
  bool completed = false;
  try {
    for (OutlineSink* sink : sinks) sink->BeginPass(first_profile, last_profile);
    // One outline object is reused, so each load call receives whatever the previous profile left
    // in it.
    ProfileOutline outline;
    for (std::size_t i = 0; i < count; ++i) {
      load(i, outline);
      for (OutlineSink* sink : sinks) sink->AddProfile(outline);
    }
    completed = true;
  } catch (...) {
    reporter.Inform(MessageForCurrentException());
  }
  return EndPass(sinks, completed, reporter) && completed;
}

}  // namespace strevo
