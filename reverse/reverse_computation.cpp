/*
 * Derives one profile's reverse-engineering parameters from its outline and checks them before
 * handing them back. ComputeReverseParameters chooses the spline route (SplineParameters) or the
 * inscribed-circle chain route (HonestParameters) from the options. Each route builds the mean
 * line, places it on the chord through ChordNormalisation and PlacePoint, and takes the leading
 * and trailing edge angles from EdgeAngle. The spline route skips that placement when global
 * coordinates are on. Every failure is a ReverseFaultError carrying the profile number, and a last
 * AllFinite sweep turns any NaN or infinity into the same error.
 */
#include "reverse/reverse_computation.h"

#include <cmath>

#include "reverse/chord_normalisation.h"
#include "reverse/honest_mean_line.h"
#include "reverse/reverse_messages.h"

namespace strevo {

namespace {

bool Finite(long double v) {
  return std::isfinite(v);
}
bool Finite(const TRealPoint& p) {
  return Finite(p.x) && Finite(p.y);
}

// The edge angle of the mean line between two of its points, in degrees.
long double EdgeAngle(const ReverseParameters& result, const TRealPoint& from, const TRealPoint& to,
                      bool leading) {
  // Equal x values would make the slope's denominator zero. For example, from (0.2, 0.1) to (0.2,
  // 0.3) throws here instead of reaching SlopeDegrees.
  if (to.x == from.x) {
    throw ReverseFaultError(
        result.profile_number,
        {std::string("средняя линия вертикальна у ") + (leading ? "входной" : "выходной") +
             " кромки (нулевая разность X при расчёте угла)",
         std::string("the mean line is vertical at the ") + (leading ? "leading" : "trailing") +
             " edge (zero x difference for the edge angle)"});
  }
  return SlopeDegrees(from, to);
}

void RequireChord(const ReverseParameters& result, const ChordPlacement& placement) {
  // Returns quietly only for a usable placement. A zero chord would later divide the radii and
  // thickness samples by zero, so it is rejected along with an infinite chord or shift.
  if (placement.chord != 0 && Finite(placement.chord) && Finite(placement.shift)) return;
  throw ReverseFaultError(result.profile_number,
                          {"нулевая или бесконечная хорда B", "the chord B is zero or infinite"});
}

void ApplyPlacement(ReverseParameters& result, const ChordPlacement& placement) {
  result.turn = placement.turn;
  result.shift_x = placement.shift.x;
  result.shift_y = placement.shift.y;
  result.chord = placement.chord;
}

void HonestParameters(const ProfileOutline& outline, ReverseParameters& result,
                      TRealPoint& intersection, Reporter& reporter) {
  result.chain = HonestMeanLine(outline, intersection, reporter);
  auto& chain = result.chain;
  // The centres are copied before the loop below overwrites them in place, so pass_centres keeps
  // the unplaced coordinates.
  for (const ChainEntry& entry : chain) result.pass_centres.push_back(entry.centre);
  const ChordPlacement placement = ChordNormalisation(
      chain.front().centre, chain.back().centre, outline.leading_radius, outline.trailing_radius);
  RequireChord(result, placement);
  ApplyPlacement(result, placement);
  for (ChainEntry& entry : chain) {
    entry.centre = PlacePoint(entry.centre, placement);
    // Radii go into chord units like the placed centres, so radius 2 with chord 40 becomes 0.05.
    entry.radius /= placement.chord;
  }
  // The angles use the first two and the last two entries, so the chain needs at least two.
  const size_t last = chain.size() - 1;
  result.leading_angle = EdgeAngle(result, chain[0].centre, chain[1].centre, true);
  result.trailing_angle = EdgeAngle(result, chain[last - 1].centre, chain[last].centre, false);
}

// The suction side lies on the convex side of the mean line: the side whose
// samples get the negative sign is chosen by where P1 lies against the chord.
void SignSides(ReverseParameters& result) {
  // a_prime minus a is the cross product of P1 − P0 with P3 − P0, which compares the two slopes
  // without division. With P0 (0,0), P3 (1,0) and P1 (0.3,0.1), a = 0.1 and a_prime = 0, so the
  // pressure samples are negated. When P1 lies on the chord the two are equal and the suction
  // samples are negated.
  const TBezier& m = result.mean_line;
  const long double a = (m.P1.y - m.P0.y) * (m.P3.x - m.P0.x);
  const long double a_prime = (m.P3.y - m.P0.y) * (m.P1.x - m.P0.x);
  auto& negated = a_prime >= a ? result.suction_samples : result.pressure_samples;
  for (ThicknessSample& sample : negated) sample.d = -sample.d;
}

void SplineParameters(const ProfileOutline& outline, const SplineOptions& options,
                      ReverseParameters& result, Reporter& reporter) {
  SplineMeanLineResult spline = SplineMeanLine(outline, options, reporter);
  result.cubic = options.cubic;
  result.approximate = options.approximate;
  // Keeps the mean line as the spline gave it, before it is moved below.
  result.pass_mean_line = spline.mean_line;
  result.suction_samples = std::move(spline.suction);
  result.pressure_samples = std::move(spline.pressure);
  TBezier& m = result.mean_line;
  m = spline.mean_line;
  // Here there is no chord placement, so turn, shift and chord keep their defaults and the
  // thickness samples stay unscaled.
  if (outline.gcs.on) {
    // Global coordinates stay in millimetres, only moved to the system's origin.
    for (TRealPoint* p : {&m.P0, &m.P1, &m.P2, &m.P3}) {
      p->x -= outline.gcs.x0;
      p->y -= outline.gcs.y0;
    }
  } else {
    const ChordPlacement placement =
        ChordNormalisation(m.P0, m.P3, outline.leading_radius, outline.trailing_radius);
    RequireChord(result, placement);
    ApplyPlacement(result, placement);
    for (TRealPoint* p : {&m.P0, &m.P1, &m.P2, &m.P3}) *p = PlacePoint(*p, placement);
    for (auto* samples : {&result.suction_samples, &result.pressure_samples}) {
      // The thicknesses are divided by the same chord that scales the mean line.
      for (ThicknessSample& sample : *samples) sample.d /= placement.chord;
    }
  }
  result.leading_angle = EdgeAngle(result, m.P0, m.P1, true);
  // Without the cubic option the trailing tangent runs from P1 to P3.
  result.trailing_angle =
      options.cubic ? EdgeAngle(result, m.P2, m.P3, false) : EdgeAngle(result, m.P1, m.P3, false);
  SignSides(result);
}

bool AllFinite(const ReverseParameters& r) {
  if (!Finite(r.shift_x) || !Finite(r.shift_y) || !Finite(r.turn) || !Finite(r.chord) ||
      !Finite(r.leading_angle) || !Finite(r.trailing_angle) || !Finite(r.section_height)) {
    return false;
  }
  for (const ChainEntry& e : r.chain) {
    if (!Finite(e.centre) || !Finite(e.radius)) return false;
  }
  for (const TRealPoint* p : {&r.mean_line.P0, &r.mean_line.P1, &r.mean_line.P2, &r.mean_line.P3}) {
    if (!Finite(*p)) return false;
  }
  for (const auto* samples : {&r.suction_samples, &r.pressure_samples}) {
    for (const ThicknessSample& s : *samples) {
      if (!Finite(s.tau) || !Finite(s.d)) return false;
    }
  }
  return true;
}

}  // namespace

ReverseParameters ComputeReverseParameters(const ProfileOutline& outline,
                                           const ReverseOptions& options, TRealPoint& intersection,
                                           Reporter& reporter) {
  ReverseParameters result;
  result.profile_number = outline.profile_number;
  result.section_height = outline.section_height;
  if (options.spline) {
    result.method = MeanLineMethod::Spline;
    SplineParameters(outline, options.spline_options, result, reporter);
  } else {
    result.method = MeanLineMethod::Honest;
    HonestParameters(outline, result, intersection, reporter);
  }
  // Runs after either route, so one check covers both methods.
  if (!AllFinite(result)) {
    throw ReverseFaultError(
        result.profile_number,
        {"значение вне допустимого диапазона (переполнение)", "a value out of range (overflow)"});
  }
  return result;
}

}  // namespace strevo
