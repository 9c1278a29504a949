#pragma once

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace strevo {

// One text slot per command-line word position, 1 to 20 (index 0 unused).
struct OptionSlots {
  static constexpr int kCount = 20;
  std::array<std::string, kCount + 1> slot;
  // Which slots hold an option's canonical name rather than an argument, so
  // that a file named "open" is never taken for the option.
  std::array<bool, kCount + 1> is_option{};
};

enum class ParseOutcome {
  Run,         // options parsed: run the pipeline
  HelpAsked,   // -h, -? or -help: the help text, exit status 0
  BadCommand,  // unknown option, wrong argument count, too many words: help, status 2
};

struct ParsedCommandLine {
  ParseOutcome outcome = ParseOutcome::BadCommand;
  OptionSlots slots;
};

// A word that names an option: it begins with "-", or with "/" and names a
// known option ("/o", "/save-tg"). Any other word beginning with "/" is an
// absolute path, taken as a file name.
bool IsOptionWord(const std::string& word);

// The option word: without its first character, lower-cased, every "-" and "/" removed.
std::string NormaliseOptionWord(const std::string& word);

// Parses the arguments (without the program name) into the slots, writing the
// parser's own complaints ("Unknown parameter - ...") to `out`.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args, std::ostream& out);

}  // namespace strevo
