// Any bytes as a native profile file: parsed, applied and written back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "table/command_error.h"
#include "formats/native_file.h"

// Parses each input twice, once with ',' and once with '.' as the decimal separator, into a fresh
// WindowState, applies it and formats it back; a CommandError ends only that separator's round.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const strevo::TextFile file = strevo::TextFromString("fuzz.txt", bytes);
  for (const char separator : {',', '.'}) {
    try {
      strevo::WindowState state(separator);
      strevo::ApplyNativeFile(state, strevo::ParseNativeFile(file, separator));
      (void)strevo::FormatNativeFile(state);
    } catch (const strevo::CommandError&) {
    }
  }
  return 0;
}
