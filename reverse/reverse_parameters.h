#pragma once

#include <vector>

#include "geometry/bezier.h"
#include "geometry/real_point.h"

namespace strevo {

// One circle of the mean line's chain: the leading-edge circle, the circles
// inscribed in the profile, the trailing-edge circle.
struct ChainEntry {
  TRealPoint centre;
  long double radius = 0;
};

// Thickness at one side point: the parameter tau of the mean-line curve at
// which the point projects, and its distance d from the curve, with a sign.
struct ThicknessSample {
  long double tau = 0;
  long double d = 0;
};

enum class MeanLineMethod {
  Honest,  // chain of inscribed circles (file version 1)
  Spline,  // one Bezier segment between the edge centres (file version 2.2)
};

// What reverse engineering derives from one profile, placed so that the chord
// runs along the x axis from the origin (see each method for the units).
struct ReverseParameters {
  int profile_number = 0;
  long double section_height = 0;  // "h" as the draw pass holds it
  MeanLineMethod method = MeanLineMethod::Spline;

  long double shift_x = 0, shift_y = 0;  // (xs, ys)
  long double turn = 0;                  // gamma, radians; the file shows -gamma in degrees
  long double chord = 1;                 // B, millimetres
  long double leading_angle = 0;         // degrees
  long double trailing_angle = 0;        // degrees

  // Honest method: entry 0 the leading edge, then one per station, last the
  // trailing edge; divided by the chord.
  std::vector<ChainEntry> chain;

  // Spline method: the placed mean line and how it was built ("^3" and "%").
  TBezier mean_line;
  bool cubic = false;
  bool approximate = false;
  std::vector<ThicknessSample> suction_samples, pressure_samples;

  // The mean line where the draw pass holds the profile, before placement, for
  // the drawing: the chain's centres, or the spline (its samples keep their tau).
  std::vector<TRealPoint> pass_centres;
  TBezier pass_mean_line;
};

}  // namespace strevo
