#pragma once

#include <array>
#include <vector>

#include "geometry/gcs_parameters.h"
#include "geometry/real_point.h"

namespace strevo {

// The closed outline of one profile as the draw pass hands it to the steps
// that follow it (drawing, reverse engineering, the intermediate files).
// All points lie in the profile plane after preparation, leading edge first.
struct ProfileOutline {
  int profile_number = 0;          // index of the profile in the table, from 1
  long double section_height = 0;  // "h", plus the GCS Z offset while the system is on
  long double gcs_z_offset = 0;    // the number in the GCS Z field, system on or off

  std::vector<TRealPoint> suction;   // S[0] ... S[ns-1]
  std::vector<TRealPoint> pressure;  // P[0] ... P[np-1]
  // The table's number of every side point's row (1 = the first point row),
  // turned with the side by the orientation; empty for outlines not read
  // from the table.
  std::vector<int> suction_rows, pressure_rows;
  // Kept ranges S[first_suction] ... S[last_suction], likewise for the pressure side.
  int first_suction = 0, last_suction = 0;
  int first_pressure = 0, last_pressure = 0;

  // Closing points where each side joins each edge circle.
  TRealPoint le_suction, le_pressure, te_suction, te_pressure;
  // Lead-in points on each closing spline: [0] at t = 1/300, [1] at t = 2/300
  // from the closing point.
  std::array<TRealPoint, 2> le_suction_lead, le_pressure_lead;
  std::array<TRealPoint, 2> te_suction_lead, te_pressure_lead;
  // 13 points on each edge circle strictly between its closing points;
  // index 0 next to the suction side, 6 the middle, 12 next to the pressure side.
  std::array<TRealPoint, 13> leading_arc, trailing_arc;

  // Edge circles of the profile after preparation.
  TRealPoint leading_centre, trailing_centre;
  long double leading_radius = 0, trailing_radius = 0;

  // The global coordinate system of the pass (its axes are drawn, and the
  // reverse engineering reads its origin).
  GcsParameters gcs;
};

// The number of the table row that holds side point `index` (1 = the first
// point row); index + 1 when the outline carries no row numbers.
int PointRowNumber(const std::vector<int>& rows, int index);

// LEs, LEs1, LEs2, S[fS] ... S[lS], TEs2, TEs1, TEs (lS - fS + 7 points).
std::vector<TRealPoint> SuctionWalk(const ProfileOutline& outline);
// LEp, LEp1, LEp2, P[fP] ... P[lP], TEp2, TEp1, TEp (lP - fP + 7 points).
std::vector<TRealPoint> PressureWalk(const ProfileOutline& outline);

// Receives each profile's outline as the draw pass completes it, in order.
class OutlineSink {
 public:
  virtual ~OutlineSink() = default;
  // Before the first profile of the processed range first ... last.
  virtual void BeginPass(int first_profile, int last_profile) = 0;
  virtual void AddProfile(const ProfileOutline& outline) = 0;
  // After the last profile; `completed` is false when the pass was ended by a failure.
  virtual void EndPass(bool completed) = 0;
};

}  // namespace strevo
