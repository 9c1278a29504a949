#include "formats/exit_cleanup.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>

namespace strevo {

namespace {

// What the signal handler reads: fixed buffers and flags, no allocation.
constexpr size_t kPathSize = 4096;
char g_path[kPathSize];
volatile std::sig_atomic_t g_armed = 0;
std::terminate_handler g_previous_terminate = nullptr;
bool g_installed = false;

// Half-written outputs to remove on an abnormal end: files and staging folders.
enum SlotKind : int { kFree = 0, kFile = 1, kFolder = 2 };
constexpr int kSlots = 8;
char g_slot_paths[kSlots][kPathSize];
volatile std::sig_atomic_t g_slot_kind[kSlots] = {};

// A folder exchange to undo.
char g_swap[2][kPathSize];
volatile std::sig_atomic_t g_swap_armed = 0;

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGALRM, SIGPIPE, SIGXCPU};

bool IsDotEntry(const char* name) {
  return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// Removes the files of the folder and then the folder, with async-signal-safe
// calls only (raw directory reads, unlinkat, rmdir): it may run in a signal
// handler that interrupted anything, the allocator included.
void RemoveFolderSignalSafe(const char* path) noexcept {
  const int dir = ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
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

void CleanUpEverything() noexcept {
  if (g_swap_armed != 0) {
    g_swap_armed = 0;
    ::syscall(SYS_renameat2, AT_FDCWD, g_swap[0], AT_FDCWD, g_swap[1], RENAME_EXCHANGE);
  }
  for (int slot = 0; slot < kSlots; ++slot) {
    const int kind = g_slot_kind[slot];
    g_slot_kind[slot] = kFree;
    if (kind == kFile) ::unlink(g_slot_paths[slot]);
    if (kind == kFolder) RemoveFolderSignalSafe(g_slot_paths[slot]);
  }
  if (g_armed != 0) {
    g_armed = 0;
    RemoveFolderSignalSafe(g_path);
  }
}

// SA_RESETHAND restores the default action, so the signal, blocked while the
// handler runs, ends the process as usual once the handler returns.
extern "C" void OnTerminatingSignal(int signal) {
  CleanUpEverything();
  ::raise(signal);
}

void OnTerminate() {
  CleanUpEverything();
  if (g_previous_terminate != nullptr) g_previous_terminate();
  std::abort();
}

extern "C" void OnExit() {
  CleanUpEverything();
}

void InstallHandlers() {
  if (g_installed) return;
  g_installed = true;
  std::atexit(OnExit);
  g_previous_terminate = std::set_terminate(OnTerminate);
  struct sigaction action {};
  action.sa_handler = OnTerminatingSignal;
  action.sa_flags = SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (const int signal : kSignals) {
    struct sigaction current {};
    // Only signals that would end the process unseen: one the caller chose to
    // ignore (nohup) stays ignored, and a handler of the host stays in charge
    // (libFuzzer, for one, times its runs with SIGALRM).
    if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) continue;
    ::sigaction(signal, &action, nullptr);
  }
}

bool CopyPath(char* to, const std::string& path) {
  if (path.size() >= kPathSize) return false;
  std::memcpy(to, path.c_str(), path.size() + 1);
  return true;
}

void ArmSlot(const std::string& path, SlotKind kind) {
  for (int slot = 0; slot < kSlots; ++slot) {
    if (g_slot_kind[slot] != kFree) continue;
    if (!CopyPath(g_slot_paths[slot], path)) return;
    InstallHandlers();
    g_slot_kind[slot] = kind;
    return;
  }
}

void ForgetSlot(const std::string& path, SlotKind kind) noexcept {
  for (int slot = 0; slot < kSlots; ++slot) {
    if (g_slot_kind[slot] == kind && path == g_slot_paths[slot]) g_slot_kind[slot] = kFree;
  }
}

}  // namespace

void ArmExitCleanup(const std::string& path) {
  g_armed = 0;
  if (!CopyPath(g_path, path)) return;
  InstallHandlers();
  g_armed = 1;
}

void ForgetExitCleanup(const std::string& path) noexcept {
  if (g_armed != 0 && path == g_path) g_armed = 0;
}

void ArmFileCleanup(const std::string& path) {
  ArmSlot(path, kFile);
}

void ForgetFileCleanup(const std::string& path) noexcept {
  ForgetSlot(path, kFile);
}

void ArmFolderCleanup(const std::string& path) {
  ArmSlot(path, kFolder);
}

void ForgetFolderCleanup(const std::string& path) noexcept {
  ForgetSlot(path, kFolder);
}

void ArmSwapBack(const std::string& first, const std::string& second) {
  g_swap_armed = 0;
  if (!CopyPath(g_swap[0], first) || !CopyPath(g_swap[1], second)) return;
  InstallHandlers();
  g_swap_armed = 1;
}

void ForgetSwapBack() noexcept {
  g_swap_armed = 0;
}

HeldSignals::HeldSignals() {
  sigset_t held;
  sigemptyset(&held);
  for (const int signal : kSignals) sigaddset(&held, signal);
  ::sigprocmask(SIG_BLOCK, &held, &previous_);
}

HeldSignals::~HeldSignals() {
  ::sigprocmask(SIG_SETMASK, &previous_, nullptr);
}

}  // namespace strevo
