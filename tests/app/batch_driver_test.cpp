/*
 * Tests the batch driver in two ways. First, against a fake window whose commands only record
 * their name and the file name the driver put in the dialog state. This shows the order of the
 * steps, how an output's extension chooses the command and filter index, and the console lines and
 * exit statuses. Second, by running the built program in a fresh folder, to check the banner, the
 * help text, the exit statuses and a byte-exact native round trip.
 */
#include "app/batch_driver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "program_folder.h"
#include "test_folder.h"

namespace strevo {
namespace {

// Records every command the driver clicks, with the dialog state it saw.
struct FakeWindow {
  std::vector<std::string> calls;
  bool fail_reads = false;

  // The returned command ignores the reporter. It succeeds unless it is a read and fail_reads is
  // set.
  Command Record(const std::string& name, bool is_read) {
    return [this, name, is_read](WindowState& state, Reporter&) {
      std::string call = name;
      // The prefix test matches both "open" and "openviro".
      if (name.rfind("open", 0) == 0 || name == "ug") call += " " + state.open_file_name;
      if (name == "save" || name == "report" || name == "picture" || name == "step" ||
          name == "iges") {
        call += " " + state.save_file_name;
      }
      if (name == "export") {
        // The filter index and the "rvs" mark show which export the driver chose from the
        // extension.
        call += " " + state.save_file_name + " #" + std::to_string(state.save_filter_index) +
                (state.reverse_engineering.checked ? " rvs" : "");
      }
      calls.push_back(call);
      return !(is_read && fail_reads);
    };
  }
  BatchCommands Commands() {
    return {Record("open", true),     Record("openviro", true), Record("ug", true),
            Record("save", false),    Record("export", false),  Record("report", false),
            Record("picture", false), Record("step", false),    Record("iges", false)};
  }
};

std::vector<std::string> RunWith(FakeWindow& window, const std::vector<std::string>& args,
                                 std::string* console = nullptr, int* status = nullptr) {
  // Each run starts from a fresh state with ',' as the separator. The calls returned are the ones
  // this window has collected so far.
  WindowState state(',');
  std::ostringstream out;
  const int code = RunBatch(args, state, window.Commands(), out);
  if (console) *console = out.str();
  if (status) *status = code;
  return window.calls;
}

// Reads always run before saves, and within one kind a fixed order is used. For example, -o runs
// before -op, and -osntk before -oug, whatever order the arguments come in. The extension is
// matched case-insensitively and only its last part counts, so "b.step.txt" is a native save. A
// bare "-sug" clicks nothing.
TEST(BatchDriver, CarriesKindsInTheirFixedOrder) {
  const struct {
    std::vector<std::string> args;
    std::vector<std::string> calls;
  } cases[] = {
      {{"-op", "b.txt", "-o", "a.txt"}, {"open a.txt", "open b.txt"}},
      {{"-s", "a.txt", "-op", "b.txt"}, {"open b.txt", "save a.txt"}},
      {{"-O", "A.TXT"}, {"openviro A.TXT"}},
      {{"-o", "x.txt.bak"}, {"open x.txt.bak"}},
      {{"-s", "C.Curve"}, {"export C.Curve #1"}},
      {{"-s", "x_rvs.dat"}, {"export x_rvs.dat #4"}},
      {{"-s", "Blade.CSV"}, {"report Blade.CSV"}},
      {{"-s", "x_rvs.csv"}, {"report x_rvs.csv"}},
      {{"-s", "x_RVS.txt"}, {"export x_RVS.txt #3 rvs"}},
      {{"-s", "b.GeomTurbo", "-sapdl", "e"}, {"export e #4", "export b.GeomTurbo #2"}},
      {{"-savervs", "r.txt"}, {"export r.txt #3 rvs"}},
      {{"-oug", "res.txt", "-osntk", "v"}, {"openviro v", "ug res.txt"}},
      {{"-s", "open", "-o", "a.txt"}, {"open a.txt", "save open"}},
      {{"-sug"}, {}},
      {{"-s", "B.STEP", "-s", "b.stp"}, {"step B.STEP", "step b.stp"}},
      {{"-s", "b.Igs", "-s", "b.iges"}, {"iges b.Igs", "iges b.iges"}},
      {{"-s", "b.step.txt"}, {"save b.step.txt"}},
  };
  for (const auto& c : cases) {
    FakeWindow window;
    EXPECT_EQ(RunWith(window, c.args), c.calls) << c.args[0] << " " << c.args[1];
  }
}

TEST(BatchDriver, WritesTwoStepConsoleLinesAndExitStatus) {
  FakeWindow window;
  std::string console;
  int status = -1;
  // "-sug" is only an option: it prints its line but makes no call of its own.
  RunWith(window, {"-o", "a.txt", "-sug", "-s", "b.curve"}, &console, &status);
  EXPECT_EQ(status, kExitOk);
  EXPECT_NE(console.find("\nFile \"a.txt\" detected as Strevo-file. Reading...OK\n"
                         "Option \"Saving UG-files\" is activated\n"
                         "File \"b.curve\" detected as TurboGrid curve-file. Saving...OK\n"),
            std::string::npos);
}

// Once the read fails, both saves are skipped, including the "-sn" geomturbo save, and existing
// files are left as they were. The run ends with the step-failed status.
TEST(BatchDriver, AFailedReadSkipsEverySaveAfterIt) {
  FakeWindow window;
  window.fail_reads = true;
  std::string console;
  int status = -1;
  const auto calls = RunWith(window, {"-o", "a.txt", "-s", "b.txt", "-sn", "c"}, &console, &status);
  EXPECT_EQ(status, kExitStepFailed);
  EXPECT_EQ(calls, std::vector<std::string>{"open a.txt"});
  EXPECT_NE(console.find("Reading...FAILED\n"), std::string::npos);
  EXPECT_NE(console.find("as Numeca geomturbo-file...Skipped: an earlier read failed, existing "
                         "files are left as they were\nFAILED\n"),
            std::string::npos);
}

// An unknown option and two bare arguments are both command errors. Help and both errors print the
// help text, and none of them clicks a command.
TEST(BatchDriver, HelpAndCommandErrorsHaveTheirOwnStatus) {
  for (const auto& [args, expected] : std::vector<std::pair<std::vector<std::string>, int>>{
           {{"-h"}, kExitOk}, {{"-x"}, kExitBadCommand}, {{"a", "b"}, kExitBadCommand}}) {
    FakeWindow window;
    std::string console;
    int status = -1;
    EXPECT_TRUE(RunWith(window, args, &console, &status).empty());
    EXPECT_EQ(status, expected);
    EXPECT_NE(console.find("Starting methods:"), std::string::npos);
  }
}

// The program itself, as a user runs it, in an empty folder.
std::string RunProgram(const std::string& arguments, int* status) {
  // Each run gets its own new folder, so outputs from one run cannot reach the next.
  const test::ProgramFolder folder("program");
  const auto result = folder.Run("strevo " + arguments);
  *status = result.status;
  return result.console;
}

TEST(BatchProgram, PrintsBannerAndHelpExactly) {
  int status = -1;
  const std::string output = RunProgram("-h", &status);
  EXPECT_EQ(status, 0);
  // The banner is compared exactly: a leading blank line and a 61-character line, 63 characters in
  // all.
  EXPECT_EQ(output.substr(0, 63),
            "\nStrevo - program for convert point-formats of blade-machines.\n");
  EXPECT_NE(output.find("\n\nStarting methods:\n1. without any parameters"), std::string::npos);
  EXPECT_NE(output.find("Strevo - \"d.TXT\", APDL-reader - \"e.dat\".\n"
                        "File types will be detected automaticaly using filename extension\n\n"),
            std::string::npos);
  EXPECT_EQ(output.back(), '\n');
  RunProgram("-x", &status);
  // The exit statuses seen here are 0 for help, 2 for a bad command and 1 for a failed step.
  EXPECT_EQ(status, 2);
  EXPECT_NE(RunProgram("-o nonexistent/a.txt", &status)
                .find("Reading...Cannot open file \"nonexistent/a.txt\": no such file\nFAILED\n"),
            std::string::npos);
  EXPECT_EQ(status, 1);
  RunProgram("a.txt", &status);  // window mode, not built yet
  EXPECT_EQ(status, 1);
}

TEST(BatchProgram, RewritesTheSampleBladeToAnAbsolutePath) {
  const test::TestFolder folder("copy");
  const auto copy = folder / "copy.txt";
  const std::string sample = std::string(STREVO_FIXTURES) + "/../../samples/blade.txt";
  int status = -1;
  const std::string output = RunProgram("-open " + sample + " -save " + copy.string(), &status);
  EXPECT_EQ(status, 0) << output;
  // Reading the sample and saving it natively must reproduce the file byte for byte.
  EXPECT_EQ(test::ReadFile(copy), test::ReadFile(sample));
}

}  // namespace
}  // namespace strevo
