#include "formats/exit_cleanup.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>

namespace strevo {

namespace {

// What the signal handler reads: a fixed buffer and a flag, no allocation.
char g_path[4096];
volatile std::sig_atomic_t g_armed = 0;
std::terminate_handler g_previous_terminate = nullptr;
bool g_installed = false;

// Half-written output files to unlink on a terminating signal.
constexpr int kFileSlots = 2;
char g_files[kFileSlots][4096];
volatile std::sig_atomic_t g_file_armed[kFileSlots] = {};

bool IsDotEntry(const char* name) {
  return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// Removes the files of the folder and then the folder, with async-signal-safe
// calls only (raw directory reads, unlinkat, rmdir): it may run in a signal
// handler that interrupted anything, the allocator included.
void RemoveFolderSignalSafe(const char* path) noexcept {
  const int dir = ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    alignas(dirent64) char buffer[8192];
    // Unlinking while reading may skip entries; read again until a round removes nothing.
    for (bool removed = true; removed;) {
      removed = false;
      ::lseek(dir, 0, SEEK_SET);
      ssize_t got;
      while ((got = ::getdents64(dir, buffer, sizeof buffer)) > 0) {
        for (ssize_t at = 0; at < got;) {
          const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
          at += entry->d_reclen;
          if (!IsDotEntry(entry->d_name) && ::unlinkat(dir, entry->d_name, 0) == 0) removed = true;
        }
      }
    }
    ::close(dir);
  }
  ::rmdir(path);
}

void RemoveArmedFolder() noexcept {
  if (g_armed == 0) return;
  g_armed = 0;
  RemoveFolderSignalSafe(g_path);
}

// SA_RESETHAND restores the default action, so the signal, blocked while the
// handler runs, ends the process as usual once the handler returns.
extern "C" void OnTerminatingSignal(int signal) {
  for (int slot = 0; slot < kFileSlots; ++slot) {
    if (g_file_armed[slot] != 0) ::unlink(g_files[slot]);
  }
  RemoveArmedFolder();
  ::raise(signal);
}

void OnTerminate() {
  RemoveArmedFolder();
  if (g_previous_terminate != nullptr) g_previous_terminate();
  std::abort();
}

extern "C" void OnExit() {
  RemoveArmedFolder();
}

void InstallHandlers() {
  g_installed = true;
  std::atexit(OnExit);
  g_previous_terminate = std::set_terminate(OnTerminate);
  struct sigaction action {};
  action.sa_handler = OnTerminatingSignal;
  action.sa_flags = SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    struct sigaction current {};
    // A signal the caller chose to ignore (nohup) stays ignored.
    if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) continue;
    ::sigaction(signal, &action, nullptr);
  }
}

}  // namespace

void ArmExitCleanup(const std::string& path) {
  if (path.size() >= sizeof g_path) return;
  g_armed = 0;
  std::memcpy(g_path, path.c_str(), path.size() + 1);
  if (!g_installed) InstallHandlers();
  g_armed = 1;
}

void ForgetExitCleanup(const std::string& path) noexcept {
  if (g_armed != 0 && path == g_path) g_armed = 0;
}

void ArmFileCleanup(const std::string& path) {
  if (path.size() >= sizeof g_files[0]) return;
  for (int slot = 0; slot < kFileSlots; ++slot) {
    if (g_file_armed[slot] != 0) continue;
    std::memcpy(g_files[slot], path.c_str(), path.size() + 1);
    if (!g_installed) InstallHandlers();
    g_file_armed[slot] = 1;
    return;
  }
}

void ForgetFileCleanup(const std::string& path) noexcept {
  for (int slot = 0; slot < kFileSlots; ++slot) {
    if (g_file_armed[slot] != 0 && path == g_files[slot]) g_file_armed[slot] = 0;
  }
}

}  // namespace strevo
