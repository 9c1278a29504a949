/*
 * Keeps the outlines of the last completed draw pass, so a pass on unchanged inputs replays them
 * instead of drawing again. Run compares a snapshot of the window's inputs with the kept one. On a
 * match it feeds the stored outlines to the sinks through ReplayDrawnPass. Otherwise it draws with
 * a RecordingSink added to the caller's sinks, so outlines are stored as they are handed out. The
 * inputs, profile range and outlines are set together or cleared together.
 */
#include "export/draw_pass_cache.h"

#include <utility>

namespace strevo {

namespace {

// Keeps every outline the pass hands out; a pass it could not keep whole is
// still drawn, only not kept.
class RecordingSink final : public OutlineSink {
 public:
  explicit RecordingSink(SpilledOutlines& outlines) : outlines_(outlines) {}
  void BeginPass(int first_profile, int last_profile) override {
    first_profile_ = first_profile;
    last_profile_ = last_profile;
    // Start begins a new recording, and false means this pass will not be kept.
    kept_ = outlines_.Start();
  }
  void AddProfile(const ProfileOutline& outline) override {
    // After one failed Add, kept_ stays false and later outlines are not stored.
    if (kept_) kept_ = outlines_.Add(outline);
  }
  void EndPass(bool) override {}

  bool Kept() const { return kept_; }
  int FirstProfile() const { return first_profile_; }
  int LastProfile() const { return last_profile_; }

 private:
  SpilledOutlines& outlines_;
  // The range 1..0 is empty until a pass begins.
  int first_profile_ = 1, last_profile_ = 0;
  bool kept_ = false;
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
  // Compares without drawing, so callers can ask whether Run would replay.
  return inputs_ && *inputs_ == DrawPassInputsOf(state);
}

void DrawPassCache::Clear() {
  inputs_.reset();
  outlines_.Clear();
}

bool DrawPassCache::Run(WindowState& state, Reporter& reporter,
                        const std::vector<OutlineSink*>& sinks) {
  DrawPassInputs inputs = DrawPassInputsOf(state);
  if (inputs_ && *inputs_ == inputs) {
    const auto load = [this](std::size_t index, ProfileOutline& outline) {
      outlines_.Load(index, outline);
    };
    const bool replayed =
        ReplayDrawnPass(first_profile_, last_profile_, outlines_.Size(), load, reporter, sinks);
    // A pass that could not be handed out whole is drawn afresh next time.
    if (!replayed) Clear();
    return replayed;
  }

  Clear();
  RecordingSink recorder(outlines_);
  std::vector<OutlineSink*> all = sinks;
  all.push_back(&recorder);
  const bool completed = DrawProfiles(state, reporter, all);
  // The pass only reads the state; should it have changed anything, it is not kept.
  if (completed && recorder.Kept() && DrawPassInputsOf(state) == inputs) {
    inputs_ = std::move(inputs);
    first_profile_ = recorder.FirstProfile();
    last_profile_ = recorder.LastProfile();
  } else {
    Clear();
  }
  return completed;
}

DrawPassCache& ExportDrawPassCache() {
  // A function-local static is created on first use and shared by every call.
  static DrawPassCache cache;
  return cache;
}

}  // namespace strevo
