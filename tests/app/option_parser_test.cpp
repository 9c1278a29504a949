/*
 * Table-driven checks of ParseCommandLine: each word list must give the expected outcome and exact
 * console text. On a Run outcome, slots from 1 onward must hold alternating command names and
 * arguments. Further tests pin the limit of 20 words and the normalisation of a single option
 * word.
 */
#include "app/option_parser.h"

#include <gtest/gtest.h>

#include <sstream>

namespace strevo {
namespace {

// One command line with its expected outcome, the slot contents (command name, then its argument,
// if any) and the exact console text.
struct ParserCase {
  std::vector<std::string> args;
  ParseOutcome outcome;
  std::vector<std::string> slots;  // slots 1.. as they end up
  std::string console;
};

TEST(OptionParser, CommandLinesToSlots) {
  // These cases show that option words ignore case, leading dashes or slashes, inner hyphens and a
  // trailing slash. Aliases share a command name, an argument starting with "-" counts as a
  // missing argument, and a path starting with "/" is taken as an argument only after an option. A
  // help word wins even after other options.
  const ParserCase cases[] = {
      {{"-O", "A.TXT"}, ParseOutcome::Run, {"open", "A.TXT"}, ""},
      {{"--open", "a.txt", "/o-p", "b", "-Open/", "c"},
       ParseOutcome::Run,
       {"open", "a.txt", "openprof", "b", "open", "c"},
       ""},
      {{"/save/geomturbo", "x"}, ParseOutcome::Run, {"savenumeca", "x"}, ""},
      {{"-save-tg", "x"}, ParseOutcome::BadCommand, {}, "Unknown parameter - -save-tg\n"},
      {{"-saveturbo", "x"}, ParseOutcome::BadCommand, {}, "Unknown parameter - -saveturbo\n"},
      {{"-stg", "x", "-SaveCurve", "y"},
       ParseOutcome::Run,
       {"saveturbo", "x", "saveturbo", "y"},
       ""},
      {{"-sug"}, ParseOutcome::Run, {"saveug"}, ""},
      {{"-sug", "out.txt"},
       ParseOutcome::BadCommand,
       {},
       "Wrong arguments count at parameter \"-sug\"\n"},
      {{"-o", "-s", "b"},
       ParseOutcome::BadCommand,
       {},
       "Wrong arguments count at parameter \"-o\"\n"},
      {{"-s", "b", "-o"},
       ParseOutcome::BadCommand,
       {},
       "Wrong arguments count at parameter \"-o\"\n"},
      {{"-o", "a", "b"},
       ParseOutcome::BadCommand,
       {},
       "Wrong arguments count at parameter \"-o\"\n"},
      {{"a.txt", "b.txt"}, ParseOutcome::BadCommand, {}, ""},
      {{"-h"}, ParseOutcome::HelpAsked, {}, ""},
      {{"-o", "/tmp/a.txt", "/s", "/tmp/b.curve"},
       ParseOutcome::Run,
       {"open", "/tmp/a.txt", "save", "/tmp/b.curve"},
       ""},
      {{"/tmp/a.txt", "-s", "b"}, ParseOutcome::BadCommand, {}, ""},
      {{"-o", "a.txt", "/?"}, ParseOutcome::HelpAsked, {}, ""},
      {{"-HELP"}, ParseOutcome::HelpAsked, {}, ""},
  };
  for (const auto& c : cases) {
    std::ostringstream out;
    const auto parsed = ParseCommandLine(c.args, out);
    EXPECT_EQ(parsed.outcome, c.outcome) << c.args[0];
    EXPECT_EQ(out.str(), c.console) << c.args[0];
    // Slots are compared only for runs. Failed parses are checked by outcome and console text
    // alone.
    if (c.outcome != ParseOutcome::Run) continue;
    for (size_t k = 0; k < c.slots.size(); ++k) EXPECT_EQ(parsed.slots.slot[k + 1], c.slots[k]);
    // The slot after the last expected one must be empty, which proves no extra command was
    // stored.
    EXPECT_TRUE(parsed.slots.slot[c.slots.size() + 1].empty());
  }
}

// The limit counts words, not options. 20 words pass and 21 fail, even when the 21st is an
// argument.
TEST(OptionParser, OnlyTwentyWordsFit) {
  std::vector<std::string> twenty(20, "-sug");
  std::ostringstream out;
  EXPECT_EQ(ParseCommandLine(twenty, out).outcome, ParseOutcome::Run);
  twenty.push_back("-sug");
  // The first call printed nothing, so the shared stream holds only this message.
  EXPECT_EQ(ParseCommandLine(twenty, out).outcome, ParseOutcome::BadCommand);
  EXPECT_EQ(out.str(), "Too many parameters. Only 20 allowed\n");
  // 19 options plus "-o a.txt" make 21 words.
  std::vector<std::string> argument_21(19, "-sug");
  argument_21.insert(argument_21.end(), {"-o", "a.txt"});
  std::ostringstream out2;
  EXPECT_EQ(ParseCommandLine(argument_21, out2).outcome, ParseOutcome::BadCommand);
  EXPECT_EQ(out2.str(), "Too many parameters. Only 20 allowed\n");
}

TEST(OptionParser, NormalisesOptionWords) {
  EXPECT_EQ(NormaliseOptionWord("--open"), "open");
  // Hyphens inside the word are dropped too: "/o-p" becomes "op".
  EXPECT_EQ(NormaliseOptionWord("/o-p"), "op");
  EXPECT_EQ(NormaliseOptionWord("-Open/"), "open");
  EXPECT_EQ(NormaliseOptionWord("/O-Viro"), "oviro");
}

}  // namespace
}  // namespace strevo
