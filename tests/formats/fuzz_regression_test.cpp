// Inputs the fuzzers once crashed on: each must now be read or rejected cleanly.
#include <gtest/gtest.h>

#include <filesystem>

#include "formats/command_error.h"
#include "formats/native_file.h"

namespace strevo {
namespace {

std::vector<std::string> Inputs(const char* reader) {
  std::vector<std::string> paths;
  const auto folder = std::filesystem::path(STREVO_FIXTURES) / "fuzz_regressions" / reader;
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

}  // namespace
}  // namespace strevo
