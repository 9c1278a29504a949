// Inputs the fuzzers once crashed on: each must now be read or rejected cleanly.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "table/command_error.h"
#include "formats/ff_section_file.h"
#include "formats/native_file.h"
#include "formats/ug_session_file.h"
#include "formats/viro_file.h"
#include "reverse/reverse_file_reader.h"

namespace strevo {
namespace {

std::vector<std::string> Inputs(const char* reader) {
  std::vector<std::string> paths;
  const auto folder = std::filesystem::path(STREVO_FIXTURES) / "fuzz_regressions" / reader;
  if (!std::filesystem::exists(folder)) return paths;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    paths.push_back(entry.path().string());
  }
  return paths;
}

TEST(FuzzRegressions, NativeReaderRejectsOrReadsEveryInput) {
  for (const auto& path : Inputs("native_file")) {
    const TextFile file = LoadTextFile(path);
    try {
      WindowState state(',');
      ApplyNativeFile(state, ParseNativeFile(file, ','));
      (void)FormatNativeFile(state);
    } catch (const CommandError& error) {
      EXPECT_FALSE(error.message().ConsoleText().empty()) << path;
    }
  }
}

TEST(FuzzRegressions, OtherReadersRejectOrReadEveryInput) {
  for (const auto& path : Inputs("viro_file")) {
    try {
      WindowState state(',');
      ApplyViroFile(state, ParseViroFile(LoadTextFile(path), ','));
    } catch (const CommandError&) {
    }
  }
  for (const auto& path : Inputs("ug_session_file")) {
    try {
      (void)ParseUgSessionFile(LoadTextFile(path), 8, TableLayout::SharedX, '.');
    } catch (const CommandError&) {
    }
  }
  for (const auto& path : Inputs("reverse_file")) {
    // The fuzz target puts a header before the body; its first byte picks it.
    static const char* const kHeaders[] = {"#Strevo_reverse_engineering_file_version_1",
                                           "#Strevo_reverse_engineering_file_version_2",
                                           "#Strevo_reverse_engineering_file_version_2.1",
                                           "#Strevo_reverse_engineering_file_version_2.2"};
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    if (bytes.empty()) continue;
    const std::string text =
        kHeaders[static_cast<unsigned char>(bytes[0]) % 4] + std::string("\r\n") + bytes.substr(1);
    try {
      WindowState state(',');
      ApplyReverseFile(state, ReadReverseFile(TextFromString(path, text), ','));
    } catch (const CommandError&) {
    }
  }
  for (const auto& path : Inputs("ff_section_file")) {
    try {
      (void)ParseFfSectionFile(LoadTextFile(path));
    } catch (const CommandError&) {
    }
  }
}

}  // namespace
}  // namespace strevo
