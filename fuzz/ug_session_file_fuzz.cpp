// Any bytes as a UG session file, applied to tables of both layouts.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "table/command_error.h"
#include "formats/ug_session_file.h"

// Passes inputs whose first line passes IsUgSessionHeader to ParseUgSessionFile for both table
// layouts, discarding the result and any CommandError.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const strevo::TextFile file = strevo::TextFromString("fuzz_ug.txt", bytes);
  if (file.lines.empty() || !strevo::IsUgSessionHeader(file.lines[0])) return 0;
  for (const auto layout : {strevo::TableLayout::SharedX, strevo::TableLayout::Viro}) {
    // Both tables hold three profiles: 4 columns each in Viro and 2 in SharedX, plus 2, which
    // gives 14 and 8 columns.
    const int columns = layout == strevo::TableLayout::Viro ? 4 * 3 + 2 : 2 * 3 + 2;
    try {
      (void)strevo::ParseUgSessionFile(file, columns, layout, '.');
    } catch (const strevo::CommandError&) {
    }
  }
  return 0;
}
