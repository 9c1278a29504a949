/*
 * Tests running another program as a filter. RunFilterProgram writes the given input to the
 * program and returns what it prints. A failure becomes a CommandError naming the program by file
 * name, with the first line it wrote to stderr, the signal that ended it, or the error from
 * starting it. SiblingProgramPath builds the path of a program beside the running one.
 */
#include "formats/sibling_program.h"

#include <gtest/gtest.h>

#include <string>

#include "table/command_error.h"

namespace strevo {
namespace {

TEST(SiblingProgram, FeedsInputAndReturnsOutput) {
  // 1 MiB exceeds a pipe's buffer in both directions, so input must be written while output is
  // read, or the two processes would wait on each other.
  const std::string big(1 << 20, 'x');  // larger than a pipe holds, both ways
  EXPECT_EQ(RunFilterProgram("/bin/cat", {}, big), big);
  EXPECT_EQ(RunFilterProgram("/bin/sh", {"-c", "printf abc"}, ""), "abc");
}

TEST(SiblingProgram, FailuresCarryTheProgramsFirstErrorLine) {
  struct Case {
    std::string path;
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {"/bin/sh",
       {"-c", "echo 'no display' >&2; echo more >&2; exit 3"},
       "Program \"sh\": no display"},
      {"/bin/sh", {"-c", "kill -9 $$"}, "Program \"sh\": ended by signal Killed"},
      {"/nonexistent/strevo-none", {}, "Program \"strevo-none\": No such file or directory"},
      // A program that stops reading its input early is no reason to die of SIGPIPE.
      {"/bin/sh", {"-c", "exit 4"}, "Program \"sh\": ended without a message"},
  };
  for (const auto& c : cases) {
    try {
      // Each case gets 1 MiB of input. The "exit 4" case reads none of it, so the writer meets a
      // closed pipe and must report the exit rather than die.
      RunFilterProgram(c.path, c.args, std::string(1 << 20, 'y'));
      ADD_FAILURE() << c.path << " did not fail";
    } catch (const CommandError& error) {
      EXPECT_EQ(error.message().ConsoleText(), c.message);
    }
  }
}

TEST(SiblingProgram, SiblingPathLiesBesideTheRunningProgram) {
  const std::string path = SiblingProgramPath("strevo-window");
  // Only the last path component is checked, since the folder depends on where the tests run.
  EXPECT_EQ(path.substr(path.rfind('/')), "/strevo-window");
}

}  // namespace
}  // namespace strevo
