/*
 * Tests ReadFfSectionFile, which reads one section file into the window's profile table as
 * directed by FfAnswers from a dialog. The file holds a point count ending at the first blank or
 * tab, four values per point (suction X and Y, then pressure X and Y), one whole skipped line, the
 * trailing-edge centre and radius, 32 skipped values, and the leading-edge centre and radius.
 * Depending on the table already loaded, the section is either appended as the next profile of a
 * VIRO table or starts a new one. A broken file or field reports a message naming the file, the
 * line and the item expected, and leaves table, selector and caption unchanged. FfDialogLabel
 * builds the dialog text from line one.
 */
#include "formats/ff_section_file.h"

#include <gtest/gtest.h>

#include "table/command_error.h"
#include "formats/viro_file.h"
#include "reader_test_support.h"
#include "table/table_layout.h"

namespace strevo {
namespace {

// Three points, the trailing edge at (13, 0.5) r 0.25, the leading edge at (9.5, 0.75) R 0.5.
const char kSection[] =
    "3 Section 1 of blade\r\n"
    "10 1 10 -1\r\n"
    "11 2\r\n"
    "11.5 -2\r\n"
    "12 1.5 12 -1.5 rest of the last point line\r\n"
    "a whole line that is skipped\r\n"
    "13 0.5 0.25\r\n"
    "0 0 0 0 0 0 0 0\r\n0 0 0 0 0 0 0 0\r\n0 0 0 0 0 0 0 0\r\n0 0 0 0 0 0 0 0\r\n"
    "9.5 0.75 0.5\r\n"
    "anything after\r\n";

// A VIRO table of three profiles of five points.
std::string ThreeProfileViro() {
  // Each profile's 20 values are 5 points times 4 coordinates. They count up from k * 100, so
  // every cell of a profile can be told apart after the append.
  std::string text = "three\n3 5 0 0 0 0 0\n";
  for (int k = 1; k <= 3; ++k) {
    for (int v = 0; v < 20; ++v) text += std::to_string(k * 100 + v) + " ";
    text += "\n1 1 0 0 0 0  0 0 0 0 0 0  " + std::to_string(k) + "\n";
  }
  return text;
}

class FfSectionFileTest : public ReaderTest {
 protected:
  bool Read(WindowState& state, const std::string& text, const FfAnswers& answers) {
    // The text is written as s1.dat and made the open file, which is why the messages and the
    // caption name s1.dat.
    state.open_file_name = Write("s1.dat", text);
    return ReadFfSectionFile(state, reporter_, answers);
  }
  static FfAnswers Answers(int centring, std::string x = "0", std::string y = "0",
                           std::string height = "0") {
    // The last field is true, unlike in a default FfAnswers, which stands for a declined dialog.
    return {centring, std::move(x), std::move(y), std::move(height), true};
  }
};

TEST_F(FfSectionFileTest, AppendsTheNextProfileOfAViroTable) {
  WindowState state(',');
  state.open_file_name = Write("blade.viro", ThreeProfileViro());
  ASSERT_TRUE(OpenViroFile(state, reporter_));
  const ProfileTable before = state.table;
  ASSERT_TRUE(Read(state, kSection, Answers(kCentreOnTrailingEdges, "7", "7", "12,5")));
  const ProfileTable& t = state.table;
  // The three VIRO profiles fill columns 2 to 13, and the appended profile takes 14 to 17.
  EXPECT_EQ(t.ColumnCount(), 18);
  for (int col = 2; col <= 13; ++col) {
    for (int row = 0; row < 20; ++row) EXPECT_EQ(t.Cell(col, row), before.Cell(col, row));
  }
  EXPECT_EQ(state.selector.items.back(), "4");
  EXPECT_EQ(state.selector.selected, 4);  // the draw command then takes the new profile alone
  EXPECT_EQ(t.Cell(1, 0), "Всего: 4");
  EXPECT_EQ(t.Cell(14, 0), "4-й проф.");
  EXPECT_EQ(t.Cell(17, 8), "Y_кор");
  EXPECT_EQ(t.Cell(15, 1), "---");
  // Parameters in row order H, R, XR, YR, r, Xr, Yr. The height comes from the answer "12,5", and
  // the other values come from the file, unmoved under trailing-edge centring.
  const char* parameters[] = {"12,5", "0,5", "9,5", "0,75", "0,25", "13", "0,5"};
  for (int row = kRowH; row <= kRowYr; ++row) EXPECT_EQ(t.Cell(14, row), parameters[row - 1]);
  const char* last_point[] = {"12", "1,5", "12", "-1,5"};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(t.Cell(14 + k, 11), last_point[k]);
  // Row 10 of the profile's third column is the pressure X of point 2. The three points fill rows
  // 9 to 11, which leaves row 12 empty.
  EXPECT_EQ(t.Cell(16, 10), "11,5");
  EXPECT_TRUE(t.IsEmpty(14, 12));
  EXPECT_EQ(t.Cell(1, 13), "5");  // point numbers of the longer profiles stay
  EXPECT_EQ(state.caption, "Strevo - Версия 2.6.9 - s1.dat");
}

TEST_F(FfSectionFileTest, StartsANewViroTableOnASharedXTable) {
  WindowState state(',');
  SetUpSharedX(state.table, 5, true);
  state.selector.SetUp(5);
  // Column 1 is filled down to row 19, so the check on row 12 shows that stale values below the
  // three point numbers are cleared.
  for (int row = 9; row < 20; ++row) state.table.SetCell(1, row, std::to_string(row));
  state.ug_output.checked = true;
  ASSERT_TRUE(Read(state, kSection, Answers(kCentreOnTrailingEdges)));
  EXPECT_EQ(state.table.ColumnCount(), 6);
  EXPECT_EQ(state.selector.items, (std::vector<std::string>{"Все", "1"}));
  EXPECT_EQ(state.selector.selected, 1);
  EXPECT_EQ(state.table.Cell(1, 0), "Всего: 1");
  EXPECT_EQ(state.table.Cell(1, 8), "N точки");
  EXPECT_EQ(state.table.Cell(1, 11), "3");
  EXPECT_TRUE(state.table.IsEmpty(1, 12));  // no X value left in the point-number column
  EXPECT_EQ(state.table.Cell(2, 9), "10");
  EXPECT_TRUE(state.viro_layout.checked);
  EXPECT_FALSE(state.add_profile_enabled);
  // Starting a new VIRO table also sets viro_layout and clears add_profile_enabled and ug_output.
  EXPECT_FALSE(state.ug_output.checked);
}

TEST_F(FfSectionFileTest, EachCentringMovesItsCentreToTheOrigin) {
  const struct {
    FfAnswers answers;
    std::vector<std::string> first_point, leading_centre, trailing_centre;
  } cases[] = {
      {Answers(kCentreOnLeadingEdges, "junk", "junk"),
       {"0,5", "0,25", "0,5", "-1,75"},
       {"0", "0"},
       {"3,5", "-0,25"}},
      {Answers(kCentreOnTrailingEdges, "5", "5"),
       {"10", "1", "10", "-1"},
       {"9,5", "0,75"},
       {"13", "0,5"}},
      {Answers(kCentreOnMassCentres), {"10", "1", "10", "-1"}, {"9,5", "0,75"}, {"13", "0,5"}},
      {Answers(kCentreOnMassCentres, "10,5", "-1"),
       {"-0,5", "2", "-0,5", "0"},
       {"-1", "1,75"},
       {"2,5", "1,5"}},
  };
  // Leading-edge centring subtracts the leading centre (9.5, 0.75), so 10 becomes 0,5 and junk in
  // the X and Y fields is accepted. Trailing-edge centring and mass centring with fields of 0
  // leave the values as read. Mass centring with (10,5, -1) gives 10 - 10.5 = -0,5 and 1 + 1 = 2.
  for (const auto& c : cases) {
    WindowState state(',');
    ASSERT_TRUE(Read(state, kSection, c.answers)) << reporter_.LastConsoleLine();
    const ProfileTable& t = state.table;
    EXPECT_EQ((std::vector<std::string>{t.Cell(2, 9), t.Cell(3, 9), t.Cell(4, 9), t.Cell(5, 9)}),
              c.first_point);
    EXPECT_EQ((std::vector<std::string>{t.Cell(2, kRowXR), t.Cell(2, kRowYR)}), c.leading_centre);
    EXPECT_EQ((std::vector<std::string>{t.Cell(2, kRowXr), t.Cell(2, kRowYr)}), c.trailing_centre);
    EXPECT_EQ(t.Cell(2, kRowR), "0,5");  // radii and height are not shifted
    EXPECT_EQ(t.Cell(2, kRowH), "0");
  }
}

TEST_F(FfSectionFileTest, TheCountEndsAtTheFirstBlankOrTab) {
  // Leading blanks are skipped and the count stops at the tab, giving 120. The tail puts the
  // trailing edge, the 32 skipped values and the leading edge on one line, which shows that values
  // may share a line.
  std::string text = "  120\tpoints of section 7\n";
  for (int j = 1; j <= 120; ++j) text += std::to_string(j) + " 1 " + std::to_string(j) + " -1\n";
  text += "skipped\n0 0 0 ";
  for (int i = 0; i < 32; ++i) text += "0 ";
  text += "0 0 1\n";
  WindowState state('.');
  ASSERT_TRUE(Read(state, text, Answers(kCentreOnTrailingEdges)));
  // With a '.' separator, point 120 sits in row 9 + 119 = 128, and row 129 stays empty.
  EXPECT_EQ(state.table.Cell(1, 128), "120");
  EXPECT_EQ(state.table.Cell(4, 128), "120");
  EXPECT_TRUE(state.table.IsEmpty(2, 129));
}

TEST_F(FfSectionFileTest, BrokenFilesAndFieldsChangeNothing) {
  const std::string good = kSection;
  // Each truncated case cuts the good text just before the given fragment, so the message shows
  // the last line reached and the next item expected.
  const auto without = [&](const char* from) { return good.substr(0, good.find(from)); };
  const struct {
    std::string text;
    FfAnswers answers;
    std::string message;
  } cases[] = {
      {"Section 3\n1 2 3 4\n", Answers(2),
       "File \"s1.dat\", line 1: expected the point count at the start of the line, found "
       "\"Section\""},
      {"3.5 points\n", Answers(2),
       "File \"s1.dat\", line 1: expected the point count at the start of the line, found "
       "\"3.5\""},
      {"-2\n", Answers(2),
       "File \"s1.dat\", line 1: expected the point count at the start of the line, found \"-2\""},
      {"  \n", Answers(2),
       "File \"s1.dat\", line 1: expected the point count at the start of the line, found \"  \""},
      {"", Answers(2), "File \"s1.dat\" ends at line 1, but expected the point count"},
      {"100000000 big\n1 2\n", Answers(2),
       "File \"s1.dat\" ends at line 2, but expected the pressure-side X of point 1"},
      {without("12 1.5"), Answers(2),
       "File \"s1.dat\" ends at line 4, but expected the suction-side X of point 3"},
      {without("0 0 0 0 0 0 0 0\r\n0 0 0 0 0 0 0 0\r\n9.5"), Answers(2),
       "File \"s1.dat\" ends at line 9, but expected skipped value 17 of 32"},
      {without(" 0.5\r\nanything"), Answers(2), "File \"s1.dat\" ends at line 12, but expected R"},
      {std::string(good).replace(good.find("11.5"), 4, "11.5.0"), Answers(2),
       "File \"s1.dat\", line 4: expected the pressure-side X of point 2, found \"11.5.0\""},
      {good, Answers(2, "0", "0", "abc"), "The field \"section height\" holds no number: \"abc\""},
      {good, Answers(2, "1.5"), "The field \"mass-centre X\" holds no number: \"1.5\""},
  };
  for (const auto& c : cases) {
    WindowState state(',');
    state.open_file_name = Write("blade.viro", ThreeProfileViro());
    ASSERT_TRUE(OpenViroFile(state, reporter_));
    // The whole state is copied so that a failed read can be checked against the table, selector
    // and caption as they were before it.
    const WindowState before = state;
    EXPECT_FALSE(Read(state, c.text, c.answers));
    EXPECT_EQ(reporter_.LastConsoleLine(), c.message);
    EXPECT_EQ(state.table, before.table);
    EXPECT_EQ(state.selector, before.selector);
    EXPECT_EQ(state.caption, before.caption);
  }
  WindowState state(',');
  const size_t messages = reporter_.messages.size();
  // A declined dialog reads nothing, adds no message and does not switch to the VIRO layout.
  EXPECT_FALSE(Read(state, kSection, FfAnswers{}));  // the dialog was declined
  EXPECT_EQ(reporter_.messages.size(), messages);
  EXPECT_FALSE(state.viro_layout.checked);
}

TEST_F(FfSectionFileTest, TheDialogShowsLineOneInEitherEncoding) {
  // Line one is given once as the escaped single bytes and once as UTF-8, and both must give the
  // same label. A file that does not exist throws CommandError.
  EXPECT_EQ(FfDialogLabel(Write("a.dat", "12 \xd1\xe5\xf7\xe5\xed\xe8\xe5 5\r\n")),
            "Читать файл 12 Сечение 5 ?");
  EXPECT_EQ(FfDialogLabel(Write("b.dat", "12 Сечение 5\n")), "Читать файл 12 Сечение 5 ?");
  EXPECT_THROW(FfDialogLabel((dir_ / "missing.dat").string()), CommandError);
}

}  // namespace
}  // namespace strevo
