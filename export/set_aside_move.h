#pragma once

#include <string>

namespace strevo {

// Puts the finished file `source` at `target` as PlaceFile does, but when a
// plain writable file is there already it is first renamed aside, and removed
// once the new one is in place (and put back if that fails). Renaming onto an
// existing file makes ext4 write the moved file to disk at once, which made
// every export of many UG point files wait for the disk.
void MoveSettingAside(const std::string& source, const std::string& target);

}  // namespace strevo
