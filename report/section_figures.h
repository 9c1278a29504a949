#pragma once

#include "geometry/profile_outline.h"

namespace strevo {

// The figures of one profile as the section report lists them: lengths in mm,
// angles in degrees counter-clockwise from +x, areas and moments in mm² and mm⁴.
struct SectionFigures {
  int profile = 0;
  long double h = 0;
  long double chord = 0, stagger = 0;
  long double inlet_angle = 0, outlet_angle = 0, camber = 0;
  long double max_thickness = 0, max_thickness_position = 0;
  long double le_radius = 0, te_radius = 0;
  long double area = 0;
  TRealPoint centroid;
  long double ixx = 0, iyy = 0, ixy = 0, principal_angle = 0;
  long double perimeter = 0;
  long double closure_kink = 0;
  int wrong_curvature_points = 0;
  int kept_suction = 0, kept_pressure = 0;
};

// Computes the figures from the closed outline the draw pass built. A profile
// whose outline encloses no area, whose edge centres coincide, or whose figures
// come out undefined is rejected with an error naming it.
SectionFigures ComputeSectionFigures(const ProfileOutline& outline);

}  // namespace strevo
