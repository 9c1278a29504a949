#pragma once

#include <string>

#include "formats/text_file.h"
#include "formats/text_stream.h"
#include "table/cell_number.h"
#include "table/command_error.h"

namespace strevo {

// What a reader expects next, in both languages, for its error messages.
struct Expected {
  std::string en;
  std::string ru;
};

// Reads the next number of `numbers` (a NumberStream or a TextStream) read
// from `path`. `describe` returns the Expected item and is called only when the
// number is missing or unreadable, so that long files do not pay for building
// the message of every value.
template <class Stream, class Describe>
long double ReadDescribedNumber(Stream& numbers, const std::string& path, Describe describe) {
  if (numbers.AtEnd()) {
    const Expected what = describe();
    numbers.ReadWord(what.en.c_str(), what.ru.c_str());  // throws the early-end error
  }
  const std::string_view word = numbers.ReadWord("", "");
  const auto value = ParseFileNumber(word);
  if (!value) {
    const Expected what = describe();
    throw ReadError(path, numbers.LineNumber(), what.en, what.ru, std::string(word));
  }
  return *value;
}

template <class Describe>
long double ReadDescribedReal(NumberStream& numbers, const TextFile& file, Describe describe) {
  return ReadDescribedNumber(numbers, file.path, describe);
}

// The same for a file read as a stream.
template <class Describe>
long double ReadDescribedReal(TextStream& numbers, Describe describe) {
  return ReadDescribedNumber(numbers, numbers.Path(), describe);
}

}  // namespace strevo
