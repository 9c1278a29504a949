#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/option_parser.h"
#include "table/reporter.h"
#include "table/window_state.h"

namespace strevo {

// A command of the window as the batch driver clicks it; false when it failed.
using Command = std::function<bool(WindowState&, Reporter&)>;

struct BatchCommands {
  Command open_profile;     // Button2Click: native or reverse-engineering file
  Command open_viro;        // SpeedButton1Click
  Command read_ug_session;  // SpeedButton2Click
  Command save_profile;     // Button1Click: native file
  Command export_profiles;  // Button6Click: format by the save dialog's filter index
  Command export_report;    // the section report (".csv")
  Command save_picture;     // the three views as a PNG or SVG file
  Command export_step;      // the closed sections and the lofted blade as STEP
  Command export_iges;      // the same as IGES
};

// The commands of the core as they exist.
BatchCommands CoreBatchCommands();

// Exit statuses a script can rely on.
enum ExitStatus { kExitOk = 0, kExitStepFailed = 1, kExitBadCommand = 2 };

// Carries out the parsed slots kind by kind in the fixed order, writing the
// console lines to `out`. Once a read has failed, later saves are skipped.
int RunPipeline(const OptionSlots& slots, WindowState& state, const BatchCommands& commands,
                std::ostream& out);

// Batch mode: banner, parsing, then help or pipeline. Returns the exit status.
int RunBatch(const std::vector<std::string>& args, WindowState& state,
             const BatchCommands& commands, std::ostream& out);

}  // namespace strevo
