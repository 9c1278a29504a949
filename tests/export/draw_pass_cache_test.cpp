/*
 * Tests that DrawPassCache replays the stored pass while the window state it was drawn from is
 * unchanged, and draws again once any input differs. SummarySink keeps, by value, what the writers
 * read of each outline, plus the range the pass announced and whether it completed, so a replay
 * can be compared with a real draw. The fixture loads the sample blade with ',' as the decimal
 * separator before each test.
 */
#include "export/draw_pass_cache.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "export_test_support.h"
#include "formats/native_file.h"
#include "formats/text_file.h"
#include "table/table_layout.h"

namespace strevo {
namespace {

// What the writers read of an outline: its number, sides, kept ranges and edges.
struct Summary {
  int number, first_suction, last_pressure;
  std::vector<TRealPoint> suction, pressure;
  TRealPoint le_suction;
  std::array<TRealPoint, 13> trailing_arc;
  long double height;
  // The defaulted comparison lets a replay be checked against the first draw in one EXPECT_EQ.
  bool operator==(const Summary&) const = default;
};

struct SummarySink final : OutlineSink {
  void BeginPass(int first, int last) override {
    // Each pass starts with an empty list, so outlines from an earlier pass never mix in.
    range = {first, last};
    outlines.clear();
  }
  void AddProfile(const ProfileOutline& outline) override {
    outlines.push_back({outline.profile_number, outline.first_suction, outline.last_pressure,
                        outline.suction, outline.pressure, outline.le_suction, outline.trailing_arc,
                        outline.section_height});
  }
  // Only a completed pass sets ended; the failing run below leaves it false.
  void EndPass(bool completed) override { ended = completed; }

  std::pair<int, int> range;
  std::vector<Summary> outlines;
  bool ended = false;
};

class DrawPassCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ApplyNativeFile(state_, ParseNativeFile(LoadTextFile(STREVO_SAMPLE_BLADE), ','));
  }
  // Every run goes through the cache to the single summary sink.
  bool Run() { return cache_.Run(state_, reporter_, {&sink_}); }

  WindowState state_{','};
  DrawPassCache cache_;
  RecordingReporter reporter_;
  SummarySink sink_;
};

TEST_F(DrawPassCacheTest, ReplaysTheSamePassUntilAnInputChanges) {
  ASSERT_TRUE(Run());
  ASSERT_TRUE(cache_.Holds(state_));
  const auto drawn = sink_.outlines;
  ASSERT_EQ(static_cast<int>(drawn.size()), state_.ProfileCount());
  // The sink is reset, so the replay has to deliver every outline and the range again.
  sink_ = SummarySink{};
  ASSERT_TRUE(Run());  // replayed
  EXPECT_EQ(sink_.outlines, drawn);
  // A replay announces the full range, from 1 to the profile count.
  EXPECT_EQ(sink_.range, std::make_pair(1, state_.ProfileCount()));
  EXPECT_TRUE(sink_.ended);

  // Each input of the pass, changed, makes the next run draw again.
  const std::vector<std::pair<const char*, std::function<void(WindowState&)>>> changes = {
      {"cell", [](WindowState& s) { s.table.SetCell(2, 9, s.table.Cell(2, 9)); }},
      {"selector", [](WindowState& s) { s.selector.selected = 1; }},
      {"layout", [](WindowState& s) { s.viro_layout.checked = !s.viro_layout.checked; }},
      {"column order", [](WindowState& s) { s.suction_first.checked = false; }},
      {"global system", [](WindowState& s) { s.global_system.checked = true; }},
      {"invert x", [](WindowState& s) { s.invert_x.checked = true; }},
      {"invert y", [](WindowState& s) { s.invert_y.checked = true; }},
      {"removal", [](WindowState& s) { s.improved_removal.checked = false; }},
      {"angle", [](WindowState& s) { s.gcs_angle.text = "1"; }},
      {"x", [](WindowState& s) { s.gcs_x.text = "1"; }},
      {"y", [](WindowState& s) { s.gcs_y.text = "1"; }},
      {"z", [](WindowState& s) { s.gcs_z.text = "1"; }},
      {"separator", [](WindowState& s) { s.decimal_separator = '.'; }},
  };
  // The "cell" change writes back the text the cell already holds, yet it must still invalidate
  // the cache.
  for (const auto& [what, change] : changes) {
    WindowState changed = state_;
    // A copy of the state counts as the same input.
    EXPECT_TRUE(cache_.Holds(changed)) << what;  // a copy is the same input
    change(changed);
    EXPECT_FALSE(cache_.Holds(changed)) << what;
  }
}

TEST_F(DrawPassCacheTest, DrawsAgainAfterAnEditAndKeepsNoFailedPass) {
  ASSERT_TRUE(Run());
  const auto before = sink_.outlines;
  const int suction_x = ParameterColumn(state_.Layout(), 1);
  state_.gcs_x.text = "10";
  state_.global_system.checked = true;
  ASSERT_TRUE(Run());
  // With the global system on, a gcs_x of 10 moves the first outline's leading-edge x by 10.
  EXPECT_NEAR(static_cast<double>(sink_.outlines[0].le_suction.x - before[0].le_suction.x), 10,
              1e-9);

  // Text that is not a number in this column makes the pass fail.
  state_.table.SetCell(suction_x, 10, "abc");
  EXPECT_FALSE(Run());
  // A failed pass is not kept, so the cache holds nothing for this state.
  EXPECT_FALSE(cache_.Holds(state_));
  EXPECT_FALSE(sink_.ended);
  EXPECT_EQ(reporter_.messages.size(), 1u);
  // Because the failure was not stored, the next run draws again and reports a second message.
  EXPECT_FALSE(Run());  // the failure is met, and reported, again
  EXPECT_EQ(reporter_.messages.size(), 2u);
}

}  // namespace
}  // namespace strevo
