// Any bytes as a native profile file: read, drawn and reported. The report
// must reject what it cannot describe, never write NaN or Inf.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "formats/native_file.h"
#include "geometry/draw_pass.h"
#include "report/report_csv.h"
#include "report/section_report_command.h"
#include "table/command_error.h"

namespace {

struct Silent : strevo::Reporter {
  void Inform(const strevo::Message&) override {}
  bool Ask(const strevo::Message&) override { return true; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    strevo::WindowState state('.');
    strevo::ApplyNativeFile(
        state, strevo::ParseNativeFile(strevo::TextFromString("fuzz.txt", bytes), '.'));
    strevo::PrepareExportPass(state);
    strevo::SectionReportSink sink;
    Silent silent;
    if (!strevo::DrawProfiles(state, silent, {&sink})) return 0;
    const std::string text = strevo::FormatSectionReport(sink.Rows());
    for (const char* bad : {"nan", "inf"}) {
      if (text.find(bad) != std::string::npos) std::abort();
    }
  } catch (const strevo::CommandError&) {
  }
  return 0;
}
