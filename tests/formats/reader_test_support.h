#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "table/reporter.h"

namespace strevo {

// Keeps every message and question; answers questions with `answer`.
class RecordingReporter : public Reporter {
 public:
  void Inform(const Message& message) override { messages.push_back(message); }
  bool Ask(const Message& question) override {
    questions.push_back(question.window);
    return answer;
  }
  std::string LastConsoleLine() const {
    return messages.empty() ? std::string() : messages.back().ConsoleText();
  }

  bool answer = true;
  std::vector<Message> messages;
  std::vector<std::string> questions;
};

// A private folder per test for the files it reads and writes.
class ReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("strevo_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Write(const std::string& name, const std::string& content) const {
    const auto path = (dir_ / name).string();
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
  }

  std::filesystem::path dir_;
  RecordingReporter reporter_;
};

}  // namespace strevo
