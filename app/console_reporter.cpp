/*
 * Prints each message's console text as one flushed line with control bytes escaped, and answers
 * every question true.
 */
#include "app/console_reporter.h"

#include "app/terminal_text.h"

namespace strevo {

void ConsoleReporter::Inform(const Message& message) {
  out_ << TerminalSafe(message.ConsoleText()) << "\n";
  out_.flush();
}

bool ConsoleReporter::Ask(const Message&) {
  return true;
}

}  // namespace strevo
