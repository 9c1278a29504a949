#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace strevo {

// The path of the program `name` in the folder of the running executable.
// The window and the picture and CAD writers are such sibling programs, so
// that a plain batch run never loads their libraries.
std::string SiblingProgramPath(const std::string& name);

// Runs the program at `path` with `args`, feeds it `input` on its standard
// input and returns what it wrote to its standard output. A program that
// cannot be started, or ends with a status other than 0 or by a signal,
// throws CommandError with the first line it wrote to its standard error.
std::string RunFilterProgram(const std::string& path, const std::vector<std::string>& args,
                             std::string_view input);

// Replaces the running process by the program at `path` with `args`; returns
// only when it could not be started, with errno set.
void ExecProgram(const std::string& path, const std::vector<std::string>& args);

}  // namespace strevo
