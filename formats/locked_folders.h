#pragma once

#include <string>

namespace strevo {

// Folders a run keeps while it works (its private temporary folder, a staged
// UG folder) hold a lock of that run; the kernel drops it when the run ends in
// any way, SIGKILL included.

// Opens `path` and locks it for the running process unless another holds it;
// returns the descriptor that keeps the lock (close it to release), or -1.
int LockFolder(const std::string& path);

// Removes the folders in `parent` whose names start with `prefix` that belong
// to the user, are older than a few seconds (a younger one may belong to a run
// that has not locked it yet) and that no live run locks: leftovers of killed runs.
void RemoveStaleFolders(const std::string& parent, const std::string& prefix);

}  // namespace strevo
