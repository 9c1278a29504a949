#include "formats/native_commands.h"

#include "table/command_error.h"
#include "formats/native_file.h"
#include "formats/staged_file.h"

namespace strevo {

bool SaveProfileFile(WindowState& state, Reporter& reporter) {
  const std::string path = state.save_file_name;
  return RunCommand(reporter, [&] {
    WriteFileAtomically(path, FormatNativeFile(state));
    SetCaptionForFile(state, path);
    return true;
  });
}

}  // namespace strevo
