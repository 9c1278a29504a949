#pragma once

#include <string>

#include "table/command_error.h"
#include "geometry/real_point.h"
#include "table/profile_table.h"

namespace strevo {

// The cells of one profile that a reverse-engineering file rebuilds into a
// table in the VIRO layout. Every number goes in rounded to 5 decimals.
class RebuiltProfile {
 public:
  // `first_line` is the 1-based line where the profile's section starts.
  RebuiltProfile(ProfileTable& table, int profile, char separator, const std::string& path,
                 int first_line)
      : table_(table), profile_(profile), separator_(separator), path_(path), line_(first_line) {}

  int Number() const { return profile_; }

  void SetHeight(long double z);
  void SetEdges(long double leading_radius, const TRealPoint& leading_centre,
                long double trailing_radius, const TRealPoint& trailing_centre);
  // Point k (from 1) of a side, in row k + 8; column 1 numbers the row.
  void SetSuctionPoint(int k, const TRealPoint& p);
  void SetPressurePoint(int k, const TRealPoint& p);

  // A failure of this profile's section: names the file, the profile and its first line.
  CommandError Fault(const std::string& en, const std::string& ru) const;

 private:
  void Set(int col, int row, long double value);
  void SetPoint(int col, int k, const TRealPoint& p);

  ProfileTable& table_;
  int profile_;
  char separator_;
  const std::string& path_;
  int line_;
};

}  // namespace strevo
