#pragma once

#include <string>
#include <vector>

#include "table/reporter.h"

namespace strevo::test {

// Keeps every message and question a command reports; answers questions with `answer`.
class RecordingReporter : public Reporter {
 public:
  void Inform(const Message& message) override { messages.push_back(message); }
  bool Ask(const Message& question) override {
    questions.push_back(question.window);
    return answer;
  }

  // The messages as the console shows them.
  std::vector<std::string> ConsoleLines() const {
    std::vector<std::string> lines;
    for (const Message& message : messages) lines.push_back(message.ConsoleText());
    return lines;
  }
  std::string LastConsoleLine() const {
    return messages.empty() ? std::string() : messages.back().ConsoleText();
  }

  bool answer = true;
  std::vector<Message> messages;
  std::vector<std::string> questions;
};

}  // namespace strevo::test
