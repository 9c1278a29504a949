#pragma once

#include <string>
#include <string_view>

namespace strevo {

// Writes `content` to a new file beside `path` and renames it over `path` only
// when complete, so a failure leaves an existing file whole and no partial file.
// Throws CommandError naming the file on failure.
void WriteFileAtomically(const std::string& path, std::string_view content);

// Puts the finished file `source` at `target` the same way: renamed when both
// lie on one file system, else copied beside the target first.
void MoveFileAtomically(const std::string& source, const std::string& target);

}  // namespace strevo
