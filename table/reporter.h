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
  std::string title = {};  // empty: the reporter's usual title

  static Message Same(std::string text) { return {std::move(text), {}}; }
  const std::string& ConsoleText() const { return console.empty() ? window : console; }
};

// A file dialog as a command sets it up: filters as "Caption|*.ext|Caption|*.ext".
struct FileDialog {
  enum Kind { kOpen, kSave } kind = kOpen;
  std::string filter;
  int filter_index = 1;  // from 1
  std::string default_extension;
  std::string file_name;
};

// The user's choice in a file dialog.
struct FileChoice {
  std::string file_name;
  int filter_index = 1;
};

// How a command talks to its user: message boxes in the window, lines on the console.
class Reporter {
 public:
  virtual ~Reporter() = default;
  virtual void Inform(const Message& message) = 0;
  // A Yes/No question; the batch driver answers Yes without asking.
  virtual bool Ask(const Message& question) = 0;
  // Shows the dialog; false when it was cancelled. Without a window the name
  // and filter already in the dialog are taken as they are.
  virtual bool ChooseFile(const FileDialog& dialog, FileChoice& choice) {
    choice = {dialog.file_name, dialog.filter_index};
    return true;
  }
};

}  // namespace strevo
