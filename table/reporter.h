#pragma once

#include <string>

namespace strevo {

// How a message box presents a message: its icon.
enum class Severity { kError, kWarning, kInformation };

// A message in the window's words and, where it has one, its English twin for the console.
struct Message {
  std::string window;
  std::string console;  // empty: the console shows the window text
  Severity severity = Severity::kError;

  static Message Same(std::string text) { return {std::move(text), {}}; }
  const std::string& ConsoleText() const { return console.empty() ? window : console; }
};

// How a command talks to its user: message boxes in the window, lines on the console.
class Reporter {
 public:
  virtual ~Reporter() = default;
  virtual void Inform(const Message& message) = 0;
  // A Yes/No question; the batch driver answers Yes without asking.
  virtual bool Ask(const Message& question) = 0;
};

}  // namespace strevo
