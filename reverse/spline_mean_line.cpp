/*
 * Builds one profile's spline mean line as a single Bezier segment from the leading-edge centre to
 * the trailing-edge centre, then measures the thickness of both sides against it. SplineMeanLine
 * first checks the sides and has BuildMeanLine choose the control points from the options. It then
 * passes every kept side point to Projection, which walks the curve parameter to the foot of the
 * point's normal. Each side's sample list is framed by the edge radii at tau 0 and 1. Failures
 * throw a CommandError naming the profile, while a projection that does not settle is only
 * reported.
 */
#include "reverse/spline_mean_line.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "geometry/chord_station.h"
#include "geometry/point_distance.h"
#include "reverse/mean_line_sides.h"
#include "reverse/reverse_messages.h"

namespace strevo {

namespace {

// This limit is checked after the settle test, so a point gets up to 501 passes before it is
// reported.
constexpr int kPassLimit = 500;
constexpr long double kSettled = 1e-10L;

bool Finite(const TRealPoint& p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

TRealPoint Midpoint(const TRealPoint& a, const TRealPoint& b) {
  return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// The weight p goes to a: with p = 0.3, a = (10, 5) and b = (0, 0), the result is (3, 1.5).
TRealPoint Blend(long double p, const TRealPoint& a, const TRealPoint& b) {
  return {p * a.x + (1 - p) * b.x, p * a.y + (1 - p) * b.y};
}

// Where the leading-edge line (through the leading-edge centre and the middle
// of its closing points) meets the trailing-edge line built the same way.
TRealPoint EdgeTangentIntersection(const ProfileOutline& o) {
  const TRealPoint le_mid = Midpoint(o.le_suction, o.le_pressure);
  const TRealPoint te_mid = Midpoint(o.te_suction, o.te_pressure);
  const TRealPoint& ol = o.leading_centre;
  const TRealPoint& ot = o.trailing_centre;
  // Each edge line is written as a x + b y + c = 0 through its centre, with (a, b) perpendicular
  // to the centre-to-midpoint direction; Cramer's rule then solves the pair.
  const long double a1 = le_mid.y - ol.y, b1 = ol.x - le_mid.x;
  const long double c1 = -(a1 * ol.x + b1 * ol.y);
  const long double a2 = te_mid.y - ot.y, b2 = ot.x - te_mid.x;
  const long double c2 = -(a2 * ot.x + b2 * ot.y);
  const long double det = a1 * b2 - a2 * b1;
  // The determinant is also zero when a closing midpoint coincides with its centre, because that
  // line's a and b are then both 0.
  if (det == 0) {
    throw ReverseFaultError(o.profile_number,
                            {"касательные к средней линии на входе и выходе параллельны",
                             "the mean-line tangents at the two edges are parallel"});
  }
  return {(b1 * c2 - b2 * c1) / det, (c1 * a2 - c2 * a1) / det};
}

TBezier BuildMeanLine(const ProfileOutline& o, const SplineOptions& options) {
  const TRealPoint& ol = o.leading_centre;
  const TRealPoint& ot = o.trailing_centre;
  if (options.approximate) {
    const TRealPoint t = EdgeTangentIntersection(o);
    // Three control points: the intersection is the only inner point, and the trailing centre is
    // repeated.
    if (!options.cubic) return {ol, t, ot, ot};
    // The share weighs the intersection: at 0.5, P1 lies halfway from the leading centre to it and
    // P2 halfway from the trailing centre to it.
    return {ol, Blend(options.share, t, ol), Blend(options.share, t, ot), ot};
  }
  // Interpolation runs the curve through the ChordStationMidpoint points at fractions 1/3 and 2/3,
  // or at 1/2 for three points, and BezierByChordLength chooses their parameters.
  if (options.cubic) {
    return BezierByChordLength(ol, ChordStationMidpoint(o, 1.0L / 3),
                               ChordStationMidpoint(o, 2.0L / 3), ot);
  }
  return BezierByChordLength(ol, ChordStationMidpoint(o, 0.5L), ot, ot);
}

class Projection {
 public:
  Projection(const ProfileOutline& outline, const TBezier& mean_line, Reporter& reporter)
      : o_(outline), m_(mean_line), reporter_(reporter) {
    // The control-polygon length converts a tangential offset into a parameter step. For control
    // points (0,0), (10,5), (20,5), (30,0) the length is 11.18 + 10 + 11.18 = 32.36, so an offset
    // of 3.236 moves tau by 0.1.
    length_ =
        PointDistance(m_.P0, m_.P1) + PointDistance(m_.P1, m_.P2) + PointDistance(m_.P2, m_.P3);
    if (!(length_ > 0) || !std::isfinite(length_)) {
      throw ReverseFaultError(o_.profile_number, {"средняя линия вырождена в точку",
                                                  "the mean line is a single point"});
    }
  }

  // The parameter of the curve point whose normal passes through v, found by
  // Newton-like steps along the tangent, and the distance of v from that point.
  ThicknessSample Sample(const TRealPoint& v, int index, bool suction_side) const {
    // The first pass starts at mid-curve with a zero step.
    long double tau = 0.5L, e = 0;
    TRealPoint k;
    for (int pass = 1;; ++pass) {
      tau += e / length_;
      k = BezierPoint(m_, tau);
      const TLine normal = BezierNormalLine(m_, k, tau);
      const long double tangent = std::sqrt(normal.a * normal.a + normal.b * normal.b);
      // This is the signed distance of v from the normal line at k, which is how far v lies along
      // the tangent from k; zero means k is the foot of v's perpendicular.
      e = (normal.a * v.x + normal.b * v.y + normal.c) / tangent;
      // A zero tangent divides by zero; any other non-finite value means tau ran away. Either case
      // throws, with the flag choosing the wording.
      if (!std::isfinite(e)) throw Fault(index, suction_side, tangent == 0);
      if (std::fabs(e) < kSettled) break;
      if (pass > kPassLimit) {
        reporter_.Inform(SplineIterationMessage(index, suction_side));
        break;
      }
    }
    // PointDistance is never negative, so these samples carry no side sign; only the edge entries
    // added by SplineMeanLine do.
    return {tau, PointDistance(k, v)};
  }

 private:
  CommandError Fault(int index, bool suction_side, bool zero_tangent) const {
    const std::string i = std::to_string(index);
    const std::string ru =
        std::string(zero_tangent ? "касательная нулевой длины" : "проекция ушла в бесконечность") +
        " у " + i + (suction_side ? "-й точки спинки" : "-й точки корытца");
    const std::string en =
        std::string(zero_tangent ? "zero-length mean-line tangent" : "the projection diverged") +
        " at " + (suction_side ? "suction" : "pressure") + " point " + i;
    return ReverseFaultError(o_.profile_number, {ru, en});
  }

  // The class holds references only, so the outline and the curve must outlive the Projection;
  // SplineMeanLine keeps it local.
  const ProfileOutline& o_;
  const TBezier& m_;
  Reporter& reporter_;
  long double length_ = 0;
};

}  // namespace

SplineMeanLineResult SplineMeanLine(const ProfileOutline& outline, const SplineOptions& options,
                                    Reporter& reporter) {
  RequireMeanLineSides(outline);
  SplineMeanLineResult result;
  result.mean_line = BuildMeanLine(outline, options);
  const TBezier& m = result.mean_line;
  // Non-finite control points are caught here, before Projection measures the curve.
  if (!Finite(m.P0) || !Finite(m.P1) || !Finite(m.P2) || !Finite(m.P3)) {
    throw ReverseFaultError(outline.profile_number,
                            {"не удалось построить среднюю линию (совпадающие точки)",
                             "the mean line cannot be built (coincident points)"});
  }
  const Projection projection(outline, m, reporter);
  const long double le_r = outline.leading_radius, te_r = outline.trailing_radius;
  const auto sample_side = [&](const std::vector<TRealPoint>& side, int first, int last,
                               bool suction, long double sign) {
    std::vector<ThicknessSample> samples;
    // The reservation covers the kept points plus the two edge entries: first 2 and last 9 give 8
    // points and 10 samples.
    samples.reserve(static_cast<size_t>(last - first + 3));
    samples.push_back({0, sign * le_r});
    for (int i = first; i <= last; ++i) {
      // The index passed is the point's position in the full side vector, so messages name the
      // original point.
      samples.push_back(projection.Sample(side[static_cast<size_t>(i)], i, suction));
    }
    samples.push_back({1, sign * te_r});
    return samples;
  };
  // Suction edge entries get +R and +r; pressure edge entries get -R and -r.
  result.suction =
      sample_side(outline.suction, outline.first_suction, outline.last_suction, true, 1);
  result.pressure =
      sample_side(outline.pressure, outline.first_pressure, outline.last_pressure, false, -1);
  return result;
}

}  // namespace strevo
