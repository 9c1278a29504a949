#include "app/console_reporter.h"

namespace strevo {

void ConsoleReporter::Inform(const Message& message) {
  out_ << message.ConsoleText() << "\n";
  out_.flush();
}

bool ConsoleReporter::Ask(const Message&) {
  return true;
}

}  // namespace strevo
