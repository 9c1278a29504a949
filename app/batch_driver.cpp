/*
 * Turns a parsed command line into a run of window commands. RunBatch prints the banner and parses
 * the arguments, then either prints help or passes the slots to RunPipeline. RunPipeline walks a
 * fixed list of option kinds and hands each matching slot, with the word after it, to
 * Pipeline::Carry. Carry has Prepare set the shared WindowState fields (file names, save filter
 * and index, check boxes) and choose the command and its console line. It then runs the command
 * through a ConsoleReporter and prints OK or FAILED; once a read has failed, later non-read steps
 * are skipped instead of run.
 */
#include "app/batch_driver.h"

#include <algorithm>
#include <cctype>

#include "app/console_reporter.h"
#include "app/console_text.h"
#include "app/file_name_text.h"
#include "app/picture_command.h"
#include "app/terminal_text.h"
#include "app/window_commands.h"
#include "cad/cad_export.h"
#include "report/section_report_command.h"

namespace strevo {

namespace {

// Every export sets this as the save filter. The 1-based positions of its four description and
// pattern pairs are the FilterIndex values below, so the two must be reordered together.
constexpr const char* kExportFilter =
    "Файлы TurboGrid (*.curve)|*.curve|Файлы Numeca (*.geomturbo)|*.geomturbo|"
    "Файл реверс - инжиниринга (*.txt)|*.txt|Файл точек для APDL (*.dat)|*.dat";

// 1-based to match the filter pairs: kTurboGrid is the first pair (*.curve) and kApdl the fourth
// (*.dat).
enum FilterIndex { kTurboGrid = 1, kGeomTurbo = 2, kReverse = 3, kApdl = 4 };

// These are the kinds that load data. Only their failure sets read_failed_, and they still run
// after an earlier read has failed.
bool IsRead(const std::string& kind) {
  return kind == "open" || kind == "openprof" || kind == "opensntk" || kind == "openug";
}

// What one slot of a kind does: its console text and the command it clicks.
struct Step {
  std::string text;
  // Points into the BatchCommands held by the Pipeline. Every branch of Prepare sets it, and Carry
  // calls it without a null check.
  const Command* command = nullptr;
  bool report_first = false;  // the step's messages come before its line
};

// Carries out one step per Carry call against the shared WindowState. It keeps failed_ across
// steps for the exit status and read_failed_ for skipping.
class Pipeline {
 public:
  // The reporter writes to the same stream as the step lines, so command messages and step lines
  // appear in the order they happen.
  Pipeline(WindowState& state, const BatchCommands& commands, std::ostream& out)
      : state_(state), commands_(commands), out_(out), reporter_(out) {}

  void Carry(const std::string& kind, const std::string& file) {
    // saveug only ticks the UG output box and prints its notice. It runs no command, cannot fail
    // and prints no OK/FAILED.
    if (kind == "saveug") {
      state_.ug_output.checked = true;
      out_ << "Option \"Saving UG-files\" is activated\n";
      out_.flush();
      return;
    }
    // Prepare runs even for a step that will be skipped, so its file name and filter fields are
    // still written into the state.
    const Step step = Prepare(kind, file);
    // Reads are never skipped. With "-o bad.txt -open-ug res.txt", the UG read still runs after
    // the first read fails.
    const bool skipped = !IsRead(kind) && read_failed_;
    bool ok = false;
    if (step.report_first && !skipped) {
      // A picture step runs first, so the curvature lines it reports come before its "Saving..."
      // text, and OK/FAILED follows straight after.
      ok = (*step.command)(state_, reporter_);
      out_ << TerminalSafe(step.text);
    } else {
      out_ << TerminalSafe(step.text);
      // The flush makes the line show before a command that may take long. The command's own
      // messages continue on the same line.
      out_.flush();
      if (skipped) {
        // A skipped step leaves ok false, so it prints FAILED and sets failed_, giving exit status
        // 1.
        reporter_.Inform({"Пропущено: предыдущее чтение не удалось",
                          "Skipped: an earlier read failed, existing files are left as they were"});
      } else {
        ok = (*step.command)(state_, reporter_);
      }
    }
    if (!ok) {
      failed_ = true;
      // Only a failed read blocks later steps. A failed save lets the remaining saves run.
      if (IsRead(kind)) read_failed_ = true;
    }
    out_ << (ok ? "OK" : "FAILED") << "\n";
    out_.flush();
  }

  bool Failed() const { return failed_; }

 private:
  // Maps a kind to its Step and writes the dialog fields its command reads. Any kind not matched
  // here, which is only "save", goes to DetectSave.
  Step Prepare(const std::string& kind, const std::string& file) {
    const std::string quoted = "\"" + file + "\"";
    if (kind == "open") {
      state_.open_file_name = file;
      // This test is case-sensitive and looks anywhere in the name. "a.txt" is read as a Strevo
      // file, while "a.TXT" or "texn2" is read as VIRO.
      if (file.find(".txt") != std::string::npos) {
        return {"File " + quoted + " detected as Strevo-file. Reading...", &commands_.open_profile};
      }
      return {"File " + quoted + " detected as VIRO-file. Reading...", &commands_.open_viro};
    }
    if (kind == "openprof") {
      state_.open_file_name = file;
      return {"Reading file " + quoted + " as Strevo-file...", &commands_.open_profile};
    }
    if (kind == "opensntk") {
      state_.open_file_name = file;
      return {"Reading file " + quoted + " as VIRO-file...", &commands_.open_viro};
    }
    if (kind == "openug") {
      state_.open_file_name = file;
      return {"Reading file " + quoted + " as UG-file...", &commands_.read_ug_session};
    }
    if (kind == "saveprof") {
      state_.save_file_name = file;
      return {"Saving file " + quoted + " as Strevo-file...", &commands_.save_profile};
    }
    if (kind == "saveturbo") return Export(file, kTurboGrid, "TurboGrid curve-file");
    if (kind == "savenumeca") return Export(file, kGeomTurbo, "Numeca geomturbo-file");
    if (kind == "savervs") {
      return Export(file, kReverse, "Reverse-engineering text-file");
    }
    if (kind == "saveapdl") return Export(file, kApdl, "APDL-reader dat-file");
    return DetectSave(file);
  }

  Step Export(const std::string& file, int filter_index, const char* format) {
    state_.save_filter = kExportFilter;
    // The reverse-engineering box is only ever ticked here and in DetectSave, so it stays ticked
    // for the steps that follow.
    if (filter_index == kReverse) state_.reverse_engineering.checked = true;
    state_.save_file_name = file;
    state_.save_filter_index = filter_index;
    return {"Saving file \"" + file + "\" as " + format + "...", &commands_.export_profiles};
  }

  // "save": the format from the lower-cased name, first match wins.
  Step DetectSave(const std::string& file) {
    state_.save_file_name = file;
    state_.save_filter = kExportFilter;
    // The first four tests search anywhere in the lower-cased name, while the picture, STEP and
    // IGES tests need the ending. For example, "x.dat.txt" saves as APDL, and "d.TXT" matches
    // nothing and falls through to the Strevo file.
    const std::string name = LowerCase(file);
    const std::string head = "File \"" + file + "\" detected as ";
    // Only the export command's formats go through pick. The .csv and later branches leave
    // save_filter_index as it was.
    const auto pick = [&](int index, const char* format) {
      state_.save_filter_index = index;
      if (index == kReverse) state_.reverse_engineering.checked = true;
      return Step{head + format + ". Saving...", &commands_.export_profiles};
    };
    if (name.find(".curve") != std::string::npos) return pick(kTurboGrid, "TurboGrid curve-file");
    if (name.find(".geomturbo") != std::string::npos) {
      return pick(kGeomTurbo, "Numeca geomturbo-file");
    }
    // "ADPL" is kept as the console line has always read; scripts match it.
    if (name.find(".dat") != std::string::npos) return pick(kApdl, "ADPL dat-file");
    if (name.find(".csv") != std::string::npos) {
      return Step{head + "section report. Saving...", &commands_.export_report};
    }
    if (name.find("_rvs") != std::string::npos) {
      return pick(kReverse, "Reverse-engineering text-file");
    }
    if (!PictureFormatOf(file).empty()) {
      // The third field sets report_first, so the curvature lines are printed before this line.
      return {head + "picture. Saving...", &commands_.save_picture, true};
    }
    if (EndsWith(name, ".step") || EndsWith(name, ".stp")) {
      return {head + "STEP file. Saving...", &commands_.export_step};
    }
    if (EndsWith(name, ".igs") || EndsWith(name, ".iges")) {
      return {head + "IGES file. Saving...", &commands_.export_iges};
    }
    // A name that matches nothing, including one with no extension, is saved as a native file.
    return {head + "Strevo-file. Saving...", &commands_.save_profile};
  }

  WindowState& state_;
  const BatchCommands& commands_;
  std::ostream& out_;
  ConsoleReporter reporter_;
  bool failed_ = false;
  bool read_failed_ = false;
};

}  // namespace

// STEP and IGES share ExportCad; the CadFormat each lambda passes tells them apart.
BatchCommands CoreBatchCommands() {
  BatchCommands commands;
  commands.open_profile = OpenCommand;
  commands.open_viro = OpenViroCommand;
  commands.read_ug_session = UgSessionCommand;
  commands.save_profile = SaveCommand;
  commands.export_profiles = ExportCommand;
  commands.export_report = ExportSectionReport;
  commands.save_picture = SavePicture;
  commands.export_step = [](WindowState& s, Reporter& r) {
    return ExportCad(s, r, CadFormat::kStep);
  };
  commands.export_iges = [](WindowState& s, Reporter& r) {
    return ExportCad(s, r, CadFormat::kIges);
  };
  return commands;
}

// Steps run in kOrder, not in command-line order: every read comes before any save, and within one
// kind slots go left to right. So "-s b.txt -o a.txt" opens a.txt first and then saves b.txt.
int RunPipeline(const OptionSlots& slots, WindowState& state, const BatchCommands& commands,
                std::ostream& out) {
  static const char* const kOrder[] = {"open",    "openprof", "opensntk",  "openug",
                                       "saveug",  "saveprof", "saveturbo", "savenumeca",
                                       "savervs", "saveapdl", "save"};
  Pipeline pipeline(state, commands, out);
  for (const char* kind : kOrder) {
    for (int k = 1; k <= OptionSlots::kCount; ++k) {
      // Checking is_option stops an argument that happens to equal a kind name, such as a file
      // called "save", from running as a step.
      if (!slots.is_option[k] || slots.slot[k] != kind) continue;
      // The argument is the next slot; slot 20 has none and gets an empty name. saveug ignores
      // whatever this gives.
      const std::string argument = k < OptionSlots::kCount ? slots.slot[k + 1] : std::string();
      pipeline.Carry(kind, argument);
    }
  }
  return pipeline.Failed() ? kExitStepFailed : kExitOk;
}

int RunBatch(const std::vector<std::string>& args, WindowState& state,
             const BatchCommands& commands, std::ostream& out) {
  WriteBanner(out);
  const ParsedCommandLine parsed = ParseCommandLine(args, out);
  // Help is printed both when asked for (status 0) and after a bad command line (status 2). The
  // pipeline runs only on Run.
  if (parsed.outcome != ParseOutcome::Run) {
    WriteHelp(out);
    out.flush();
    return parsed.outcome == ParseOutcome::HelpAsked ? kExitOk : kExitBadCommand;
  }
  return RunPipeline(parsed.slots, state, commands, out);
}

}  // namespace strevo
