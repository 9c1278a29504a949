#include "app/open_command.h"

#include "formats/native_file.h"
#include "formats/text_file.h"
#include "reverse/reverse_file_reader.h"
#include "table/command_error.h"

namespace strevo {

bool OpenProfileFile(WindowState& state, Reporter& reporter) {
  const std::string path = state.open_file_name;
  return RunReadCommand(reporter, path, [&] {
    const TextFile file = LoadTextFile(path);
    const std::string first = file.lines.empty() ? std::string() : file.lines[0];
    if (DetectNativeFileKind(first) == NativeFileKind::Reverse) {
      return OpenReverseEngineeringFile(state, file, reporter);
    }
    // An unknown first line is reported by the native parser.
    ApplyNativeFile(state, ParseNativeFile(file, state.decimal_separator));
    SetCaptionForFile(state, path);
    return true;
  });
}

}  // namespace strevo
