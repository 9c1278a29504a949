/*
 * Tests the native profile-file reader and writer through the open and save commands, using files
 * written into a per-test folder. Each test builds a WindowState, opens one of the constant texts
 * below or a spliced variant of it, and then checks the window fields, the table cells (addressed
 * as column, row) and the reporter's last console line. Saved files are compared byte for byte.
 * The separator passed to WindowState decides whether numbers appear with ',' or '.'. The failure
 * tests snapshot the state before a bad open or save and require it to be unchanged afterwards.
 */
#include "formats/native_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/open_command.h"
#include "formats/native_commands.h"
#include "reader_test_support.h"
#include "table/command_error.h"

namespace strevo {
namespace {

// Native files through the open and save commands, in a private folder.
class NativeFileTest : public ReaderTest {
 protected:
  // Open and Save set the file-name field the command reads, then run it with the shared reporter,
  // so LastConsoleLine reflects the most recent call.
  bool Open(WindowState& state, const std::string& path) {
    state.open_file_name = path;
    return OpenProfileFile(state, reporter_);
  }
  bool Save(WindowState& state, const std::string& path) {
    state.save_file_name = path;
    return SaveProfileFile(state, reporter_);
  }
};

// Version 2.5 text with two profiles: a settings line, seven parameter lines with one value per
// profile, and two point lines (X, then two values per profile). The value 99999.999 marks an
// empty cell.
const char kSharedX[] =
    "Strevolan_file_version_2.5\r\n"
    "  1  0  0  1  2    10.000     1.500    -2.000     5.000\r\n"
    "    10.000     20.000\r\n     1.000      1.100\r\n     0.000      0.000\r\n"
    "     0.000      0.000\r\n     0.500      0.600\r\n    50.000     51.000\r\n"
    "     0.000      0.000\r\n"
    "     0.000      1.000     -1.000      2.000     -2.000\r\n"
    "     1.000      1.500  99999.999      2.500     -2.500\r\n";

// The same format in the VIRO layout with one profile, so each point line holds X and four values.
const char kViro[] =
    "Strevolan_file_version_2.5\r\n"
    "  0  1  1  1  1     0.000     0.000     0.000     0.000\r\n"
    "     5.000\r\n     1.000\r\n     0.000\r\n     0.000\r\n     0.500\r\n    40.000\r\n"
    "     0.000\r\n"
    "     1.000      0.000      1.000      0.000     -1.000\r\n"
    "     2.000     10.000      2.000     10.000     -2.000\r\n"
    "     3.000  99999.999  99999.999     20.000     -1.000\r\n";

TEST_F(NativeFileTest, RoundTripsBothLayoutsByteForByte) {
  for (const char* text : {kSharedX, kViro}) {
    for (const char separator : {',', '.'}) {
      WindowState state(separator);
      // Reopening into the same state and the same in.txt for each text and separator also shows
      // that a second open replaces everything the first one set.
      ASSERT_TRUE(Open(state, Write("in.txt", text)));
      ASSERT_TRUE(Save(state, (dir_ / "out.txt").string()));
      EXPECT_EQ(Read((dir_ / "out.txt").string()), text);
    }
  }
}

TEST_F(NativeFileTest, FillsTheWindowFromASharedXFile) {
  WindowState state(',');
  ASSERT_TRUE(Open(state, Write("a.txt", kSharedX)));
  EXPECT_TRUE(state.invert_x.checked);
  EXPECT_FALSE(state.viro_layout.checked);
  EXPECT_EQ(state.ProfileCount(), 2);
  EXPECT_EQ(state.gcs_angle.text, "10");
  EXPECT_EQ(state.gcs_x.text, "1,5");
  // Profile 1 sits in column 2 and profile 2 in column 4; column 3 of a parameter row shows "---".
  EXPECT_EQ(state.table.Cell(2, 2), "1");
  EXPECT_EQ(state.table.Cell(4, 2), "1,1");
  EXPECT_EQ(state.table.Cell(3, 1), "---");
  EXPECT_TRUE(state.table.IsEmpty(3, 10));  // 99999.999
  EXPECT_EQ(state.table.Cell(4, 0), "2-й проф.");
  EXPECT_EQ(state.caption, "Strevo - Версия 2.6.9 - a.txt");
}

TEST_F(NativeFileTest, EmptyMarkHasATolerance) {
  WindowState state('.');
  std::string text = kSharedX;
  // 99999.99905 is 0.00005 from the empty mark and still counts as empty, while 99999.998 is 0.001
  // away and stays a value.
  text.replace(text.find("99999.999"), 9, "99999.99905");
  text.replace(text.find("     2.500"), 10, " 99999.998");
  ASSERT_TRUE(Open(state, Write("a.txt", text)));
  EXPECT_TRUE(state.table.IsEmpty(3, 10));
  EXPECT_EQ(state.table.Cell(4, 10), "99999.998");
}

TEST_F(NativeFileTest, OlderVersionsGiveTheSameTable) {
  const std::string body = " 1 1\n2\n1\n0\n0\n0.5\n40\n0\n0 1 -1\n1 2 -2\n";
  WindowState v1('.'), v2('.');
  v1.invert_x.checked = v2.invert_x.checked = true;
  // body.substr(5) drops " 1 1\n", leaving the seven parameter lines and two point lines that both
  // headers share. Version 1 has two integer settings and version 2 has three.
  ASSERT_TRUE(Open(v1, Write("v1.txt",
                             "Strevolan_file_version_1\n  1  1     0.000     0.000     "
                             "0.000     0.000\n" +
                                 body.substr(5))));
  ASSERT_TRUE(Open(v2, Write("v2.txt",
                             "Strevolan_file_version_2\n  0  1  1     0.000     0.000 "
                             "    0.000     0.000\n" +
                                 body.substr(5))));
  EXPECT_EQ(v1.table, v2.table);
  EXPECT_TRUE(v1.invert_x.checked);  // only version 2.5 stores the inversion
  // Shared-X layout with one profile: column 3, row 10 is the second point's second value.
  EXPECT_EQ(v1.table.Cell(3, 10), "-2");
}

TEST_F(NativeFileTest, ViroBodyReadsParametersAsOneStream) {
  WindowState state('.');
  // Fourteen parameters on one line fill seven rows for two profiles, alternating between
  // profiles. One point line of nine values gives X and four values for each profile.
  ASSERT_TRUE(Open(state, Write("v.txt",
                                "Strevolan_file_version_2\n1 1 2 0 0 0 0\n"
                                "1 2 3 4 5 6 7 8 9 10 11 12 13 14\n"
                                "1 0 0 0 0 0 0 0 0\n")));
  EXPECT_TRUE(state.viro_layout.checked);
  EXPECT_EQ(state.table.Cell(2, 1), "1");
  // In the VIRO layout profile 2 starts four columns after profile 1, so its first column is 6.
  EXPECT_EQ(state.table.Cell(6, 1), "2");
  EXPECT_EQ(state.table.Cell(6, 7), "14");
  EXPECT_EQ(state.table.Cell(1, 9), "1");
}

// Line 2 as older writers left it: flags other than 0 and 1 (only 1 checks a
// box) and a remark after the ninth field.
TEST_F(NativeFileTest, SettingsLineTakesAnyFlagAndIgnoresARemark) {
  const struct {
    const char* line2;
    bool invert_x, invert_y;
    int profiles;
  } cases[] = {
      {"  2  1  0  1  2    10.000     1.500    -2.000     5.000", false, true, 2},
      {" -1  0  0  1  2    10.000     1.500    -2.000     5.000", false, false, 2},
      {"  1  1  0  1  2    10.000     1.500    -2.000     5.000 saved by hand", true, true, 2},
      {"1 0 0 1 2 10 1.5 -2 5 0 0", true, false, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line2);
    std::string text = kSharedX;
    const size_t start = text.find("\r\n") + 2;
    text.replace(start, text.find("\r\n", start) - start, c.line2);
    WindowState state(',');
    ASSERT_TRUE(Open(state, Write("a.txt", text))) << reporter_.LastConsoleLine();
    EXPECT_EQ(state.invert_x.checked, c.invert_x);
    EXPECT_EQ(state.invert_y.checked, c.invert_y);
    EXPECT_EQ(state.ProfileCount(), c.profiles);
    EXPECT_EQ(state.gcs_x.text, "1,5");
    EXPECT_EQ(state.table.Cell(4, 2), "1,1");
  }
}

TEST_F(NativeFileTest, WideHeaderFieldsKeepABlankAndReadBack) {
  WindowState state('.');
  // "1100-12345.000" holds the fourth field, the profile count 100 and the angle with no blanks
  // between them; the reader must still split them.
  std::string text =
      "Strevolan_file_version_2.5\n  0  0  0  1100-12345.000     0.000     0.000"
      "     0.000\n";  // fields that ran together in older files
  for (int row = 0; row < 7; ++row) {
    for (int i = 0; i < 100; ++i) text += " 1";
    text += "\n";
  }
  ASSERT_TRUE(Open(state, Write("wide.txt", text)));
  EXPECT_EQ(state.ProfileCount(), 100);
  EXPECT_EQ(state.gcs_angle.text, "-12345");
  ASSERT_TRUE(Save(state, (dir_ / "wide_out.txt").string()));
  const std::string saved = Read((dir_ / "wide_out.txt").string());
  EXPECT_EQ(saved.substr(0, saved.find("\r\n", 30)),
            "Strevolan_file_version_2.5\r\n  0  0  0  1 100 -12345.000     0.000     0.000"
            "     0.000");
  WindowState again('.');
  ASSERT_TRUE(Open(again, (dir_ / "wide_out.txt").string()));
  EXPECT_EQ(again.table, state.table);
}

TEST_F(NativeFileTest, SavesThreeDecimalsAndStopsAtTheFirstEmptyX) {
  WindowState state(',');
  ASSERT_TRUE(Open(state, Write("a.txt", kSharedX)));
  state.table.SetCell(2, 9, "0,12345");
  // Clearing X in row 10 ends the saved points at row 9, so the 99999.999 in row 10 is never
  // written.
  state.table.SetCell(1, 10, "");
  ASSERT_TRUE(Save(state, (dir_ / "b.txt").string()));
  const std::string saved = Read((dir_ / "b.txt").string());
  // 0,12345 is saved rounded to three decimals as 0.123.
  EXPECT_NE(saved.find("     0.000      0.123     -1.000"), std::string::npos);
  EXPECT_EQ(saved.find("99999.999"), std::string::npos);  // row 10 is not saved
}

TEST_F(NativeFileTest, UnknownHeadersAreRejectedAndChangeNothing) {
  // A trailing blank, an unknown version and an empty first line are all rejected.
  for (const char* header : {"Strevolan_file_version_2.5 ", "Strevolan_file_version_3", ""}) {
    WindowState state('.');
    ASSERT_TRUE(Open(state, Write("good.txt", kSharedX)));
    const ProfileTable before = state.table;
    std::string text = kSharedX;
    text.replace(0, text.find('\r'), header);
    EXPECT_FALSE(Open(state, Write("bad.txt", text)));
    EXPECT_EQ(state.table, before);
    // The caption still names the last file that opened.
    EXPECT_EQ(state.caption, "Strevo - Версия 2.6.9 - good.txt");
  }
  EXPECT_EQ(reporter_.LastConsoleLine(),
            "Не удалось открыть файл \"bad.txt\" - неизвестная версия файла профилей");
}

TEST_F(NativeFileTest, BrokenFilesNameTheLineAndLeaveTheWindowAsItWas) {
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {std::string(kSharedX).replace(std::string(kSharedX).find("1.100"), 5, "1.1x0"),
       "File \"bad.txt\", line 4: expected a profile parameter, found \"1.1x0\""},
      {std::string(kSharedX).substr(0, std::string(kSharedX).size() - 12),
       "File \"bad.txt\" ends at line 11, but expected a point value"},
      {"Strevolan_file_version_2.5\n0 0 0 1 1999999999 0 0 0 0\n",
       "File \"bad.txt\", line 2: expected an integer setting, found \"1999999999\""},
      {"Strevolan_file_version_2.5\n  0  0  0  1 99999     0.000     0.000     0.000     0.000\n",
       "File \"bad.txt\", line 2: expected a profile count the file can hold, found \"99999\""},
      {"Strevolan_file_version_2.5\n",
       "File \"bad.txt\" ends at line 1, but expected the settings line"},
      {"Strevolan_file_version_2.5\n  0  0  0  1  1       nan     0.000     0.000     0.000\n",
       "File \"bad.txt\", line 2: expected a coordinate-system number, found \"nan\""},
  };
  for (const auto& c : cases) {
    WindowState state(',');
    ASSERT_TRUE(Open(state, Write("good.txt", kViro)));
    // Snapshot taken after a good VIRO open; each failed open must keep its table, layout flag and
    // selector.
    const WindowState before = state;
    EXPECT_FALSE(Open(state, Write("bad.txt", c.text)));
    EXPECT_EQ(reporter_.LastConsoleLine(), c.message);
    EXPECT_EQ(state.table, before.table);
    EXPECT_TRUE(state.viro_layout.checked);
    EXPECT_EQ(state.selector, before.selector);
  }
  WindowState state(',');
  EXPECT_FALSE(Open(state, (dir_ / "missing.txt").string()));
  EXPECT_NE(reporter_.LastConsoleLine().find("missing.txt\": no such file"), std::string::npos);
  // A folder path is refused as not being a regular file.
  EXPECT_FALSE(Open(state, dir_.string()));
  EXPECT_NE(reporter_.LastConsoleLine().find("not a regular file"), std::string::npos);
}

TEST_F(NativeFileTest, FailedSaveLeavesTheOldFileWhole) {
  WindowState state(',');
  ASSERT_TRUE(Open(state, Write("a.txt", kSharedX)));
  const std::string target = Write("keep.txt", "precious");
  // With ',' as the separator, "1.5" is not a number, so the save must fail before anything is
  // written.
  state.table.SetCell(2, 9, "1.5");  // no number under ","
  EXPECT_FALSE(Save(state, target));
  EXPECT_EQ(reporter_.LastConsoleLine(), "Cell (2, 9) holds no number: \"1.5\"");
  EXPECT_EQ(Read(target), "precious");
  // The folder still holds only a.txt and keep.txt, so the failed save left no other file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 2);
  // A target in a folder that does not exist also makes the save fail.
  EXPECT_FALSE(Save(state, (dir_ / "no_such_dir" / "x.txt").string()));
}

TEST_F(NativeFileTest, ReverseEngineeringHeadersAreRecognised) {
  EXPECT_EQ(DetectNativeFileKind("#Strevo_reverse_engineering_file_version_2.1"),
            NativeFileKind::Reverse);
  // Only the listed reverse versions are recognised; version 3 is Unknown.
  EXPECT_EQ(DetectNativeFileKind("#Strevo_reverse_engineering_file_version_3"),
            NativeFileKind::Unknown);
  EXPECT_EQ(DetectNativeFileKind("Strevolan_file_version_2"), NativeFileKind::Native);
}

}  // namespace
}  // namespace strevo
