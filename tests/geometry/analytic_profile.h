#pragma once

#include <vector>

#include "geometry/edge_circle.h"
#include "geometry/profile_outline.h"
#include "geometry/real_point.h"
#include "table/window_state.h"

namespace strevo::testing {

// A blade profile made from formulas: a circular-arc mean line from the
// leading to the trailing edge centre, and sides that are the envelope of
// circles centred on it, whose radius runs from R to r with a sine bump. The
// sides therefore touch both edge circles tangentially.
struct AnalyticProfile {
  long double chord = 60;        // distance of the edge centres
  long double camber_deg = 40;   // turn of the mean line from edge to edge
  long double stagger_deg = 25;  // turn of the whole profile
  TRealPoint leading_centre{0, 0};
  long double leading_radius = 1.2L;
  long double trailing_radius = 0.6L;
  long double thickness = 2.5L;  // height of the sine bump of the inscribed radius
  int points_per_side = 40;      // envelope points per side, clustered towards the edges
  int nose_points = 0;           // points just inside each edge circle ahead of each side
  long double height = 0;        // "h"
};

struct AnalyticShape {
  std::vector<TRealPoint> suction, pressure;  // from the leading edge
  TEdgeCircle leading, trailing;
  long double height = 0;
  // Where each side touches the edge circles.
  TRealPoint le_suction_touch, le_pressure_touch, te_suction_touch, te_pressure_touch;
};

AnalyticShape MakeAnalyticShape(const AnalyticProfile& profile);

// The shape as the draw pass holds it after reading (no transform, no kept ranges).
ProfileOutline OutlineOf(const AnalyticShape& shape, int profile_number = 1);

// Writes the shapes as profiles 1 ... N into the table, in the state's layout,
// column order and decimal separator, and sets the selector to "Все".
// In the shared-X layout every point gets a row of its own.
void FillTable(WindowState& state, const std::vector<AnalyticShape>& shapes);

// A few profiles of one blade at rising heights, with camber and stagger
// changing from hub to tip.
std::vector<AnalyticShape> SampleBlade(int points_per_side = 40);

}  // namespace strevo::testing
