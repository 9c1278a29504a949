/*
 * Parses the batch command line into 20 position slots. Each option word is stored under its
 * canonical name, followed by the non-option words after it as its arguments. Parser::Run goes
 * option by option, and only CollectArguments clears help_wanted_, when an option gets exactly its
 * expected count. A help word, an unknown option, a wrong count or a 21st word ends the loop with
 * the flag still set. main also uses IsOptionWord to tell GUI mode from batch mode.
 */
#include "app/option_parser.h"

#include <cctype>

#include "app/terminal_text.h"

namespace strevo {

namespace {

struct OptionEntry {
  const char* canonical;
  std::vector<const char*> words;
  // The number of words that must follow: 1 for each file option, 0 for saveug.
  int arguments;
};

// Looked up in this order; "saveturbo" is a canonical name only.
const std::vector<OptionEntry>& Options() {
  static const std::vector<OptionEntry> options = {
      {"open", {"open", "o"}, 1},
      {"openprof", {"openprof", "op"}, 1},
      {"opensntk", {"opensntk", "osntk"}, 1},
      {"openug", {"openug", "oug"}, 1},
      {"saveug", {"saveug", "sug"}, 0},
      {"saveprof", {"saveprof", "sp"}, 1},
      {"saveturbo", {"saveturbogrid", "stg", "savecurve"}, 1},
      {"savenumeca", {"savenumeca", "savegeomturbo", "sn"}, 1},
      {"savervs", {"savereverse", "savervs"}, 1},
      {"saveapdl", {"saveapdl", "sapdl"}, 1},
      {"save", {"save", "s"}, 1},
  };
  return options;
}

bool IsHelpWord(const std::string& option) {
  return option == "help" || option == "h" || option == "?";
}

// The first entry listing the normalised word wins; "-O" normalises to "o" and finds open.
const OptionEntry* FindOption(const std::string& option) {
  for (const auto& entry : Options()) {
    for (const char* word : entry.words) {
      if (option == word) return &entry;
    }
  }
  return nullptr;
}

class Parser {
 public:
  Parser(const std::vector<std::string>& args, std::ostream& out) : args_(args), out_(out) {}

  ParsedCommandLine Run() {
    ParsedCommandLine result;
    const int word_count = static_cast<int>(args_.size());
    word_index_ = 1;
    // The flag is set again on every pass, so the loop goes on only after an option that was fully
    // valid.
    do {
      help_wanted_ = true;
      const std::string& word = Word(word_index_);
      // A first word that is no option, such as a file name, ends parsing as a bad command. So
      // does running past the last word, since Word then returns the empty string.
      if (!IsOptionWord(word)) break;
      const std::string option = NormaliseOptionWord(word);
      if (IsHelpWord(option)) {
        help_asked_ = true;
        break;
      }
      const OptionEntry* entry = FindOption(option);
      if (entry == nullptr) {
        out_ << "Unknown parameter - " << TerminalSafe(word) << "\n";
        break;
      }
      CollectArguments(entry->canonical, entry->arguments, result.slots);
    } while (!help_wanted_ && word_index_ <= word_count);

    if (help_wanted_) {
      // A help word gives HelpAsked; any other way out of the loop gives BadCommand.
      result.outcome =
          help_asked_ && !too_many_ ? ParseOutcome::HelpAsked : ParseOutcome::BadCommand;
      return result;
    }
    // Empties every slot from the first unused position up to 20.
    for (int k = word_index_; k <= OptionSlots::kCount; ++k) {
      result.slots.slot[k].clear();
      result.slots.is_option[k] = false;
    }
    result.outcome = ParseOutcome::Run;
    return result;
  }

 private:
  const std::string& Word(int index) const {
    // Kept static so a reference can be returned for positions outside 1 to size.
    static const std::string none;
    return index >= 1 && index <= static_cast<int>(args_.size()) ? args_[index - 1] : none;
  }

  // Stores a word into the slot of its position; false past the 20th word.
  bool Store(const std::string& text, OptionSlots& slots) {
    // word_index_ is the next free slot, so 21 means all 20 are taken. With 21 words, storing the
    // 21st prints this message and stops parsing.
    if (word_index_ > OptionSlots::kCount) {
      out_ << "Too many parameters. Only 20 allowed\n";
      too_many_ = true;
      return false;
    }
    slots.slot[word_index_] = text;
    ++word_index_;
    return true;
  }

  void CollectArguments(const std::string& name, int expected, OptionSlots& slots) {
    const int option_position = word_index_;
    if (!Store(name, slots)) return;
    // The option flag is set only after the store succeeds, so a rejected 21st option leaves no
    // flag.
    slots.is_option[option_position] = true;
    int count = 0;
    const int word_count = static_cast<int>(args_.size());
    // Arguments run until the next option word or the end. A "/home/x" that names no option counts
    // as an argument.
    while (word_index_ <= word_count && !IsOptionWord(Word(word_index_))) {
      if (!Store(Word(word_index_), slots)) return;
      ++count;
    }
    // Too few and too many arguments both get this complaint: "-o a b" gives count 2 where 1 is
    // expected.
    if (count == expected) {
      help_wanted_ = false;
    } else {
      out_ << "Wrong arguments count at parameter \"" << TerminalSafe(Word(option_position))
           << "\"\n";
    }
  }

  const std::vector<std::string>& args_;
  std::ostream& out_;
  int word_index_ = 1;
  bool help_wanted_ = true;
  bool help_asked_ = false;
  bool too_many_ = false;
};

}  // namespace

bool IsOptionWord(const std::string& word) {
  if (word.empty()) return false;
  // Any word starting with a dash is an option, known or not, so an unknown one is reported by Run
  // rather than taken as a file.
  if (word[0] == '-') return true;
  if (word[0] != '/') return false;
  const std::string option = NormaliseOptionWord(word);
  return IsHelpWord(option) || FindOption(option) != nullptr;
}

std::string NormaliseOptionWord(const std::string& word) {
  std::string option;
  // Starting at 1 drops the leading sign, and inner signs are dropped too, so "-save-ug" and
  // "/saveug" both give "saveug".
  for (size_t i = 1; i < word.size(); ++i) {
    const char c = word[i];
    if (c == '-' || c == '/') continue;
    option += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return option;
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args, std::ostream& out) {
  return Parser(args, out).Run();
}

}  // namespace strevo
