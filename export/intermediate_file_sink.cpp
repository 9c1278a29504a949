/*
 * Collects the outlines of one draw pass into the intermediate files. BeginPass first abandons
 * whatever an earlier pass left, then opens the files the set asks for and writes their openings.
 * AddProfile checks each outline, appends its block to every open file and writes the UG point
 * files. EndPass closes the files when the pass completed intact and abandons them otherwise.
 * intact_ is cleared before each step and set after it, so an exception part-way makes EndPass
 * abandon.
 */
#include "export/intermediate_file_sink.h"

#include <algorithm>
#include <utility>

#include "export/apdl_block.h"
#include "export/geomturbo_sections.h"
#include "export/intermediate_files.h"
#include "export/outline_check.h"
#include "export/turbogrid_block.h"
#include "export/ug_point_files.h"

namespace strevo {

IntermediateFileSet AllIntermediateFiles(const WindowState& state) {
  IntermediateFileSet files;
  files.ug_points = state.ug_output.checked;
  files.ug_edges = state.ug_edges.checked;
  return files;
}

IntermediateFileSink::IntermediateFileSink(std::string folder, IntermediateFileSet files,
                                           ReverseFileFormatter* reverse)
    : folder_(std::move(folder)), files_(files), reverse_(reverse) {}

BlockOutputFile IntermediateFileSink::Open(const char* name) const {
  return BlockOutputFile(IntermediatePath(folder_, name));
}

void IntermediateFileSink::BeginPass(int first_profile, int last_profile) {
  AbandonAll();
  intact_ = false;
  completed_ = false;
  ug_profiles_.clear();
  first_profile_ = first_profile;
  last_profile_ = last_profile;
  // A reversed range gives 0 sections instead of a negative count; profiles 3 to 7 give 5.
  const int count = std::max(0, last_profile - first_profile + 1);
  if (files_.turbogrid) turbogrid_ = Open(kTurboGridTemp);
  if (files_.apdl) {
    apdl_ = Open(kApdlTemp);
    AppendApdlOpening(apdl_.Pending(), count);
  }
  if (files_.geomturbo) {
    suction_ = Open(kSuctionSurfaceTemp);
    pressure_ = Open(kPressureSurfaceTemp);
    AppendSurfaceOpening(suction_.Pending(), "suction", count);
    AppendSurfaceOpening(pressure_.Pending(), "pressure", count);
  }
  intact_ = true;
}

void IntermediateFileSink::AddProfile(const ProfileOutline& outline) {
  intact_ = false;
  CheckOutline(outline);
  // Formatted straight into each file's pending text.
  const auto write = [&outline](BlockOutputFile& file, auto append) {
    if (file.IsOpen()) append(file.Pending(), outline);
  };
  // The reverse file is opened only when the first profile arrives, and its section is appended
  // ahead of that profile's other blocks.
  if (reverse_ != nullptr) {
    if (!reverse_file_.IsOpen()) {
      reverse_file_ = Open(kReverseTemp);
      reverse_->AppendOpening(reverse_file_.Pending(), first_profile_, last_profile_);
    }
    write(reverse_file_,
          [this](std::string& out, const ProfileOutline& o) { reverse_->AppendSection(out, o); });
  }
  write(turbogrid_, AppendTurboGridBlock);
  write(suction_, AppendSuctionSection);
  write(pressure_, AppendPressureSection);
  write(apdl_, AppendApdlBlock);
  WriteFullBlock();
  if (files_.ug_points) WriteUgPointFiles(outline);
  intact_ = true;
}

void IntermediateFileSink::WriteFullBlock() {
  const auto files = {&turbogrid_, &suction_, &pressure_, &apdl_, &reverse_file_};
  size_t pending = 0;
  for (BlockOutputFile* file : files) pending += file->Pending().size();
  // Sizes are summed over all files, so the pending text stays in memory until together it reaches
  // one block; then every open file writes at once.
  if (pending < BlockOutputFile::kBlockSize) return;
  for (BlockOutputFile* file : files) {
    if (file->IsOpen()) file->WritePending();
  }
}

void IntermediateFileSink::WriteUgPointFiles(const ProfileOutline& outline) {
  const int n = outline.profile_number;
  // UG point files bypass the pending buffers: each is written whole and closed per profile, and
  // the number is recorded only after both exist.
  OutputFile suction(IntermediatePath(folder_, UgPointFileName(n, true)));
  suction.Write(UgSuctionPoints(outline, files_.ug_edges));
  suction.Close();
  OutputFile pressure(IntermediatePath(folder_, UgPointFileName(n, false)));
  pressure.Write(UgPressurePoints(outline, files_.ug_edges));
  pressure.Close();
  ug_profiles_.push_back(n);
}

void IntermediateFileSink::EndPass(bool completed) {
  // A pass reported completed still ends abandoned if a write threw, because intact_ stayed false.
  if (!completed || !intact_) {
    AbandonAll();
    return;
  }
  for (BlockOutputFile* file : {&turbogrid_, &suction_, &pressure_, &apdl_, &reverse_file_}) {
    if (file->IsOpen()) file->Close();
  }
  completed_ = true;
}

void IntermediateFileSink::AbandonAll() noexcept {
  for (BlockOutputFile* file : {&turbogrid_, &suction_, &pressure_, &apdl_, &reverse_file_}) {
    file->Abandon();
  }
}

}  // namespace strevo
