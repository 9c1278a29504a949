#include "export/set_aside_move.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "formats/staged_file.h"

namespace strevo {

void MoveSettingAside(const std::string& source, const std::string& target) {
  struct stat status {};
  const bool plain_file = ::lstat(target.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
                          ::access(target.c_str(), W_OK) == 0;
  const std::string aside = target + ".replaced";
  // Without a free name, or a file system that cannot refuse to replace, the
  // plain move it is.
  if (!plain_file ||
      ::renameat2(AT_FDCWD, target.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) != 0) {
    PlaceFile(source, target);
    return;
  }
  try {
    PlaceFile(source, target);
  } catch (...) {
    ::rename(aside.c_str(), target.c_str());
    throw;
  }
  ::unlink(aside.c_str());
}

}  // namespace strevo
