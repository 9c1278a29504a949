// Every reader replays the fuzzers' seeds and the inputs they once failed on:
// each must be read into a consistent table or rejected with a message that
// names the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "formats/ff_section_file.h"
#include "formats/native_file.h"
#include "formats/ug_session_file.h"
#include "formats/viro_file.h"
#include "reverse/reverse_file_reader.h"
#include "table/command_error.h"
#include "table/table_layout.h"

namespace strevo {
namespace {

namespace fs = std::filesystem;

// Seeds come first, then the saved failures; a folder that does not exist is skipped, so a reader
// with neither folder yields an empty list. Order within a folder follows directory_iterator and
// is unspecified.
std::vector<std::string> Inputs(const char* reader) {
  std::vector<std::string> paths;
  for (const fs::path& folder : {fs::path(STREVO_FUZZ_SEEDS) / reader,
                                 fs::path(STREVO_FIXTURES) / "fuzz_regressions" / reader}) {
    if (!fs::exists(folder)) continue;
    for (const auto& entry : fs::directory_iterator(folder)) paths.push_back(entry.path().string());
  }
  return paths;
}

// Binary mode keeps every byte, including \r and \0, for the header splice below; a file that
// cannot be opened yields an empty string.
std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs `read` on every input of `reader`; a rejection must name the file.
void Replay(const char* reader, const std::function<void(const std::string&)>& read) {
  const auto inputs = Inputs(reader);
  // An empty list fails the test instead of passing with nothing checked, for example when a
  // reader's folder name is misspelt.
  ASSERT_FALSE(inputs.empty()) << "nothing to replay for " << reader;
  for (const auto& path : inputs) {
    // Any failed expectation inside read then carries the input's path.
    SCOPED_TRACE(path);
    try {
      read(path);
    } catch (const CommandError& error) {
      EXPECT_NE(error.message().ConsoleText().find(fs::path(path).filename().string()),
                std::string::npos)
          << error.message().ConsoleText();
    }
  }
}

TEST(FuzzRegressions, NativeReaderReadsBackWhatItSaves) {
  Replay("native_file", [](const std::string& path) {
    WindowState state(',');
    // Reads the input, then saves it with FormatNativeFile and reads that text back.
    // TextFromString keeps the input's path, so a rejection of the saved text still names the
    // file. An input read as 3 profiles must read back as 3.
    ApplyNativeFile(state, ParseNativeFile(LoadTextFile(path), ','));
    WindowState again(',');
    ApplyNativeFile(again, ParseNativeFile(TextFromString(path, FormatNativeFile(state)), ','));
    EXPECT_EQ(again.ProfileCount(), state.ProfileCount());
  });
}

TEST(FuzzRegressions, ViroReaderGivesFourColumnsPerProfile) {
  Replay("viro_file", [](const std::string& path) {
    WindowState state(',');
    ApplyViroFile(state, ParseViroFile(LoadTextFile(path), ','));
    // Two leading columns plus four per profile, so 3 profiles must give 14 columns.
    EXPECT_EQ(state.table.ColumnCount(), 4 * state.ProfileCount() + 2);
    EXPECT_TRUE(state.viro_layout.checked);
  });
}

TEST(FuzzRegressions, UgSessionReaderWritesOnlyEdgeCellsOfTheTable) {
  Replay("ug_session_file", [](const std::string& path) {
    for (const auto layout : {TableLayout::SharedX, TableLayout::Viro}) {
      // Table width for three profiles: 14 in the VIRO layout, or 8 with two columns per profile
      // in the shared-X layout.
      const int columns = layout == TableLayout::Viro ? 4 * 3 + 2 : 2 * 3 + 2;
      const UgSessionContent content = ParseUgSessionFile(LoadTextFile(path), columns, layout, '.');
      for (const UgCellValue& cell : content.cells) {
        // Every cell must lie in a profile column, never one of the first two, and in a row from
        // kRowR to kRowYr, never the h row.
        EXPECT_GE(cell.column, 2);
        EXPECT_LT(cell.column, columns);
        EXPECT_TRUE(cell.row >= kRowR && cell.row <= kRowYr && cell.row != kRowH) << cell.row;
      }
    }
  });
}

TEST(FuzzRegressions, ReverseReaderRebuildsASavableTable) {
  // As the fuzz target does: the first byte picks the header, the rest is the body.
  static const char* const kHeaders[] = {"#Strevo_reverse_engineering_file_version_1",
                                         "#Strevo_reverse_engineering_file_version_2",
                                         "#Strevo_reverse_engineering_file_version_2.1",
                                         "#Strevo_reverse_engineering_file_version_2.2"};
  Replay("reverse_file", [](const std::string& path) {
    const std::string bytes = Bytes(path);
    // An empty file has no first byte to choose a header, so it is skipped unread.
    if (bytes.empty()) return;
    const std::string text =
        kHeaders[static_cast<unsigned char>(bytes[0]) % 4] + std::string("\r\n") + bytes.substr(1);
    WindowState state(',');
    ApplyReverseFile(state, ReadReverseFile(TextFromString(path, text), ','));
    EXPECT_EQ(state.table.ColumnCount(), 4 * state.ProfileCount() + 2);
    // The rebuilt table must also format as non-empty native text.
    EXPECT_FALSE(FormatNativeFile(state).empty());
  });
}

TEST(FuzzRegressions, FfSectionReaderRejectsOrReadsEveryInput) {
  // The result is discarded; the input passes if it parses or is rejected with a CommandError that
  // names the file.
  Replay("ff_section_file",
         [](const std::string& path) { (void)ParseFfSectionFile(LoadTextFile(path)); });
}

}  // namespace
}  // namespace strevo
