#pragma once

#include <ostream>

#include "table/reporter.h"

namespace strevo {

// Messages as console lines (the English twin where there is one); every
// question is answered Yes without asking.
class ConsoleReporter : public Reporter {
 public:
  explicit ConsoleReporter(std::ostream& out) : out_(out) {}
  void Inform(const Message& message) override;
  bool Ask(const Message& question) override;

 private:
  std::ostream& out_;
};

}  // namespace strevo
