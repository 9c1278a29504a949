#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "app/batch_driver.h"
#include "app/option_parser.h"
#include "formats/sibling_program.h"
#include "table/cell_number.h"
#include "table/command_error.h"
#include "table/window_state.h"

namespace {

// GUI mode: no argument, or one that is no option (a file to open).
bool IsGuiMode(const std::vector<std::string>& args) {
  return args.empty() || (args.size() == 1 && !strevo::IsOptionWord(args[0]));
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (IsGuiMode(args)) {
    // The window is a program of its own, so that batch runs never load Qt.
    const std::string window = strevo::SiblingProgramPath("strevo-window");
    strevo::ExecProgram(window, std::vector<std::string>(argv + 1, argv + argc));
    std::cerr << "Strevo: cannot start the window program \"" << window
              << "\": " << std::strerror(errno) << "\n";
    return 1;
  }
  // A file-size limit makes a write fail with an error we report, not kill us.
  std::signal(SIGXFSZ, SIG_IGN);
  std::ios::sync_with_stdio(false);
  try {
    strevo::WindowState state(strevo::LocaleDecimalSeparator());
    const int status = strevo::RunBatch(args, state, strevo::CoreBatchCommands(), std::cout);
    std::cout.flush();
    return status;
  } catch (...) {
    // The commands catch their own failures; this is the last line of defence
    // (out of memory while reporting one, say): one line and a failed status.
    std::cout << "\n" << strevo::MessageForCurrentException().ConsoleText() << "\nFAILED\n";
    std::cout.flush();
    return strevo::kExitStepFailed;
  }
}
