/*
 * Works out where output to a path would land. ResolveOutputTarget follows symbolic links one hop
 * at a time with lstat, up to 40 hops, and returns the final path with its stat data, whether it
 * exists, and whether it is a special file. Each hop is refused when it would follow another
 * user's link in a sticky, world-writable folder. FolderOf and StagingNameIn build names beside
 * the target.
 */
#include "formats/output_target.h"

#include <unistd.h>

#include <cerrno>
#include <random>
#include <vector>

#include "formats/output_file.h"
#include "table/command_error.h"

namespace strevo {

namespace {

constexpr int kMaxLinks = 40;  // as the kernel allows in one path

CommandError PlantedLinkError(const std::string& link) {
  return CommandError(
      {"Отказано: \"" + link + "\" - символьная ссылка другого пользователя в общей папке",
       "Refused: \"" + link + "\" is a symbolic link of another user in a shared folder"});
}

// The rule of the kernel's protected symlinks, applied whatever the machine's setting.
void CheckLinkMayBeFollowed(const std::string& link, const struct stat& link_info) {
  struct stat folder {};
  if (::stat(FolderOf(link).c_str(), &folder) != 0) return;
  // Sticky and world-writable, as /tmp usually is. A link there is followed only when the process
  // or the folder's owner owns it.
  const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
  if (shared && link_info.st_uid != ::geteuid() && link_info.st_uid != folder.st_uid) {
    throw PlantedLinkError(link);
  }
}

std::string ReadLink(const std::string& link) {
  // readlink adds no terminator and truncates silently, so a result that fills the buffer is
  // retried with twice the size: 256, then 512, then 1024, and so on.
  std::vector<char> buffer(256);
  for (;;) {
    const ssize_t size = ::readlink(link.c_str(), buffer.data(), buffer.size());
    if (size < 0) throw FileWriteError(link, errno);
    if (static_cast<size_t>(size) < buffer.size()) return std::string(buffer.data(), size);
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  // "a.txt" gives ".", "/a.txt" gives "/", and "dir/sub/a.txt" gives "dir/sub".
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string StagingNameIn(const std::string& folder) {
  static std::mt19937_64 generator{std::random_device{}()};
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string name = folder + "/" + kStagingPrefix;
  // Ten characters from a set of 36 follow the prefix. The generator is seeded once per process
  // and shared by every call.
  for (int i = 0; i < 10; ++i) name += kLetters[generator() % (sizeof kLetters - 1)];
  return name;
}

OutputTarget ResolveOutputTarget(const std::string& path) {
  if (path.empty()) {
    throw CommandError({"Не задано имя файла", "No file name given"});
  }
  OutputTarget target;
  target.path = path;
  for (int hop = 0;; ++hop) {
    if (::lstat(target.path.c_str(), &target.info) != 0) {
      if (errno != ENOENT) throw FileWriteError(target.path, errno);
      return target;  // a new file
    }
    if (!S_ISLNK(target.info.st_mode)) break;
    // The check comes before the 41st link is followed, so a chain of exactly 40 links still
    // resolves.
    if (hop == kMaxLinks) throw FileWriteError(path, ELOOP);
    CheckLinkMayBeFollowed(target.path, target.info);
    // The process's own descriptors (/dev/stdout leads there): their links
    // name no file to replace, so the output goes into them as they stand.
    if (target.path.rfind("/proc/", 0) == 0 && ::stat(target.path.c_str(), &target.info) == 0) {
      target.exists = true;
      target.special = !S_ISDIR(target.info.st_mode);
      return target;
    }
    const std::string next = ReadLink(target.path);
    if (next.empty()) throw FileWriteError(path, ENOENT);
    // A relative link is resolved from the folder that holds the link, as the kernel does.
    target.path = next.front() == '/' ? next : FolderOf(target.path) + "/" + next;
  }
  target.exists = true;
  target.special = !S_ISREG(target.info.st_mode) && !S_ISDIR(target.info.st_mode);
  return target;
}

}  // namespace strevo
