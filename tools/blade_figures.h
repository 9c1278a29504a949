#pragma once

#include <string>
#include <vector>

#include "tools/blade_section.h"

namespace strevo::tools {

// The figures of an analytic section that the section report measures, from
// the exact shape: the circular-arc mean line is its medial axis, so the angles
// are the arc's end directions and the largest rolled circle gives the
// thickness; area, moments and perimeter come from a dense polygon of the exact
// outline (envelope and edge arcs), extrapolated to zero spacing.
struct AnalyticFigures {
  int profile = 0;
  long double h = 0, chord = 0, stagger = 0;
  long double inlet_angle = 0, outlet_angle = 0, camber = 0;
  long double max_thickness = 0, max_thickness_position = 0;
  long double le_radius = 0, te_radius = 0;
  long double area = 0, centroid_x = 0, centroid_y = 0;
  long double ixx = 0, iyy = 0, ixy = 0, principal_angle = 0;
  long double perimeter = 0;
};

AnalyticFigures ComputeAnalyticFigures(const SectionShape& shape, int profile);

// As CSV under the section report's column names (the columns it shares).
std::string FormatAnalyticFigures(const std::vector<AnalyticFigures>& sections);

}  // namespace strevo::tools
