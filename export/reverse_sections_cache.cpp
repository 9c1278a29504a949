/*
 * Keeps the reverse-engineering text of a pass in a spill file, so that a later pass on equal
 * inputs replays it instead of recomputing it. CachingReverseFormatter decides at AppendOpening
 * whether to replay, by comparing the inputs and the profile range with the cache. A replay copies
 * each section's bytes back and re-sends its recorded messages. A fresh pass computes through
 * ReverseFileSections and records each section's bytes, offset and messages. The cache counts as
 * complete only once every profile of the range is recorded, and it is cleared when a question was
 * asked or the file fails.
 */
#include "export/reverse_sections_cache.h"

#include "reverse/reverse_file_sections.h"

namespace strevo {

namespace {

// Passes every message on and keeps those of the profile under way.
class MessageRecorder final : public Reporter {
 public:
  explicit MessageRecorder(Reporter& target) : target_(target) {}
  void Inform(const Message& message) override {
    messages.push_back(message);
    target_.Inform(message);
  }
  bool Ask(const Message& question) override {
    asked = true;  // an answer cannot be replayed
    return target_.Ask(question);
  }

  std::vector<Message> messages;
  bool asked = false;

 private:
  Reporter& target_;
};

}  // namespace

// Replays the kept text when the pass's inputs match it, else computes each
// section and keeps it for the next pass.
class CachingReverseFormatter final : public ReverseFileFormatter {
 public:
  CachingReverseFormatter(ReverseSectionsCache& cache, WindowState& state, Reporter& reporter)
      : cache_(cache),
        state_(state),
        reporter_(reporter),
        recorder_(reporter),
        sections_(state, recorder_) {}

  void AppendOpening(std::string& out, int first_profile, int last_profile) override {
    inputs_ = ReverseSectionInputsOf(state_);
    // Replay needs a complete cache, equal inputs and the same first and last profile; otherwise
    // the cache is cleared and rebuilt from this pass.
    replaying_ = cache_.complete_ && cache_.inputs_ == inputs_ &&
                 cache_.first_profile_ == first_profile && cache_.last_profile_ == last_profile;
    if (replaying_) {
      next_ = 0;
      // Replay skips the computation, so the share that the computation left in the field is
      // restored here.
      state_.share.text = cache_.share_after_;
      return;
    }
    cache_.Clear();
    // When no spill file can be opened, recording stays false and the pass only computes.
    recording_ = cache_.text_.Open();
    cache_.first_profile_ = first_profile;
    cache_.last_profile_ = last_profile;
    sections_.AppendOpening(out, first_profile, last_profile);
  }

  void AppendSection(std::string& out, const ProfileOutline& outline) override {
    if (replaying_) return Replay(out);
    const std::size_t before = out.size();
    recorder_.messages.clear();
    sections_.AppendSection(out, outline);
    // An answer cannot be replayed, so a section that asked drops the whole cache and stops
    // recording for this pass.
    if (recording_ && recorder_.asked) {
      recording_ = false;
      cache_.Clear();
    }
    if (!recording_) return;
    ReverseSectionsCache::Section section;
    section.size = out.size() - before;
    section.messages = std::move(recorder_.messages);
    recording_ = cache_.text_.Append(out.data() + before, section.size, section.offset);
    if (!recording_) return cache_.Clear();
    cache_.sections_.push_back(std::move(section));
    // With profiles 3 to 7 the cache completes at the fifth section; only then are the inputs and
    // the resulting share stored.
    const auto expected =
        static_cast<std::size_t>(cache_.last_profile_ - cache_.first_profile_ + 1);
    if (cache_.sections_.size() == expected) {
      cache_.complete_ = true;
      cache_.inputs_ = inputs_;
      cache_.share_after_ = state_.share.text;
    }
  }

 private:
  void Replay(std::string& out) {
    // at() throws if a replay asks for more sections than were recorded.
    const ReverseSectionsCache::Section& section = cache_.sections_.at(next_++);
    for (const Message& message : section.messages) reporter_.Inform(message);
    const std::size_t before = out.size();
    out.resize(before + section.size);
    cache_.text_.Read(section.offset, section.size, out.data() + before);
  }

  ReverseSectionsCache& cache_;
  WindowState& state_;
  Reporter& reporter_;
  MessageRecorder recorder_;
  ReverseFileSections sections_;
  ReverseSectionInputs inputs_;
  bool replaying_ = false;
  bool recording_ = false;
  std::size_t next_ = 0;
};

ReverseSectionInputs ReverseSectionInputsOf(const WindowState& state) {
  ReverseSectionInputs inputs;
  inputs.pass = DrawPassInputsOf(state);
  inputs.spline = state.mean_line_spline.checked;
  inputs.cubic = state.cubic_spline.checked;
  inputs.tangent = state.tangent_spline.checked;
  inputs.share = state.share.text;
  return inputs;
}

std::unique_ptr<ReverseFileFormatter> ReverseSectionsCache::Formatter(WindowState& state,
                                                                      Reporter& reporter) {
  return std::make_unique<CachingReverseFormatter>(*this, state, reporter);
}

bool ReverseSectionsCache::Holds(const WindowState& state) const {
  return complete_ && inputs_ == ReverseSectionInputsOf(state);
}

void ReverseSectionsCache::Clear() {
  complete_ = false;
  text_.Close();
  sections_.clear();
  sections_.shrink_to_fit();
}

ReverseSectionsCache& ExportReverseSectionsCache() {
  static ReverseSectionsCache cache;
  return cache;
}

}  // namespace strevo
