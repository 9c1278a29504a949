/*
 * Builds the hand-made outlines behind the export golden fixtures. FirstProfile sets every field
 * of a ProfileOutline directly. SecondProfile copies it, renumbers it, moves every point by the
 * same step and then overwrites three points with awkward values. CountingOutline reuses profile 1
 * with uniform sides of a chosen length. Any literal changed here changes the exported files, so
 * the fixtures compared in the sink tests change with it.
 */
#include "sample_blade.h"

#include <cstddef>

namespace strevo {

namespace {

using P = TRealPoint;

ProfileOutline FirstProfile() {
  ProfileOutline o;
  o.profile_number = 1;
  o.section_height = 40;
  o.gcs_z_offset = 0;
  o.suction = {P{-0.5L, 0.3L},  P{1.25L, 2.5L},   P{12.345678L, -1.2345L},
               P{25.0L, 7.75L}, P{38.875L, 3.5L}, P{40.2L, 0.4L}};
  o.pressure = {P{-0.4L, -0.35L}, P{2.0L, -1.5L}, P{20.0L, -2.25L}, P{39.0L, -0.75L},
                P{40.3L, -0.2L}};
  // The kept ranges are indices into the side vectors: suction 1..4 leaves out the first and last
  // of its six points, and pressure 1..3 the first and last of its five.
  o.first_suction = 1;
  o.last_suction = 4;
  o.first_pressure = 1;
  o.last_pressure = 3;
  o.le_suction = {0.1L, 1.2L};
  o.le_pressure = {0.3L, -0.9L};
  o.te_suction = {39.6L, 1.1L};
  o.te_pressure = {39.8L, -0.6L};
  o.le_suction_lead = {P{0.105L, 1.215L}, P{0.11L, 1.23L}};
  o.le_pressure_lead = {P{0.31L, -0.91L}, P{0.32L, -0.92L}};
  o.te_suction_lead = {P{39.59L, 1.105L}, P{39.58L, 1.11L}};
  o.te_pressure_lead = {P{39.79L, -0.61L}, P{39.78L, -0.62L}};
  // Both arcs hold 13 points.
  o.leading_arc = {P{0.02L, 1.05L}, P{-0.1L, 0.9L},   P{-0.25L, 0.7L},  P{-0.4L, 0.5L},
                   P{-0.55L, 0.3L}, P{-0.65L, 0.15L}, P{-0.7L, 0.05L},  P{-0.68L, -0.1L},
                   P{-0.6L, -0.3L}, P{-0.45L, -0.5L}, P{-0.3L, -0.65L}, P{-0.1L, -0.8L},
                   P{0.1L, -0.85L}};
  o.trailing_arc = {P{39.7L, 0.95L},  P{39.8L, 0.8L},   P{39.9L, 0.6L},   P{40.0L, 0.4L},
                    P{40.05L, 0.2L},  P{40.1L, 0.1L},   P{40.12L, 0.02L}, P{40.11L, -0.1L},
                    P{40.08L, -0.2L}, P{40.04L, -0.3L}, P{40.0L, -0.4L},  P{39.95L, -0.48L},
                    P{39.88L, -0.55L}};
  o.leading_centre = {0.3L, 0.15L};
  o.leading_radius = 1;
  o.trailing_centre = {39.75L, 0.25L};
  o.trailing_radius = 0.375L;
  return o;
}

// Profile 1 moved, at a negative height, with one coordinate too long for any
// width and one that rounds up into the next unit.
ProfileOutline SecondProfile() {
  ProfileOutline o = FirstProfile();
  o.profile_number = 2;
  o.section_height = -5.25L;
  o.gcs_z_offset = 2.5L;
  auto shift = [](TRealPoint& p) {
    // Every point moves by +0.5 in X and -1 in Y.
    p.x += 0.5L;
    p.y -= 1.0L;
  };
  for (auto& p : o.suction) shift(p);
  for (auto& p : o.pressure) shift(p);
  // These four single points are reached through pointers so that one loop applies the same shift
  // to each.
  for (auto* p : {&o.le_suction, &o.le_pressure, &o.te_suction, &o.te_pressure}) shift(*p);
  for (auto* lead :
       {&o.le_suction_lead, &o.le_pressure_lead, &o.te_suction_lead, &o.te_pressure_lead}) {
    for (auto& p : *lead) shift(p);
  }
  for (auto& p : o.leading_arc) shift(p);
  for (auto& p : o.trailing_arc) shift(p);
  // These three points are set after the shift, so they do not follow it. The -2.2344 differs from
  // the shifted -2.2345, and the pressure point lies within 0.0000004 of (20, -3).
  o.suction[2] = {12.845678L, -2.2344L};
  o.suction[3] = {1234567890.5L, 1.23456789L};
  o.pressure[2] = {19.9999996L, -3.0000004L};
  return o;
}

}  // namespace

std::vector<ProfileOutline> SampleBlade() {
  return {FirstProfile(), SecondProfile()};
}

ProfileOutline CountingOutline(int profile_number, int kept) {
  ProfileOutline o = FirstProfile();
  o.profile_number = profile_number;
  // With kept + 2 points per side, indices 0 and kept + 1 fall outside the kept range 1..kept. For
  // example, kept 10 gives 12 points per side.
  o.suction.assign(static_cast<size_t>(kept + 2), TRealPoint{1, 1});
  o.pressure.assign(static_cast<size_t>(kept + 2), TRealPoint{1, -1});
  o.first_suction = o.first_pressure = 1;
  o.last_suction = o.last_pressure = kept;
  return o;
}

}  // namespace strevo
