#pragma once

#include <vector>

#include "geometry/display_list.h"
#include "geometry/profile_outline.h"
#include "geometry/view_mapping.h"

namespace strevo::testing {

// The three views of a drawing test, each recording its calls.
struct RecordedViews {
  RecordingCanvas main{{300, 200}};
  RecordingCanvas leading{{120, 120}};
  RecordingCanvas trailing{{118, 120}};
  ProfileViews Refs() { return {main, leading, trailing}; }
};

// The centres of the marks (6-pixel boxes) filled with `colour`, in drawing order.
inline std::vector<Pixel> MarksOfColour(const std::vector<CanvasCall>& calls, Rgb colour) {
  std::vector<Pixel> centres;
  Rgb brush;
  for (const CanvasCall& c : calls) {
    if (c.op == CanvasCall::Op::kBrushColour) {
      brush = {static_cast<std::uint8_t>(c.a), static_cast<std::uint8_t>(c.b),
               static_cast<std::uint8_t>(c.c)};
    }
    if (c.op == CanvasCall::Op::kEllipse && c.c - c.a == 6 && brush == colour) {
      centres.push_back({c.a + 3, c.b + 3});
    }
  }
  return centres;
}

// Suction side arching over the leading-edge centre, with a stretch of four
// points on the x axis around its top: the cubic through the second of them
// is straight, exactly. Their spacing shrinks, so that the cubic through the
// third still bends the profile's way. The pressure side is the same, 3 mm lower.
inline ProfileOutline FlatTopOutline() {
  ProfileOutline o;
  o.profile_number = 1;
  o.suction = {{1, -6}, {3, -3}, {6, -1}, {9, 0}, {13, 0}, {16, 0}, {18, 0}, {21, -3}, {23, -6}};
  for (const TRealPoint& p : o.suction) o.pressure.push_back({p.x, p.y - 3});
  o.first_suction = o.first_pressure = 0;
  o.last_suction = o.last_pressure = 8;
  o.le_suction = {0, -9}, o.te_suction = {24, -9};
  o.le_pressure = {0, -12}, o.te_pressure = {24, -12};
  o.leading_centre = {0, -10};
  o.trailing_centre = {24, -10};
  o.leading_radius = o.trailing_radius = 1;
  return o;
}

// Whether a 6-pixel mark around p is at least partly inside the view.
inline bool MarkVisible(const Pixel& p, CanvasSize size) {
  return p.x + 3 >= 0 && p.y + 3 >= 0 && p.x - 3 <= size.width && p.y - 3 <= size.height;
}

}  // namespace strevo::testing
