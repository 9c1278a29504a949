#pragma once

#include <sys/stat.h>

#include <string>

namespace strevo {

// Where an output named `path` really goes.
struct OutputTarget {
  std::string path;     // the file to create or replace, symbolic links followed
  bool exists = false;  // `info` describes it
  // A device, FIFO or socket, or one of the process's descriptors: written
  // directly, never replaced.
  bool special = false;
  struct stat info {};
};

// Follows symbolic links from `path` to the file they lead to (which need not
// exist yet). Throws CommandError for an empty name, a loop of links, and a
// link that lies in a world-writable sticky folder (as /tmp) and belongs to
// neither the user nor the folder's owner: another user may have planted it
// there to make us overwrite a file of theirs choosing.
OutputTarget ResolveOutputTarget(const std::string& path);

// The folder that holds `path` ("." for a bare name).
std::string FolderOf(const std::string& path);

// A fresh name of fixed length in `folder` for a file or folder being staged
// there, whatever the length of the name it will replace.
std::string StagingNameIn(const std::string& folder);

// How every staged name begins.
inline constexpr const char* kStagingPrefix = ".strevo-";

}  // namespace strevo
