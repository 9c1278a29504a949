/*
 * Reads one version-2.2 spline profile section back into a RebuiltProfile, following the file's
 * line order: height, placement, spline kind and points, edge angles, the Ignore_angles switch,
 * then the suction and pressure thickness samples. The placement values and spline points get the
 * variation fits, evaluated at the section height, added to them. The mean line is built and
 * angled in the chord-normalised frame, then scaled, shifted and turned. Side points are then
 * placed along its normals at each sample's tau, with their thickness scaled by the same chord.
 */
#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "geometry/bezier.h"
#include "geometry/point_distance.h"
#include "reverse/chord_normalisation.h"
#include "reverse/profile_section_readers.h"
#include "reverse/reverse_file_format.h"
#include "reverse/reverse_parameters.h"

namespace strevo {

namespace {

// Converts degrees to radians: 30 * kDegree is about 0.5236.
constexpr long double kDegree = std::numbers::pi_v<long double> / 180;

std::string Lower(std::string text) {
  // Casting to unsigned char keeps std::tolower defined for bytes above 127.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

struct Placement {
  long double xs, ys, turn, chord;
};

// Each value is the fitted variation at height z plus the written value; the turn is summed in
// degrees before conversion.
Placement ReadPlacement(ReverseFileCursor& cursor, const VariationFits& fits, long double z) {
  Placement p;
  p.xs =
      fits.shift_x.At(z) + cursor.KeyReal({"the value of \"Shift_X:\"", "значение \"Shift_X:\""});
  p.ys =
      fits.shift_y.At(z) + cursor.KeyReal({"the value of \"Shift_Y:\"", "значение \"Shift_Y:\""});
  p.turn = (fits.rotate.At(z) + cursor.KeyReal({"the value of \"Rotate_angle(deg):\"",
                                                "значение \"Rotate_angle(deg):\""})) *
           kDegree;
  p.chord = fits.chord.At(z) + cursor.KeyReal({"the value of \"B:\"", "значение \"B:\""});
  return p;
}

// The spline's points as written, with their variations added.
std::array<TRealPoint, 4> ReadSplinePoints(ReverseFileCursor& cursor, const VariationFits& fits,
                                           long double z, const std::string& kind) {
  const Expected what{"a spline point (two numbers)", "точка сплайна (два числа)"};
  std::array<TRealPoint, 4> points;
  for (int k = 0; k < 3; ++k) {
    const auto xy = cursor.PointLine<2>(what);
    points[static_cast<size_t>(k)] = {xy[0], xy[1]};
  }
  // Only the four-point kinds read a fourth line. Any other kind line reads three lines and copies
  // the third point into slot 3.
  if (kind == kApproximate4 || kind == kInterpolate4) {
    const auto xy = cursor.PointLine<2>(what);
    points[3] = {xy[0], xy[1]};
  } else {
    points[3] = points[2];
  }
  // Each of the four slots gets its own fitted offset, the copied slot included.
  for (size_t k = 0; k < 4; ++k) {
    points[k].x += fits.dx[k].At(z);
    points[k].y += fits.dy[k].At(z);
  }
  return points;
}

TBezier MeanLine(const std::array<TRealPoint, 4>& p, const std::string& kind) {
  // Interpolated kinds were written as curve points at kInterpolateAt1/kInterpolateAt2 or
  // kInterpolateMiddle, so the curve is rebuilt through them at those same parameters. Any other
  // kind takes the points as control points.
  if (kind == kInterpolate4) {
    return BezierThroughPoints(p[0], p[1], p[2], p[3], kInterpolateAt1, kInterpolateAt2);
  }
  if (kind == kInterpolate3) {
    return BezierThroughPoints(p[0], p[1], p[2], p[2], kInterpolateMiddle, kInterpolateMiddle);
  }
  return {p[0], p[1], p[2], p[3]};
}

// Turns the inner control points of an interpolated mean line onto the given
// edge angles (radians).
void ApplyEdgeAngles(TBezier& m, const std::string& kind, long double leading, long double trailing,
                     const RebuiltProfile& profile) {
  if (kind == kInterpolate4) {
    // This keeps the lengths of the inner control arms and only turns them. For example, P0 = (0,
    // 0), P1 = (3, 4) and a leading angle of 0 give P1 = (5, 0); P2 points back from P3 along the
    // trailing angle.
    const long double to_p1 = PointDistance(m.P0, m.P1), to_p2 = PointDistance(m.P3, m.P2);
    m.P1 = {m.P0.x + to_p1 * std::cos(leading), m.P0.y + to_p1 * std::sin(leading)};
    m.P2 = {m.P3.x - to_p2 * std::cos(trailing), m.P3.y - to_p2 * std::sin(trailing)};
  } else if (kind == kInterpolate3) {
    // P1 where the edge lines through P0 and P3 meet.
    const long double sl = std::sin(leading), cl = std::cos(leading);
    const long double st = std::sin(trailing), ct = std::cos(trailing);
    const long double c_l = sl * m.P0.x - cl * m.P0.y;
    const long double c_t = st * m.P3.x - ct * m.P3.y;
    // The determinant equals sin(trailing - leading), so it is zero when the angles are equal or
    // differ by 180 degrees.
    const long double det = st * cl - sl * ct;
    if (det == 0) {
      throw profile.Fault("the leading and trailing angles are parallel, the edge lines never meet",
                          "углы входа и выхода параллельны, линии кромок не пересекаются");
    }
    m.P1 = {(cl * c_t - ct * c_l) / det, (sl * c_t - st * c_l) / det};
  }
}

std::vector<ThicknessSample> ReadSamples(ReverseFileCursor& cursor, Expected count,
                                         long double chord) {
  // The count line holds the last index, as the writer puts it, so last + 1 rows follow.
  const int last = cursor.KeyCount(count, 1);
  std::vector<ThicknessSample> samples;
  samples.reserve(static_cast<size_t>(last) + 1);
  for (int k = 0; k <= last; ++k) {
    const auto v =
        cursor.PointLine<2>({"a thickness sample (two numbers)", "точка толщины (два числа)"});
    // d is multiplied by the placement chord so that it matches the scaled mean line; tau stays as
    // written.
    samples.push_back({v[0], v[1] * chord});
  }
  return samples;
}

// The side point at distance d from the mean line, along its normal at tau.
TRealPoint SidePoint(const TBezier& m, const ThicknessSample& s, const RebuiltProfile& profile) {
  const TRealPoint k = BezierPoint(m, s.tau);
  const TLine normal = BezierNormalLine(m, k, s.tau);
  const long double length = std::sqrt(normal.a * normal.a + normal.b * normal.b);
  if (!(length > 0)) {
    throw profile.Fault("the mean line has a zero-length tangent at a thickness sample",
                        "у средней линии касательная нулевой длины в точке толщины");
  }
  // The offset (-b, a) runs along the normal line, across the curve; d moves k that far, to the
  // side given by d's sign.
  return {k.x - s.d * normal.b / length, k.y + s.d * normal.a / length};
}

void SetSide(RebuiltProfile& profile, const TBezier& m, const std::vector<ThicknessSample>& samples,
             bool suction) {
  // The first and last samples are the edge entries, so side points start at index 1: 10 samples
  // set points 1 to 8.
  for (size_t k = 1; k + 1 < samples.size(); ++k) {
    const TRealPoint p = SidePoint(m, samples[k], profile);
    if (suction) {
      profile.SetSuctionPoint(static_cast<int>(k), p);
    } else {
      profile.SetPressurePoint(static_cast<int>(k), p);
    }
  }
}

}  // namespace

void ReadSplineProfile(ReverseFileCursor& cursor, const VariationFits& fits,
                       RebuiltProfile& profile) {
  const long double z =
      cursor.KeyReal({"the value of \"#Profile_at:\"", "значение \"#Profile_at:\""});
  profile.SetHeight(z);
  const Placement placement = ReadPlacement(cursor, fits, z);
  const std::string kind = Lower(cursor.WholeLine({"the spline kind line", "строка вида сплайна"}));
  TBezier m = MeanLine(ReadSplinePoints(cursor, fits, z, kind), kind);
  const long double leading =
      cursor.KeyReal({"the value of \"Leading_angle(deg):\"", "значение \"Leading_angle(deg):\""}) *
      kDegree;
  const long double trailing = cursor.KeyReal({"the value of \"Trailing_angle(deg):\"",
                                               "значение \"Trailing_angle(deg):\""}) *
                               kDegree;
  const std::string ignore =
      Lower(cursor.KeyText({"the line \"Ignore_angles:\"", "строка \"Ignore_angles:\""}));
  // Only "yes", in any letter case, keeps the written spline; anything else, blank included, turns
  // it onto the angles. Approximate kinds are left unchanged either way.
  if (ignore != "yes") ApplyEdgeAngles(m, kind, leading, trailing, profile);

  const auto suction =
      ReadSamples(cursor, {"the suction point count", "число точек спинки"}, placement.chord);
  // The edge radii come from the suction list's end entries; the pressure list's end entries are
  // never used as radii.
  const long double le_radius = std::fabs(suction.front().d);
  const long double te_radius = std::fabs(suction.back().d);
  // Each point is scaled by the chord, then shifted, then turned. The angles applied above
  // therefore act in the normalised frame.
  for (TRealPoint* p : {&m.P0, &m.P1, &m.P2, &m.P3}) {
    *p = TurnPoint({p->x * placement.chord + placement.xs, p->y * placement.chord + placement.ys},
                   placement.turn);
  }
  // The edges are set from the placed curve ends before any side point is set.
  profile.SetEdges(le_radius, m.P0, te_radius, m.P3);
  SetSide(profile, m, suction, true);
  const auto pressure =
      ReadSamples(cursor, {"the pressure point count", "число точек корытца"}, placement.chord);
  SetSide(profile, m, pressure, false);
}

}  // namespace strevo
