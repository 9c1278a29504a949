// Inputs the section report's fuzzer once failed on: each must now be drawn
// and reported, or rejected, cleanly.
#include <gtest/gtest.h>

#include <filesystem>

#include "formats/native_file.h"
#include "formats/text_file.h"
#include "geometry/draw_pass.h"
#include "report/report_csv.h"
#include "report/section_report_command.h"
#include "report_test_support.h"
#include "table/command_error.h"

namespace strevo {
namespace {

TEST(FuzzRegressions, SectionReportRejectsOrReportsEveryInput) {
  const auto folder =
      std::filesystem::path(STREVO_FIXTURES) / "fuzz_regressions" / "section_report";
  if (!std::filesystem::exists(folder)) return;  // no findings kept
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string path = entry.path().string();
    try {
      WindowState state('.');
      ApplyNativeFile(state, ParseNativeFile(LoadTextFile(path), '.'));
      PrepareExportPass(state);
      SectionReportSink sink;
      testing::RecordingReporter log;
      if (!DrawProfiles(state, log, {&sink})) continue;
      const std::string text = FormatSectionReport(sink.Rows());
      EXPECT_EQ(text.find("nan"), std::string::npos) << path;
      EXPECT_EQ(text.find("inf"), std::string::npos) << path;
    } catch (const CommandError&) {
    }
  }
}

}  // namespace
}  // namespace strevo
