#pragma once

#include <new>
#include <stdexcept>
#include <string>

#include "table/reporter.h"

namespace strevo {

// A failure that ends a command, carrying the sentence to show the user.
class CommandError : public std::runtime_error {
 public:
  explicit CommandError(Message message)
      : std::runtime_error(message.ConsoleText()), message_(std::move(message)) {}
  const Message& message() const { return message_; }

 private:
  Message message_;
};

// The message for the exception being handled: a CommandError's own sentence,
// or one sentence for running out of memory or any other failure. Call it only
// inside a catch block.
Message MessageForCurrentException();

// The command boundary: runs `body` and returns its result; any exception it
// throws is reported once and the command returns false.
template <typename Body>
bool RunCommand(Reporter& reporter, Body&& body) {
  try {
    return body();
  } catch (...) {
    reporter.Inform(MessageForCurrentException());
    return false;
  }
}

// "Not enough memory to read "NAME"" (and its window twin).
Message NotEnoughMemoryToRead(const std::string& path);

// A reader's command boundary: as RunCommand, but running out of memory, which
// a large file may cause, is reported as such for the file `path`.
template <typename Body>
bool RunReadCommand(Reporter& reporter, const std::string& path, Body&& body) {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    reporter.Inform(NotEnoughMemoryToRead(path));
  } catch (const std::length_error&) {
    reporter.Inform(NotEnoughMemoryToRead(path));
  } catch (...) {
    reporter.Inform(MessageForCurrentException());
  }
  return false;
}

// Name of a file as messages show it: without its folder.
std::string FileNameOnly(const std::string& path);

// "File "a.txt", line 12: expected ..., found "abc"" (and its window twin).
CommandError ReadError(const std::string& path, int line, const std::string& expected_en,
                       const std::string& expected_ru, const std::string& found);

// A file that ends before `expected` was read.
CommandError EarlyEndError(const std::string& path, int line, const std::string& expected_en,
                           const std::string& expected_ru);

}  // namespace strevo
