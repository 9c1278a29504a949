/*
 * Runs the built program through sh inside a folder of the test's own and inspects that folder
 * afterwards. ProgramFolder owns a TestFolder and creates its "tmp" subfolder at once, and Run
 * hands that subfolder to RunInFolder as TMPDIR. HandOver must come before an unprivileged run
 * that has to write in the folder. Snapshot taken before and after a run shows whether the run
 * changed anything, and TempIsEmpty shows whether it left temporary files behind.
 */
#include "program_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>

namespace strevo::test {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

ProgramFolder::ProgramFolder(const std::string& tag) : folder_(tag), path_(folder_.Path()) {
  // "tmp" must exist before the first Run points TMPDIR at it and before TempIsEmpty inspects it.
  fs::create_directories(path_ / "tmp");
}

void ProgramFolder::Write(const std::string& name, const std::string& content) const {
  // Creates any intermediate folders, so a name such as "a/b.txt" works.
  fs::create_directories((path_ / name).parent_path());
  std::ofstream(path_ / name, std::ios::binary) << content;
}

RunResult RunInFolder(const fs::path& folder, const std::string& command, const fs::path& tmpdir,
                      bool unprivileged) {
  // The command goes into a script beside the folder: no quoting to get wrong.
  const std::string script = folder.string() + ".sh";
  {
    std::ofstream out(script);
    // If the cd fails, the run ends with status 99 instead of running the command somewhere else.
    out << "cd '" << folder.string() << "' || exit 99\n";
    if (!tmpdir.empty()) out << "export TMPDIR='" << tmpdir.string() << "'\n";
    out << "strevo() { '" << STREVO_BINARY << "' \"$@\"; }\n" << command << "\n";
  }
  // Standard error is merged into the captured console.
  std::string shell = "sh '" + script + "' 2>&1";
  if (unprivileged) {
    const std::string id = std::to_string(kUnprivilegedUser);
    // setpriv switches user and group and drops supplementary groups before sh starts.
    shell = "setpriv --reuid=" + id + " --regid=" + id + " --clear-groups " + shell;
  }
  RunResult result;
  FILE* pipe = ::popen(shell.c_str(), "r");
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
    result.console.append(buffer, n);
  }
  const int status = ::pclose(pipe);
  // A normal exit gives its code; a signal gives 128 plus its number, as shells report it, so a
  // kill by signal 9 gives 137.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  std::error_code ignored;
  fs::remove(script, ignored);
  return result;
}

void ProgramFolder::HandOver() const {
  // lchown changes the link itself, not the entry it points to.
  for (const auto& entry : fs::recursive_directory_iterator(path_)) {
    ::lchown(entry.path().c_str(), kUnprivilegedUser, kUnprivilegedUser);
  }
  ::lchown(path_.c_str(), kUnprivilegedUser, kUnprivilegedUser);
}

std::map<std::string, std::string> ProgramFolder::Snapshot() const {
  std::map<std::string, std::string> entries;
  for (auto it = fs::recursive_directory_iterator(path_); it != fs::recursive_directory_iterator();
       ++it) {
    const std::string name = fs::relative(it->path(), path_).string();
    // Skips "tmp" and everything below it, so temporary files never show up as changes.
    if (name == "tmp") {
      it.disable_recursion_pending();
      continue;
    }
    struct stat info {};
    ::lstat(it->path().c_str(), &info);
    std::string description = std::to_string(info.st_mode) + " " + std::to_string(info.st_uid) +
                              ":" + std::to_string(info.st_gid) + " ";
    if (S_ISLNK(info.st_mode)) description += fs::read_symlink(it->path()).string();
    if (S_ISREG(info.st_mode)) {
      const std::string content = ReadFile(it->path());
      // A size and a hash stand in for the content, so any change to a file changes its
      // description.
      description += std::to_string(content.size()) + " bytes, hash " +
                     std::to_string(std::hash<std::string>{}(content));
    }
    entries[name] = description;
  }
  return entries;
}

bool ProgramFolder::TempIsEmpty() const {
  return fs::is_empty(path_ / "tmp");
}

}  // namespace strevo::test
