#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

#include "export/draw_pass_cache.h"
#include "export/intermediate_file_sink.h"
#include "export/spill_file.h"
#include "table/reporter.h"
#include "table/window_state.h"

namespace strevo {

// Everything the reverse-engineering text of a pass depends on: the pass's
// own inputs (and so its outlines), the method's options and the share.
struct ReverseSectionInputs {
  DrawPassInputs pass;
  bool spline = false, cubic = false, tangent = false;
  std::string share;

  bool operator==(const ReverseSectionInputs&) const = default;
};

ReverseSectionInputs ReverseSectionInputsOf(const WindowState& state);

// The reverse-engineering text of the last pass that computed every profile,
// kept in a temporary file with the messages each profile reported and the
// share the computation left in its field. A pass on the same inputs gets the
// same text, the same messages in the same order and the same share, without
// computing the parameters again.
class ReverseSectionsCache {
 public:
  // The formatter of one pass on `state`, whose messages go to `reporter`.
  std::unique_ptr<ReverseFileFormatter> Formatter(WindowState& state, Reporter& reporter);
  // Whether a pass on `state` would be served from the kept text.
  bool Holds(const WindowState& state) const;
  void Clear();

 private:
  friend class CachingReverseFormatter;

  struct Section {
    off_t offset = 0;
    std::size_t size = 0;
    std::vector<Message> messages;
  };

  bool complete_ = false;
  ReverseSectionInputs inputs_;
  int first_profile_ = 1, last_profile_ = 0;
  std::string share_after_;
  SpillFile text_;
  std::vector<Section> sections_;
};

// The cache the export command computes the reverse-engineering text through.
ReverseSectionsCache& ExportReverseSectionsCache();

}  // namespace strevo
