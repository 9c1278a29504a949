#pragma once

#include <sys/types.h>

#include <cstddef>
#include <vector>

#include "export/spill_file.h"
#include "geometry/profile_outline.h"

namespace strevo {

// Outlines kept for a later replay, with their side points (nearly all of
// their size) in an unnamed temporary file: a kept pass costs the process
// little more memory than the table it came from. The rest of each outline
// stays in memory. Values come back bit for bit.
class SpilledOutlines {
 public:
  SpilledOutlines() = default;

  // Starts empty on a new temporary file; false when none can be made.
  bool Start();
  // Keeps the outline; false when the file cannot take it.
  bool Add(const ProfileOutline& outline);
  std::size_t Size() const { return entries_.size(); }
  // The index-th outline kept; throws CommandError when it cannot be read back.
  void Load(std::size_t index, ProfileOutline& outline) const;
  // Forgets every outline and removes the file.
  void Clear();

 private:
  struct Entry {
    ProfileOutline rest;  // without side points
    std::size_t suction_points = 0, pressure_points = 0;
    off_t offset = 0;
  };

  SpillFile file_;
  std::vector<Entry> entries_;
  mutable std::vector<unsigned char> bytes_;  // one outline's side points, packed
};

}  // namespace strevo
