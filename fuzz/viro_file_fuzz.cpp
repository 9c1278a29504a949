// Any bytes as a VIRO blade file: parsed, applied and saved as a native file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "table/command_error.h"
#include "formats/native_file.h"
#include "formats/viro_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const strevo::TextFile file = strevo::TextFromString("fuzz.viro", bytes);
  try {
    strevo::WindowState state(',');
    strevo::ViroFileContent content = strevo::ParseViroFile(file, ',');
    (void)strevo::ViroQuestion(content.title);
    strevo::ApplyViroFile(state, std::move(content));
    (void)strevo::FormatNativeFile(state);
  } catch (const strevo::CommandError&) {
  }
  return 0;
}
