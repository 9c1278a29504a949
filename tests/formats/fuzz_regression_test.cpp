// Inputs the fuzzers once crashed on: each must now be read or rejected cleanly.
#include <gtest/gtest.h>

#include <filesystem>

#include "formats/command_error.h"
#include "formats/ff_section_file.h"
#include "formats/native_file.h"
#include "formats/ug_session_file.h"
#include "formats/viro_file.h"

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
  for (const auto& path : Inputs("ff_section_file")) {
    try {
      (void)ParseFfSectionFile(LoadTextFile(path));
    } catch (const CommandError&) {
    }
  }
}

}  // namespace
}  // namespace strevo
