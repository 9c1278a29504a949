/*
 * Gives each reader test a private folder and a recording reporter. Write puts text into that
 * folder and returns its path, and Read returns a file's content for comparison with expected
 * text.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "program_folder.h"
#include "recording_reporter.h"
#include "test_folder.h"

namespace strevo {

using test::RecordingReporter;

// A private folder per test for the files it reads and writes.
class ReaderTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& content) const {
    const auto path = (dir_ / name).string();
    // Binary mode writes \r\n as given. The temporary stream closes at the end of this statement,
    // so the file is complete before its path is returned.
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
  static std::string Read(const std::string& path) { return test::ReadFile(path); }

  // folder_ is declared before dir_, so it is built first and dir_ can take its path.
  const test::TestFolder folder_{"reader"};
  const std::filesystem::path dir_ = folder_.Path();
  RecordingReporter reporter_;
};

}  // namespace strevo
