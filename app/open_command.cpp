/*
 * Opens the file named in state.open_file_name and picks the reverse-engineering reader or the
 * native parser from the file's first line.
 */
#include "app/open_command.h"

#include "formats/native_file.h"
#include "formats/text_file.h"
#include "formats/text_stream.h"
#include "reverse/reverse_file_reader.h"
#include "table/command_error.h"

namespace strevo {

bool OpenProfileFile(WindowState& state, Reporter& reporter) {
  const std::string path = state.open_file_name;
  return RunReadCommand(reporter, path, [&] {
    std::string first;
    TextStream::OpenFile(path).ReadLine(first, 1 << 16);
    if (DetectNativeFileKind(first) == NativeFileKind::Reverse) {
      return OpenReverseEngineeringFile(state, LoadTextFile(path), reporter);
    }
    // An unknown first line is reported by the native parser.
    TextStream stream = TextStream::OpenFile(path);
    ApplyNativeFile(state, ParseNativeFile(stream, state.decimal_separator));
    // The caption changes only after parsing and applying have both succeeded.
    SetCaptionForFile(state, path);
    return true;
  });
}

}  // namespace strevo
