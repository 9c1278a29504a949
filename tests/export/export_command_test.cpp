/*
 * End-to-end tests of the export command. ExportProfilesWithPass writes one output file, chosen by
 * the dialog's filter index, and optionally the UG point files, using a FakePass for the outlines.
 * Each fixture has its own output folder and temporary folder, with a selector for two profiles.
 * The checks compare outputs with golden files. They cover output kinds, replacement, the
 * coordinate-system switch, an empty table, the UG folder name, what is left after failures, a
 * private temporary folder, and two processes exporting at once.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>

#include "export/export_names.h"
#include "export/export_pipeline.h"
#include "export/geomturbo_sections.h"
#include "export/temp_folder.h"
#include "export_test_support.h"
#include "sample_blade.h"

namespace strevo {
namespace {

namespace fs = std::filesystem;

class ExportCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Intermediate files go to the fixture's own temporary folder, which must be empty after a
    // successful export.
    state_.temp_folder = temp_.Path();
    state_.selector.SetUp(2);
    pass_.blade = SampleBlade();
  }

  // The pass is passed by reference, so the tests can read what it recorded, such as selected and
  // global_system.
  bool Export(int filter_index, const fs::path& target) {
    state_.save_filter_index = filter_index;
    state_.save_file_name = target.string();
    return ExportProfilesWithPass(state_, reporter_, std::ref(pass_));
  }

  const test::TestFolder test_folder_{"out"};
  const fs::path dir_ = test_folder_.Path();
  TempFolder temp_ = TempFolder::Create();
  WindowState state_;
  RecordingReporter reporter_;
  FakePass pass_;
};

// Every kind from a selector set to one profile: all profiles are written.
TEST_F(ExportCommandTest, WritesTheKindTheFilterIndexChooses) {
  struct Case {
    int index;
    const char* target;
    const char* golden;
  };
  // The filter index alone picks the kind: index 2 writes GeomTurbo even to "e.dat", and indices 3
  // and 7 both write the curve format.
  for (const Case& c :
       {Case{1, "a.curve", "blade.curve"}, Case{2, "b.geomturbo", "blade.geomturbo"},
        Case{3, "c.txt", "blade.curve"}, Case{4, "d.dat", "blade.dat"},
        Case{2, "e.dat", "blade.geomturbo"}, Case{7, "f.x", "blade.curve"}}) {
    state_.selector.selected = 2;
    ASSERT_TRUE(Export(c.index, dir_ / c.target)) << c.target;
    EXPECT_EQ(ReadFile(dir_ / c.target), Golden(c.golden)) << c.target;
    // The export resets the selector to 0, both in the state and in what the pass received.
    EXPECT_EQ(state_.selector.selected, 0);
    EXPECT_EQ(pass_.selected, 0);
  }
  EXPECT_TRUE(reporter_.messages.empty());
  EXPECT_EQ(FileNames(dir_).size(), 6u);  // nothing else left beside the outputs
}

TEST_F(ExportCommandTest, ReplacesAnExistingFileWhole) {
  // The old file is far longer than the output, so any leftover tail would break the comparison.
  std::ofstream(dir_ / "a.curve") << std::string(100000, 'x');
  ASSERT_TRUE(Export(1, dir_ / "a.curve"));
  EXPECT_EQ(ReadFile(dir_ / "a.curve"), Golden("blade.curve"));
}

TEST_F(ExportCommandTest, SwitchesTheCoordinateSystemOnUnlessReverseEngineeringIsOn) {
  ASSERT_TRUE(Export(1, dir_ / "a.curve"));
  EXPECT_TRUE(pass_.global_system);
  // Export switches the global system on and enables the fields that depend on it.
  EXPECT_TRUE(state_.gcs_z.enabled && state_.gcs_angle.enabled && state_.invert_x.enabled);

  WindowState reverse;
  reverse.temp_folder = temp_.Path();
  reverse.selector.SetUp(2);
  reverse.reverse_engineering.checked = true;
  reverse.save_file_name = (dir_ / "b.curve").string();
  // The hand-made outlines are no real profiles, so the reverse computation
  // may refuse them; the option stays as the user set it either way.
  ExportProfilesWithPass(reverse, reporter_, std::ref(pass_));
  // With reverse engineering on, the pass sees the global system off and its fields stay disabled.
  EXPECT_FALSE(pass_.global_system);
  EXPECT_FALSE(reverse.gcs_z.enabled);
}

TEST_F(ExportCommandTest, EmptyTableGivesFilesWithACountOfZero) {
  state_.selector.SetUp(0);
  pass_.blade.clear();
  ASSERT_TRUE(Export(1, dir_ / "a.curve"));
  ASSERT_TRUE(Export(2, dir_ / "a.geomturbo"));
  ASSERT_TRUE(Export(4, dir_ / "a.dat"));
  // For zero profiles the curve file is empty, while GeomTurbo writes both sides with a count of
  // 0.
  EXPECT_EQ(ReadFile(dir_ / "a.curve"), "");
  EXPECT_EQ(ReadFile(dir_ / "a.geomturbo"), GeomTurboHeader() +
                                                "suction\r\nSECTIONAL\r\n          0\r\n" +
                                                "pressure\r\nSECTIONAL\r\n          0\r\n");
  EXPECT_EQ(ReadFile(dir_ / "a.dat"), "# Profiles Count\r\n0\r\n");
}

TEST_F(ExportCommandTest, UgPointFilesGoIntoTheUgFolderWithAndWithoutEdges) {
  state_.ug_output.checked = true;
  for (const bool edges : {true, false}) {
    state_.ug_edges.checked = edges;
    fs::create_directories(dir_ / "blade_UG");
    // A stale generated file and a file of the user's own are placed first. The export must
    // overwrite the first and leave the second alone.
    std::ofstream(dir_ / "blade_UG" / "1_C.dat") << "old";
    std::ofstream(dir_ / "blade_UG" / "notes.txt") << "mine";
    ASSERT_TRUE(Export(4, dir_ / "blade.dat"));
    const std::string golden = edges ? "ug_edges/" : "ug_points/";
    EXPECT_EQ(FileNames(dir_ / "blade_UG"),
              (std::vector<std::string>{"1_C.dat", "1_K.dat", "2_C.dat", "2_K.dat", "notes.txt"}));
    for (const char* name : {"1_C.dat", "1_K.dat", "2_C.dat", "2_K.dat"}) {
      EXPECT_EQ(ReadFile(dir_ / "blade_UG" / name), Golden(golden + name)) << golden << name;
    }
    EXPECT_EQ(ReadFile(dir_ / "blade_UG" / "notes.txt"), "mine");
    // The UG files are moved out of the temporary folder, so it ends up empty.
    EXPECT_TRUE(FileNames(temp_.Path()).empty()) << "files are moved, not copied";
  }
}

TEST(UgPointFolderTest, CutsTheSaveNameBeforeItsFirstDot) {
  struct Case {
    const char* save;
    const char* folder;
  };
  for (const Case& c :
       {Case{"/w/blade.curve", "/w/blade_UG"}, Case{"/w/blade.v2.dat", "/w/blade_UG"},
        Case{"/w/run.3/blade.curve", "/w/run_UG"}, Case{"blade", "_UG"},
        Case{"./blade.dat", "_UG"}}) {
    // The path is cut before its first dot, even a dot in a folder, and "_UG" is appended.
    // "/w/run.3/blade.curve" gives "/w/run_UG", while "blade" and "./blade.dat" give just "_UG".
    EXPECT_EQ(UgPointFolder(c.save), c.folder) << c.save;
  }
}

// The folder names above, as the export creates them.
TEST_F(ExportCommandTest, UgFolderOfANameWithADottedFolderOrWithoutDot) {
  state_.ug_output.checked = true;
  fs::create_directories(dir_ / "run.3");
  ASSERT_TRUE(Export(1, dir_ / "run.3" / "blade.curve"));
  EXPECT_EQ(FileNames(dir_ / "run_UG").size(), 4u);

  const fs::path previous = fs::current_path();
  // A relative name resolves against the working directory. It is restored before the assertion,
  // so a failure cannot leave it changed for later tests.
  fs::current_path(dir_ / "run.3");
  const bool ok = Export(1, "blade");
  fs::current_path(previous);
  ASSERT_TRUE(ok);
  EXPECT_EQ(ReadFile(dir_ / "run.3" / "blade"), Golden("blade.curve"));
  EXPECT_EQ(FileNames(dir_ / "run.3" / "_UG").size(), 4u);
}

// A failing pass writes nothing: existing outputs and UG files stay as they were.
TEST_F(ExportCommandTest, FailingPassLeavesExistingFilesUntouched) {
  state_.ug_output.checked = true;
  fs::create_directories(dir_ / "blade_UG");
  std::ofstream(dir_ / "blade_UG" / "1_C.dat") << "old ug";
  // The pass fails at profile 2, after the first profile has already been drawn.
  pass_.fail_at = 2;
  for (const int index : {1, 2, 3, 4}) {
    std::ofstream(dir_ / "blade.out") << "old output";
    reporter_.messages.clear();
    EXPECT_FALSE(Export(index, dir_ / "blade.out"));
    // Each failing export reports exactly one message.
    EXPECT_EQ(reporter_.ConsoleLines(), std::vector<std::string>{"Cannot read profile number 2"});
    EXPECT_EQ(ReadFile(dir_ / "blade.out"), "old output");
    EXPECT_EQ(FileNames(dir_ / "blade_UG"), std::vector<std::string>{"1_C.dat"});
    EXPECT_EQ(ReadFile(dir_ / "blade_UG" / "1_C.dat"), "old ug");
  }
  fs::remove_all(dir_ / "blade_UG");
  EXPECT_FALSE(Export(1, dir_ / "blade.curve"));
  // With no UG folder present beforehand, the failed export does not create one.
  EXPECT_EQ(FileNames(dir_), std::vector<std::string>{"blade.out"});  // no new UG folder
}

TEST_F(ExportCommandTest, WriteFailuresAreReportedOnceAndLeaveNoFile) {
  // A pass that never ends makes the export report that the profiles were not built completely.
  pass_.forget_end = true;
  EXPECT_FALSE(Export(1, dir_ / "a.curve"));
  pass_.forget_end = false;
  EXPECT_FALSE(Export(2, dir_ / "missing" / "b.geomturbo"));
  // A temporary folder that does not exist makes writing fail, and the message names apdl.tmp.
  state_.temp_folder = (dir_ / "gone/").string();
  EXPECT_FALSE(Export(4, dir_ / "c.dat"));
  const std::vector<std::string> lines = reporter_.ConsoleLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "The profiles were not built completely");
  EXPECT_NE(lines[1].find("b.geomturbo"), std::string::npos);
  EXPECT_NE(lines[2].find("apdl.tmp"), std::string::npos);
  // None of the three failures left a file in the output folder.
  EXPECT_TRUE(FileNames(dir_).empty());
}

TEST_F(ExportCommandTest, WithoutAProgramFolderTheCommandUsesAPrivateOneAndRemovesIt) {
  const fs::path system_temp = dir_ / "tmp";
  fs::create_directories(system_temp);
  const char* saved = std::getenv("TMPDIR");
  const std::string previous = saved != nullptr ? saved : "";
  ::setenv("TMPDIR", system_temp.c_str(), 1);
  // With no program temporary folder, the export makes a private one under TMPDIR and removes it
  // afterwards.
  state_.temp_folder.clear();
  state_.ug_output.checked = true;
  const bool ok = Export(2, dir_ / "a.geomturbo");
  // TMPDIR is restored, or unset again, before any assertion can end the test.
  saved != nullptr ? ::setenv("TMPDIR", previous.c_str(), 1) : ::unsetenv("TMPDIR");
  ASSERT_TRUE(ok);
  EXPECT_EQ(ReadFile(dir_ / "a.geomturbo"), Golden("blade.geomturbo"));
  EXPECT_EQ(FileNames(dir_ / "a_UG").size(), 4u);
  EXPECT_TRUE(FileNames(system_temp).empty());
}

// Two processes exporting the same blade to the same names at once, over and
// over: each keeps its intermediate files to itself and every output is whole.
TEST_F(ExportCommandTest, ParallelRunsInOneFolderGiveIdenticalCorrectFiles) {
  // Each process has its own temporary folder, state, pass and reporter, and shares only the
  // output names.
  const auto run = [this]() {
    TempFolder own = TempFolder::Create();
    WindowState state;
    state.temp_folder = own.Path();
    state.selector.SetUp(2);
    state.ug_output.checked = true;
    FakePass pass{SampleBlade()};
    RecordingReporter reporter;
    for (int round = 0; round < 50; ++round) {
      for (const int index : {1, 2, 4}) {
        state.save_filter_index = index;
        state.save_file_name = (dir_ / (index == 2   ? "blade.geomturbo"
                                        : index == 4 ? "blade.dat"
                                                     : "blade.curve"))
                                   .string();
        // Any failed export becomes the child's exit status 1.
        if (!ExportProfilesWithPass(state, reporter, std::ref(pass))) return 1;
      }
    }
    return 0;
  };
  pid_t children[2];
  for (pid_t& child : children) {
    child = ::fork();
    ASSERT_GE(child, 0);
    // _exit ends the child without running the test framework's exit handlers and destructors a
    // second time.
    if (child == 0) ::_exit(run());
  }
  for (const pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  // Only the outputs and the UG folder remain, so no intermediate file leaked into the shared
  // folder.
  EXPECT_EQ(FileNames(dir_),
            (std::vector<std::string>{"blade.curve", "blade.dat", "blade.geomturbo", "blade_UG"}));
  for (const char* name : {"blade.curve", "blade.dat", "blade.geomturbo"}) {
    EXPECT_EQ(ReadFile(dir_ / name), Golden(name)) << name;
  }
  for (const char* name : {"1_C.dat", "1_K.dat", "2_C.dat", "2_K.dat"}) {
    EXPECT_EQ(ReadFile(dir_ / "blade_UG" / name), Golden(std::string("ug_edges/") + name));
  }
}

TEST(ExportDialogTest, ProposesTheOpenedNameAndTheReverseKind) {
  WindowState state;
  state.save_filter_index = 4;
  state.open_file_name = "/w/rk8.v2.txt";
  PrepareExportDialog(state);
  EXPECT_EQ(state.save_filter, kExportDialogFilter);
  // The proposed name is the opened file's name cut before its first dot, and index 4 is kept.
  EXPECT_EQ(state.save_file_name, "rk8");
  EXPECT_EQ(state.save_filter_index, 4);
  state.open_file_name = "/w.1/rk8";
  state.reverse_engineering.checked = true;
  PrepareExportDialog(state);
  EXPECT_EQ(state.save_file_name, "_rvs");
  // With reverse engineering on, "/w.1/rk8" yields "_rvs" and the filter index moves to 3.
  EXPECT_EQ(state.save_filter_index, 3);
}

}  // namespace
}  // namespace strevo
