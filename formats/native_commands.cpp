#include "formats/native_commands.h"

#include "formats/staged_file.h"
#include "formats/command_error.h"
#include "formats/native_file.h"
#include "formats/text_file.h"

namespace strevo {

namespace {

bool ReadReverseEngineeringFile(WindowState&, const TextFile& file, Reporter& reporter) {
  const std::string name = FileNameOnly(file.path);
  reporter.Inform({"Файл реверс-инжиниринга \"" + name + "\" пока не поддерживается",
                   "Reverse-engineering file \"" + name + "\" is not supported yet"});
  return false;
}

}  // namespace

bool OpenProfileFile(WindowState& state, Reporter& reporter) {
  const std::string path = state.open_file_name;
  try {
    const TextFile file = LoadTextFile(path);
    const std::string first = file.lines.empty() ? std::string() : file.lines[0];
    switch (DetectNativeFileKind(first)) {
      case NativeFileKind::Reverse:
        return ReadReverseEngineeringFile(state, file, reporter);
      case NativeFileKind::Unknown:  // the parser reports it
      case NativeFileKind::Native:
        break;
    }
    ApplyNativeFile(state, ParseNativeFile(file, state.decimal_separator));
    SetCaptionForFile(state, path);
    return true;
  } catch (const CommandError& error) {
    reporter.Inform(error.message());
    return false;
  }
}

bool SaveProfileFile(WindowState& state, Reporter& reporter) {
  const std::string path = state.save_file_name;
  try {
    WriteFileAtomically(path, FormatNativeFile(state));
    SetCaptionForFile(state, path);
    return true;
  } catch (const CommandError& error) {
    reporter.Inform(error.message());
    return false;
  }
}

}  // namespace strevo
