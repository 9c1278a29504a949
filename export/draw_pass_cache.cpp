#include "export/draw_pass_cache.h"

#include <utility>

namespace strevo {

namespace {

// Keeps a copy of every outline the pass hands out.
class RecordingSink final : public OutlineSink {
 public:
  explicit RecordingSink(DrawnPass& pass) : pass_(pass) {}
  void BeginPass(int first_profile, int last_profile) override {
    pass_.first_profile = first_profile;
    pass_.last_profile = last_profile;
    pass_.outlines.clear();
  }
  void AddProfile(const ProfileOutline& outline) override { pass_.outlines.push_back(outline); }
  void EndPass(bool) override {}

 private:
  DrawnPass& pass_;
};

}  // namespace

DrawPassInputs DrawPassInputsOf(const WindowState& state) {
  DrawPassInputs inputs;
  inputs.table_revision = state.table.Revision();
  inputs.selector = state.selector;
  inputs.viro_layout = state.viro_layout.checked;
  inputs.suction_first = state.suction_first.checked;
  inputs.global_system = state.global_system.checked;
  inputs.invert_x = state.invert_x.checked;
  inputs.invert_y = state.invert_y.checked;
  inputs.improved_removal = state.improved_removal.checked;
  inputs.gcs_angle = state.gcs_angle.text;
  inputs.gcs_x = state.gcs_x.text;
  inputs.gcs_y = state.gcs_y.text;
  inputs.gcs_z = state.gcs_z.text;
  inputs.decimal_separator = state.decimal_separator;
  return inputs;
}

bool DrawPassCache::Holds(const WindowState& state) const {
  return inputs_ && *inputs_ == DrawPassInputsOf(state);
}

void DrawPassCache::Clear() {
  inputs_.reset();
  pass_ = DrawnPass{};
}

bool DrawPassCache::Run(WindowState& state, Reporter& reporter,
                        const std::vector<OutlineSink*>& sinks) {
  DrawPassInputs inputs = DrawPassInputsOf(state);
  if (inputs_ && *inputs_ == inputs) return ReplayDrawnPass(pass_, reporter, sinks);

  Clear();  // the old pass's memory goes before the new one is drawn
  RecordingSink recorder(pass_);
  std::vector<OutlineSink*> all = sinks;
  all.push_back(&recorder);
  // The pass reads the state only; should it change anything, it is not kept.
  const bool completed = DrawProfiles(state, reporter, all);
  if (completed && DrawPassInputsOf(state) == inputs) {
    inputs_ = std::move(inputs);
  } else {
    Clear();
  }
  return completed;
}

DrawPassCache& ExportDrawPassCache() {
  static DrawPassCache cache;
  return cache;
}

}  // namespace strevo
