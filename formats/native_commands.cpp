/*
 * Streams the table's native text into a StagedFile, commits it once every piece is written, then
 * sets the window caption to the saved path.
 */
#include "formats/native_commands.h"

#include "formats/native_file.h"
#include "formats/staged_file.h"
#include "table/command_error.h"

namespace strevo {

bool SaveProfileFile(WindowState& state, Reporter& reporter) {
  const std::string path = state.save_file_name;
  return RunCommand(reporter, [&] {
    StagedFile file(path);
    WriteNativeFile(state, [&file](std::string_view piece) { file.Write(piece); });
    file.Commit();
    SetCaptionForFile(state, path);
    return true;
  });
}

}  // namespace strevo
