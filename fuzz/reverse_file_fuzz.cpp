// Any bytes as a reverse-engineering file (with each valid header): parsed,
// applied, and the rebuilt table saved as a native file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "table/command_error.h"
#include "formats/native_file.h"
#include "reverse/reverse_file_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const char* const kHeaders[] = {"#Strevo_reverse_engineering_file_version_1",
                                         "#Strevo_reverse_engineering_file_version_2",
                                         "#Strevo_reverse_engineering_file_version_2.1",
                                         "#Strevo_reverse_engineering_file_version_2.2"};
  // The first byte picks the version; the rest is the body.
  std::string text = kHeaders[data[0] % 4];
  text += "\r\n";
  text.append(reinterpret_cast<const char*>(data + 1), size - 1);
  const strevo::TextFile file = strevo::TextFromString("fuzz_rvs.txt", text);
  try {
    strevo::WindowState state(',');
    strevo::ApplyReverseFile(state, strevo::ReadReverseFile(file, ','));
    (void)strevo::FormatNativeFile(state);
  } catch (const strevo::CommandError&) {
  }
  return 0;
}
