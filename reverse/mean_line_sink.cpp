#include "reverse/mean_line_sink.h"

namespace strevo {

MeanLinePath MeanLinePathOf(const ReverseParameters& p) {
  MeanLinePath path;
  if (p.method == MeanLineMethod::Honest) {
    path.kind = MeanLinePath::Kind::kChain;
    path.centres = p.pass_centres;
    return path;
  }
  path.kind = MeanLinePath::Kind::kSpline;
  path.curve = p.pass_mean_line;
  path.cubic = p.cubic;
  path.sample_parameters.reserve(p.suction_samples.size() + p.pressure_samples.size());
  for (const ThicknessSample& s : p.suction_samples) path.sample_parameters.push_back(s.tau);
  for (const ThicknessSample& s : p.pressure_samples) path.sample_parameters.push_back(s.tau);
  return path;
}

void MeanLineSink::BeginPass(int first_profile, int last_profile) {
  active_ = state_.reverse_engineering.checked;
  path_.reset();
  std::string unused;
  if (active_) sections_.AppendOpening(unused, first_profile, last_profile);
}

void MeanLineSink::AddProfile(const ProfileOutline& outline) {
  path_.reset();
  if (!active_) return;
  path_ = MeanLinePathOf(sections_.Compute(outline));
  profile_ = outline.profile_number;
}

const MeanLinePath* MeanLineSink::MeanLineOf(const ProfileOutline& outline) const {
  return path_ && profile_ == outline.profile_number ? &*path_ : nullptr;
}

}  // namespace strevo
