#pragma once

#include <string>
#include <vector>

#include "formats/block_output_file.h"
#include "geometry/profile_outline.h"
#include "table/window_state.h"

namespace strevo {

// Which intermediate files a pass writes.
struct IntermediateFileSet {
  bool turbogrid = true;   // "tg_temp.tmp"
  bool geomturbo = true;   // "nums_tmp.tmp" and "nump_tmp.tmp"
  bool apdl = true;        // "apdl.tmp"
  bool ug_points = false;  // N_C.dat and N_K.dat of every profile
  bool ug_edges = true;    // UG point files run round the edges ("кромки")
};

// Every intermediate file, with the UG point files as the window's options say.
IntermediateFileSet AllIntermediateFiles(const WindowState& state);

// Formats the reverse-engineering file, which the sink writes as "sr_tmp.tmp"
// while that option is on: created at the first profile, one section per
// profile ahead of the profile's other blocks, closed after the last profile.
class ReverseFileFormatter {
 public:
  virtual ~ReverseFileFormatter() = default;
  virtual void AppendOpening(std::string& out, int first_profile, int last_profile) = 0;
  virtual void AppendSection(std::string& out, const ProfileOutline& outline) = 0;
};

// Writes each outline the draw pass completes into the intermediate files of
// `folder`: every file is rewritten by each pass and gets its blocks profile
// by profile as the pass goes.
class IntermediateFileSink final : public OutlineSink {
 public:
  IntermediateFileSink(std::string folder, IntermediateFileSet files,
                       ReverseFileFormatter* reverse = nullptr);

  void BeginPass(int first_profile, int last_profile) override;
  void AddProfile(const ProfileOutline& outline) override;
  void EndPass(bool completed) override;

  // True once a pass has ended without a failure and every file was closed intact.
  bool Completed() const { return completed_; }
  // Profiles whose UG point files the pass wrote, in order.
  const std::vector<int>& UgProfiles() const { return ug_profiles_; }

 private:
  BlockOutputFile Open(const char* name) const;
  void WriteUgPointFiles(const ProfileOutline& outline);
  // Writes the pending text of every file once all of it together makes a
  // block: large writes, and one block of memory however many files are open.
  void WriteFullBlock();
  void AbandonAll() noexcept;

  std::string folder_;
  IntermediateFileSet files_;
  ReverseFileFormatter* reverse_;
  int first_profile_ = 0, last_profile_ = -1;
  BlockOutputFile turbogrid_, suction_, pressure_, apdl_, reverse_file_;
  std::vector<int> ug_profiles_;
  // False while a write is under way, so a write that threw leaves it false.
  bool intact_ = false;
  bool completed_ = false;
};

}  // namespace strevo
