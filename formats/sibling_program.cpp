/*
 * Starts programs found beside the running executable, either as a filter whose three standard
 * streams are pipes or by replacing the process. RunFilterProgram spawns the child with the pipe
 * ends duplicated onto its descriptors 0, 1 and 2 and closes the child's ends here. Exchange then
 * uses poll to write the input and read both outputs until the child closes its output and error.
 * The exit status is collected only after that loop, and each failure becomes a CommandError
 * naming the program by its file name.
 */
#include "formats/sibling_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "table/command_error.h"

extern char** environ;

namespace strevo {

namespace {

// argv[0] is the path itself and a null ends the list; the pointers point into `path` and `args`,
// which must outlive the vector.
std::vector<char*> ArgumentVector(const std::string& path, const std::vector<std::string>& args) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(path.c_str()));
  for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  return argv;
}

CommandError ProgramError(const std::string& path, const std::string& reason) {
  const std::string name = std::filesystem::path(path).filename().string();
  return CommandError(
      {"Программа \"" + name + "\": " + reason, "Program \"" + name + "\": " + reason});
}

// A pipe whose ends are closed when it goes out of scope.
struct Pipe {
  // -1 marks a closed end. Both ends are close-on-exec, so the child keeps only the copies
  // duplicated onto 0, 1 and 2.
  std::array<int, 2> fd{-1, -1};
  Pipe() {
    if (pipe2(fd.data(), O_CLOEXEC) != 0) throw ProgramError("pipe", std::strerror(errno));
  }
  ~Pipe() { CloseBoth(); }
  void Close(int end) {
    if (fd[end] >= 0) close(fd[end]);
    fd[end] = -1;
  }
  void CloseBoth() { Close(0), Close(1); }
};

// Keeps a child that stops reading from killing us with SIGPIPE while we feed it.
class IgnoredSigpipe {
 public:
  IgnoredSigpipe() { sigaction(SIGPIPE, nullptr, &old_), signal(SIGPIPE, SIG_IGN); }
  ~IgnoredSigpipe() { sigaction(SIGPIPE, &old_, nullptr); }

 private:
  struct sigaction old_ {};
};

// Feeds `input` and collects standard output and error until both are closed.
void Exchange(Pipe& in, Pipe& out, Pipe& err, std::string_view input, std::string& output,
              std::string& errors) {
  std::size_t written = 0;
  // With nothing to feed, closing at once gives the child end of file at once.
  if (input.empty()) in.Close(1);
  std::array<char, 65536> buffer;
  while (out.fd[0] >= 0 || err.fd[0] >= 0) {
    std::array<pollfd, 3> fds{pollfd{in.fd[1], POLLOUT, 0}, pollfd{out.fd[0], POLLIN, 0},
                              pollfd{err.fd[0], POLLIN, 0}};
    if (poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      throw ProgramError("poll", std::strerror(errno));
    }
    // Any event counts, including an error or hang-up after the child closed its input; the write
    // then fails and the end is closed.
    if (in.fd[1] >= 0 && fds[0].revents) {
      const ssize_t n = write(in.fd[1], input.data() + written, input.size() - written);
      if (n > 0) written += static_cast<std::size_t>(n);
      // With SIGPIPE ignored, a reader that has gone yields an error here instead of ending our
      // process; EAGAIN only means the nonblocking pipe is full for now.
      if (n < 0 && errno != EINTR && errno != EAGAIN) in.Close(1);  // the program stopped reading
      if (written == input.size()) in.Close(1);
    }
    for (int k = 1; k <= 2; ++k) {
      Pipe& pipe = k == 1 ? out : err;
      if (pipe.fd[0] < 0 || !fds[k].revents) continue;
      const ssize_t n = read(pipe.fd[0], buffer.data(), buffer.size());
      if (n > 0) {
        (k == 1 ? output : errors).append(buffer.data(), static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        // End of file or a read error ends that stream; an interrupted read leaves it open for the
        // next poll.
        pipe.Close(0);
      }
    }
  }
}

// An empty first line, as from an empty standard error, gives a fixed phrase instead.
std::string FirstLine(const std::string& text) {
  const std::string line = text.substr(0, text.find('\n'));
  return line.empty() ? "ended without a message" : line;
}

}  // namespace

// If the link cannot be read, the bare name is returned, which posix_spawn takes as a path
// relative to the current folder.
std::string SiblingProgramPath(const std::string& name) {
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return name;
  return (self.parent_path() / name).string();
}

std::string RunFilterProgram(const std::string& path, const std::vector<std::string>& args,
                             std::string_view input) {
  Pipe in, out, err;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in.fd[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out.fd[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err.fd[1], 2);
  auto argv = ArgumentVector(path, args);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw ProgramError(path, std::strerror(spawned));
  // Without these closes our own copies of the write ends would keep `out` and `err` from ever
  // reaching end of file, and the loop in Exchange would never end.
  in.Close(0), out.Close(1), err.Close(1);
  // Our end must not block on a full pipe while the program waits for us to read.
  fcntl(in.fd[1], F_SETFL, fcntl(in.fd[1], F_GETFL) | O_NONBLOCK);

  std::string output, errors;
  {
    IgnoredSigpipe ignored;
    try {
      Exchange(in, out, err, input, output, errors);
    } catch (...) {
      // The child is killed and reaped before the error propagates, so it is neither left running
      // nor left unreaped.
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      throw;
    }
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFSIGNALED(status)) {
    throw ProgramError(path, std::string("ended by signal ") + strsignal(WTERMSIG(status)));
  }
  if (WEXITSTATUS(status) != 0) throw ProgramError(path, FirstLine(errors));
  return output;
}

void ExecProgram(const std::string& path, const std::vector<std::string>& args) {
  auto argv = ArgumentVector(path, args);
  execv(path.c_str(), argv.data());
}

}  // namespace strevo
