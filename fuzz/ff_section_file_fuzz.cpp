// Any bytes as an FF section file: parsed, and its dialog label built.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "table/command_error.h"
#include "formats/ff_section_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const strevo::TextFile file = strevo::TextFromString("fuzz_ff.dat", bytes);
  try {
    (void)strevo::ParseFfSectionFile(file);
  } catch (const strevo::CommandError&) {
  }
  return 0;
}
