/*
 * Joins folder and name with one slash: "tmp" and "a.tmp" give "tmp/a.tmp"; an empty folder gives
 * "a.tmp".
 */
#include "export/intermediate_files.h"

namespace strevo {

std::string IntermediatePath(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (!path.empty() && path.back() != '/') path += '/';
  path += name;
  return path;
}

}  // namespace strevo
