/*
 * Tests reading UG session files into an existing table through ReadUgSessionFile. A file has a
 * header line, radius pairs (R r), a line holding y1, one more line that is skipped, and then two
 * centre lines per profile: (X_R Y_R), then (X_r Y_r). TableOf builds a table whose parameter
 * cells all hold "0". Read writes the text as res.txt and runs the reader, and Edges returns one
 * profile's seven parameter cells in row order h, R, X_R, Y_R, r, X_r, Y_r. Entries fill profiles
 * from the last one back, and numbers are shown with the table's separator.
 */
#include "formats/ug_session_file.h"

#include <gtest/gtest.h>

#include "reader_test_support.h"
#include "table/table_layout.h"

namespace strevo {
namespace {

const char kThreeProfiles[] =
    "Edge r2 radii and centres\r\n"
    "(12.5 0.8)\r\n"
    "(11.5 0.7)\r\n"
    "(10.5 0.6)\r\n"
    " y1 \r\n"
    "skipped line\r\n"
    "(1.25 2.5)\r\n"
    "(3.75 -4.5)\r\n"
    "(0.125 0.25)\r\n"
    "(5 6)\r\n"
    "(7 8)\r\n"
    "(9 1E-2)";  // the last pair ends the file

class UgSessionFileTest : public ReaderTest {
 protected:
  // A table of `profiles` profiles in either layout, with every parameter cell "0".
  static WindowState TableOf(int profiles, bool viro, char separator) {
    WindowState state(separator);
    state.viro_layout.checked = viro;
    if (viro) {
      // Only the VIRO layout is set up with four columns per profile; the shared-X table is set up
      // with its third argument true.
      SetUpViro(state.table, profiles);
    } else {
      SetUpSharedX(state.table, profiles, true);
    }
    // The selector gets the same profile count as the table.
    state.selector.SetUp(profiles);
    for (int i = 1; i <= profiles; ++i) {
      for (int row = kRowH; row <= kRowYr; ++row) {
        state.table.SetCell(ParameterColumn(state.Layout(), i), row, "0");
      }
    }
    return state;
  }
  bool Read(WindowState& state, const std::string& text) {
    state.open_file_name = Write("res.txt", text);
    return ReadUgSessionFile(state, reporter_);
  }
  // Rows kRowH through kRowYr give seven cells per profile, with h first.
  static std::vector<std::string> Edges(const WindowState& state, int profile) {
    std::vector<std::string> cells;
    for (int row = kRowH; row <= kRowYr; ++row) {
      cells.push_back(state.table.Cell(ParameterColumn(state.Layout(), profile), row));
    }
    return cells;
  }
  using Cells = std::vector<std::string>;
};

TEST_F(UgSessionFileTest, FillsTheLastProfileFirstWithTheUsersSeparator) {
  WindowState comma = TableOf(3, false, ',');
  ASSERT_TRUE(Read(comma, kThreeProfiles));
  // h, R, X_R, Y_R, r, X_r, Y_r
  EXPECT_EQ(Edges(comma, 3), (Cells{"0", "12,5", "1,25", "2,5", "0,8", "3,75", "-4,5"}));
  EXPECT_EQ(Edges(comma, 2), (Cells{"0", "11,5", "0,125", "0,25", "0,7", "5", "6"}));
  EXPECT_EQ(Edges(comma, 1), (Cells{"0", "10,5", "7", "8", "0,6", "9", "1E-2"}));

  WindowState dot = TableOf(2, true, '.');
  // "(1,5 2,5)" under '.' is shown as 1.5 and 2.5, so either separator in the file is read. The
  // blank line after y1 is the skipped line.
  ASSERT_TRUE(Read(dot, "12345r2\n(1,5 2,5)\n(3 4)\ny1\n\n(1 2)\n(3 4)\n(5.5 6)\n(7 8)\n\n\n"));
  EXPECT_EQ(Edges(dot, 2), (Cells{"0", "1.5", "1", "2", "2.5", "3", "4"}));
  EXPECT_EQ(Edges(dot, 1), (Cells{"0", "3", "5.5", "6", "4", "7", "8"}));
  EXPECT_EQ(dot.table.Cell(3, 2), "---");  // four columns per profile in the VIRO layout
  EXPECT_TRUE(reporter_.messages.empty());
}

TEST_F(UgSessionFileTest, FewerEntriesThanProfilesLeaveTheFirstProfiles) {
  WindowState state = TableOf(3, false, ',');
  // One radius pair fills profile 3, and profiles 1 and 2 keep their zeros.
  ASSERT_TRUE(Read(state, "12345r2\n(2 1)\ny1\n-\n(3 4)\n(5 6)\n(7 8)\n"));  // a pair and a line
  EXPECT_EQ(Edges(state, 3), (Cells{"0", "2", "3", "4", "1", "5", "6"}));
  EXPECT_EQ(Edges(state, 2), Cells(7, "0"));
  ASSERT_TRUE(Read(state, "12345r2\n(2 1)\ny1\n"));  // no centre lines at all
  // With no centre lines, X_R keeps the 3 stored by the previous read.
  EXPECT_EQ(Edges(state, 3)[2], "3");
}

// Two closing lines that are no centre pair end the file as any last two
// lines do, whether or not the table has room for another pair.
TEST_F(UgSessionFileTest, TwoClosingLinesAreNoPair) {
  for (const char* footer : {"\nend of session\n", "Session closed\nby UG\n", "(1 2)\nend\n"}) {
    SCOPED_TRACE(footer);
    for (const int profiles : {2, 1}) {
      WindowState state = TableOf(profiles, false, ',');
      ASSERT_TRUE(Read(state, std::string("12345r2\n(2 1)\ny1\n-\n(3 4)\n(5 6)\n") + footer))
          << reporter_.LastConsoleLine();
      // In every case the single pair and its centres go to the last profile, and no warning is
      // raised.
      EXPECT_EQ(Edges(state, profiles), (Cells{"0", "2", "3", "4", "1", "5", "6"}));
      EXPECT_TRUE(reporter_.messages.empty());
    }
  }
}

TEST_F(UgSessionFileTest, OnlyAnR2AtTheSixthCharacterIsAUgFile) {
  for (const char* header : {"1234r2", "123456r2", "r2345r2", ""}) {
    WindowState state = TableOf(3, false, ',');
    const WindowState before = state;
    std::string text = kThreeProfiles;
    text.replace(0, text.find('\r'), header);
    EXPECT_FALSE(Read(state, text)) << header;
    EXPECT_EQ(reporter_.LastConsoleLine(), "Неверный файл UG");
    // Each rejected header leaves the table untouched.
    EXPECT_EQ(state.table, before.table);
  }
}

TEST_F(UgSessionFileTest, MoreEntriesThanProfilesStopWithAWarning) {
  WindowState radii = TableOf(2, false, ',');
  // Three radius pairs for two profiles: the first two are stored, in profiles 2 and 1, before the
  // read stops. Their centre cells stay "0".
  EXPECT_FALSE(Read(radii, kThreeProfiles));
  EXPECT_EQ(Edges(radii, 2), (Cells{"0", "12,5", "0", "0", "0,8", "0", "0"}));
  EXPECT_EQ(Edges(radii, 1), (Cells{"0", "11,5", "0", "0", "0,7", "0", "0"}));
  // The warning reaches both the window, as two lines, and the console, as one line.
  EXPECT_EQ(reporter_.messages.back().window,
            "Число точек больше чем число профилей, процесс чтения прекращен.\nВ таблицу были "
            "записаны неверные значения. Рекомендуется её НЕ сохранять!");
  EXPECT_EQ(reporter_.LastConsoleLine(),
            "Число точек UG-файла оказалось больше чем число профилей, процесс чтения UG-файла "
            "прекращен. В таблицу были записаны неверные значения. Рекомендуется её НЕ "
            "сохранять!");

  WindowState centres = TableOf(1, true, ',');
  // One radius pair with four centre lines: the first two fill profile 1, and the third pair
  // triggers the warning.
  EXPECT_FALSE(Read(centres, "12345r2\n(1 2)\ny1\n-\n(3 4)\n(5 6)\n(7 8)\n(9 10)\n"));
  EXPECT_EQ(Edges(centres, 1), (Cells{"0", "1", "3", "4", "2", "5", "6"}));
  // Two messages in all, one per failed read.
  EXPECT_EQ(reporter_.messages.size(), 2u);

  WindowState empty(',');  // batch mode before any read: no profiles
  EXPECT_FALSE(Read(empty, kThreeProfiles));
  // With no profiles the read fails and the table keeps only its two leading columns.
  EXPECT_EQ(empty.table.ColumnCount(), 2);
}

TEST_F(UgSessionFileTest, BrokenFilesNameTheLineAndStoreNothing) {
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {"12345r2\n(1 2)\n(3 4)\n",
       "File \"res.txt\" ends at line 3, but expected a line with \"y1\" "
       "after the radius lines"},
      {"12345r2\n",
       "File \"res.txt\" ends at line 1, but expected a line with \"y1\" after the "
       "radius lines"},
      {"12345r2\n(1 2)\n(1.5.0 2)\ny1\n",
       "File \"res.txt\", line 3: expected the leading-edge radius R, found \"1.5.0\""},
      {"12345r2\n(1 2)\ny1\n-\n(3 4)\n(5 6x)\n(7 8)\n(9 10)\n",
       "File \"res.txt\", line 6: expected Y_r, found \"6x\""},
      {"12345r2\n(12)\ny1\n",
       "File \"res.txt\", line 2: expected a line with the leading-edge radius R and the "
       "trailing-edge radius r, found \"(12)\""},
  };
  for (const auto& c : cases) {
    WindowState state = TableOf(3, false, '.');
    const WindowState before = state;
    EXPECT_FALSE(Read(state, c.text));
    EXPECT_EQ(reporter_.LastConsoleLine(), c.message);
    // The table stays as it was even when radii or centres were parsed before the failure, so
    // nothing is stored until the whole file has been read.
    EXPECT_EQ(state.table, before.table);
  }
}

TEST_F(UgSessionFileTest, TheWindowAsksFirst) {
  WindowState state = TableOf(3, false, ',');
  const WindowState before = state;
  state.window_visible = true;
  // The reporter answers "no" to the question "Читать файл UG?" ("Read the UG file?").
  reporter_.answer = false;
  EXPECT_FALSE(Read(state, kThreeProfiles));
  EXPECT_EQ(reporter_.questions, std::vector<std::string>{"Читать файл UG?"});
  EXPECT_EQ(state.table, before.table);
  // Declining is no error, so nothing is reported.
  EXPECT_TRUE(reporter_.messages.empty());
}

}  // namespace
}  // namespace strevo
