/*
 * Turns the last computed parameters into a drawable mean line: a chain of centres for the Honest
 * method, otherwise the spline with the tau of every suction and then every pressure sample.
 * SectionsMeanLine serves that line only for the profile computed last. MeanLineSink decides at
 * BeginPass whether the pass computes anything, then feeds each profile to the sections.
 */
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

const MeanLinePath* SectionsMeanLine::MeanLineOf(const ProfileOutline& outline) {
  if (!sections_) return nullptr;
  const std::optional<ReverseParameters>& last = sections_->LastParameters();
  if (!last || last->profile_number != outline.profile_number) return nullptr;
  // path_ is rebuilt on each call, so the returned pointer lasts only until the next call.
  path_ = MeanLinePathOf(*last);
  return &*path_;
}

void MeanLineSink::BeginPass(int first_profile, int last_profile) {
  // The option is read once per pass, so changing it mid-pass has no effect until the next
  // BeginPass.
  active_ = state_.reverse_engineering.checked;
  std::string unused;
  // The text produced by the opening is thrown away.
  if (active_) sections_.AppendOpening(unused, first_profile, last_profile);
}

void MeanLineSink::AddProfile(const ProfileOutline& outline) {
  if (active_) sections_.Compute(outline);
}

}  // namespace strevo
