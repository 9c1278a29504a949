/*
 * Tests ReverseSectionsCache through ExportProfilesWithPass. The sample blade is loaded from its
 * native file with the reverse-engineering option set, the cache is passed in, and
 * DrawPassCache::Run serves as the draw pass. Each Export clears the recording reporter and
 * returns the written file together with the console lines, so whole exports can be compared.
 * Holds(state) is then checked against changes to the options, the share and the table.
 */
#include "export/reverse_sections_cache.h"

#include <gtest/gtest.h>

#include "export/draw_pass_cache.h"
#include "export/export_pipeline.h"
#include "export/temp_folder.h"
#include "export_test_support.h"
#include "formats/native_file.h"
#include "formats/text_file.h"

namespace strevo {
namespace {

namespace fs = std::filesystem;

class ReverseSectionsCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ApplyNativeFile(state_, ParseNativeFile(LoadTextFile(STREVO_SAMPLE_BLADE), ','));
    state_.temp_folder = temp_.Path();
    state_.reverse_engineering.checked = true;
    state_.save_filter_index = 3;
  }

  // The reverse-engineering file of one export, and the messages it reported.
  std::pair<std::string, std::vector<std::string>> Export() {
    // Clearing first makes each returned list hold only that export's messages.
    reporter_.messages.clear();
    state_.save_file_name = (dir_ / "blade_rvs.txt").string();
    const auto pass = [this](WindowState& s, Reporter& r, const std::vector<OutlineSink*>& sinks) {
      return pass_cache_.Run(s, r, sinks);
    };
    EXPECT_TRUE(ExportProfilesWithPass(state_, reporter_, pass, &cache_));
    return {ReadFile(dir_ / "blade_rvs.txt"), reporter_.ConsoleLines()};
  }

  const test::TestFolder test_folder_{"reverse_cache"};
  const fs::path dir_ = test_folder_.Path();
  TempFolder temp_ = TempFolder::Create();
  WindowState state_{','};
  DrawPassCache pass_cache_;
  ReverseSectionsCache cache_;
  RecordingReporter reporter_;
};

TEST_F(ReverseSectionsCacheTest, ReplaysTextMessagesAndShareUntilAnOptionChanges) {
  // The cubic spline through the tangents clamps the share and shows it.
  state_.cubic_spline.checked = true;
  state_.tangent_spline.checked = true;
  state_.share.text = "5";
  const auto computed = Export();
  // The share of 5 is clamped and shown with the state's comma separator, so the text now differs
  // from the value the cached sections were computed from.
  EXPECT_EQ(state_.share.text, "0,99");
  EXPECT_FALSE(cache_.Holds(state_));  // the share it was computed from is gone

  const auto again = Export();  // computed from the shown share, and kept
  EXPECT_TRUE(cache_.Holds(state_));
  const auto replayed = Export();
  // The third export replays the cache, and its file and messages must match the second export's
  // exactly.
  EXPECT_EQ(replayed, again);
  EXPECT_EQ(replayed.first, computed.first);
  EXPECT_EQ(state_.share.text, "0,99");

  // Each spline option invalidates the cache when flipped and validates it again when flipped
  // back, so Holds compares the option values themselves.
  for (CheckBox* option :
       {&state_.mean_line_spline, &state_.cubic_spline, &state_.tangent_spline}) {
    option->checked = !option->checked;
    EXPECT_FALSE(cache_.Holds(state_));
    option->checked = !option->checked;
    EXPECT_TRUE(cache_.Holds(state_));
  }
  // Writing a cell with its own value is enough to drop the cache.
  state_.table.SetCell(1, 1, state_.table.Cell(1, 1));
  EXPECT_FALSE(cache_.Holds(state_));
}

}  // namespace
}  // namespace strevo
