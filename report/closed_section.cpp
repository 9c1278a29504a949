/*
 * Turns an outline into exact curves. Each side's local Bézier intervals are cut down to cubic
 * pieces over 0..1, and the edge circles become arcs between the closing points.
 * BuildClosedSection chains the suction pieces, the trailing arc from TEs to TEp, the pressure
 * pieces and the leading arc from LEp to LEs into one loop. It then sets the loop's sense from the
 * signed area of a polygon through their ends and the arcs' middles.
 */
#include "report/closed_section.h"

#include <cmath>
#include <numbers>

#include "geometry/bezier.h"

namespace strevo {

namespace {

constexpr long double kTwoPi = 2 * std::numbers::pi_v<long double>;

TRealPoint Lerp(const TRealPoint& a, const TRealPoint& b, long double t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// The blossom of a cubic: de Casteljau with a parameter of its own per level.
TRealPoint Blossom(const std::array<TRealPoint, 4>& p, long double u1, long double u2,
                   long double u3) {
  const TRealPoint a = Lerp(p[0], p[1], u1), b = Lerp(p[1], p[2], u1), c = Lerp(p[2], p[3], u1);
  const TRealPoint d = Lerp(a, b, u2), e = Lerp(b, c, u2);
  return Lerp(d, e, u3);
}

std::array<TRealPoint, 4> AsCubic(const TBezier& bez) {
  // Cubics pass through unchanged.
  if (!IsQuadratic(bez)) return {bez.P0, bez.P1, bez.P2, bez.P3};
  // Degree elevation of the quadratic (P0, P1, P2).
  return {bez.P0, Lerp(bez.P0, bez.P1, 2.0L / 3), Lerp(bez.P2, bez.P1, 2.0L / 3), bez.P2};
}

long double PolarAngle(const TRealPoint& centre, const TRealPoint& p) {
  return std::atan2(p.y - centre.y, p.x - centre.x);
}

long double CounterClockwiseFrom(long double from, long double to) {
  // fmod keeps the sign of to - from, so a negative remainder is lifted into 0..2π. E.g. from 3 to
  // -3 gives -6 + 2π ≈ 0.28.
  long double turn = std::fmod(to - from, kTwoPi);
  if (turn < 0) turn += kTwoPi;
  return turn;
}

// The arc of the circle from `from` to `to` that passes `via`.
ArcPiece ArcThrough(const TRealPoint& centre, long double radius, const TRealPoint& from,
                    const TRealPoint& via, const TRealPoint& to) {
  const long double start = PolarAngle(centre, from);
  const long double forward = CounterClockwiseFrom(start, PolarAngle(centre, to));
  const long double to_via = CounterClockwiseFrom(start, PolarAngle(centre, via));
  // Coinciding ends leave no arc between them, as the edge construction has it.
  if (forward == 0) return {centre, radius, start, 0};
  // When via lies within the counter-clockwise turn to `to`, the arc runs that way. Otherwise it
  // runs clockwise with a negative sweep; e.g. forward π/2 with via at π gives π/2 - 2π = -3π/2.
  const long double sweep = to_via < forward ? forward : forward - kTwoPi;
  return {centre, radius, start, sweep};
}

std::vector<CubicPiece> SidePieces(const std::vector<TRealPoint>& side, int first, int last,
                                   const TRealPoint& leading, const TRealPoint& trailing) {
  std::vector<CubicPiece> pieces;
  // One piece per interval, running from the leading closing point to the trailing one.
  for (const SideInterval& interval : SideIntervals(side, first, last, leading, trailing)) {
    pieces.push_back(IntervalPiece(interval));
  }
  return pieces;
}

// Twice the area of the polygon through the pieces' ends and the arcs'
// middles: its sign is the loop's sense.
long double LoopSense(const ClosedSection& s) {
  // Measuring from o makes the closing edge back to o add zero, so the walk needs no final step.
  const TRealPoint o = s.suction.front().p[0];
  long double twice_area = 0;
  TRealPoint last = o;
  const auto to = [&](const TRealPoint& next) {
    twice_area += (last.x - o.x) * (next.y - o.y) - (next.x - o.x) * (last.y - o.y);
    last = next;
  };
  for (const CubicPiece& piece : s.suction) to(piece.p[3]);
  to(ArcPoint(s.trailing_arc, s.trailing_arc.start + s.trailing_arc.sweep / 2));
  for (auto piece = s.pressure.rbegin(); piece != s.pressure.rend(); ++piece) to(piece->p[0]);
  to(ArcPoint(s.leading_arc, s.leading_arc.start + s.leading_arc.sweep / 2));
  return twice_area;
}

}  // namespace

TRealPoint CubicPoint(const CubicPiece& piece, long double t) {
  // With all three parameters equal, the blossom is plain de Casteljau, which gives the curve
  // point.
  return Blossom(piece.p, t, t, t);
}

TRealPoint CubicTangent(const CubicPiece& piece, long double t) {
  const auto& p = piece.p;
  const TRealPoint a = Lerp(p[0], p[1], t), b = Lerp(p[1], p[2], t), c = Lerp(p[2], p[3], t);
  const TRealPoint d = Lerp(a, b, t), e = Lerp(b, c, t);
  // The last two de Casteljau points differ by a third of the derivative: B'(t) = 3(e - d).
  return {3 * (e.x - d.x), 3 * (e.y - d.y)};
}

CubicPolynomial::CubicPolynomial(const CubicPiece& piece) {
  const auto& p = piece.p;
  const auto coefficient = [&](long double TRealPoint::*c) {
    const long double p0 = p[0].*c, p1 = p[1].*c, p2 = p[2].*c, p3 = p[3].*c;
    return std::array<long double, 4>{p0, 3 * (p1 - p0), 3 * (p2 - 2 * p1 + p0),
                                      p3 - 3 * p2 + 3 * p1 - p0};
  };
  const auto x = coefficient(&TRealPoint::x), y = coefficient(&TRealPoint::y);
  for (std::size_t k = 0; k < 4; ++k) a[k] = {x[k], y[k]};
}

CubicPiece IntervalPiece(const SideInterval& interval) {
  const auto p = AsCubic(interval.bezier);
  const long double a = interval.ta, b = interval.tb;
  // Split at b and keep the start, then split that at a / b and keep the end.
  const TRealPoint p01 = Lerp(p[0], p[1], b), p12 = Lerp(p[1], p[2], b), p23 = Lerp(p[2], p[3], b);
  const TRealPoint p012 = Lerp(p01, p12, b), p123 = Lerp(p12, p23, b);
  const std::array<TRealPoint, 4> head{p[0], p01, p012, Lerp(p012, p123, b)};
  // An interval that starts at 0 needs only the first split.
  if (a == 0) return {head};
  // The head covers 0..b, so the original a lies at a / b of it. E.g. ta 0.25, tb 0.75 gives u =
  // 1/3.
  const long double u = a / b;
  const TRealPoint q01 = Lerp(head[0], head[1], u), q12 = Lerp(head[1], head[2], u),
                   q23 = Lerp(head[2], head[3], u);
  const TRealPoint q012 = Lerp(q01, q12, u), q123 = Lerp(q12, q23, u);
  return {{Lerp(q012, q123, u), q123, q23, head[3]}};
}

TRealPoint ArcPoint(const ArcPiece& arc, long double angle) {
  return {arc.centre.x + arc.radius * std::cos(angle), arc.centre.y + arc.radius * std::sin(angle)};
}

TRealPoint ArcTangent(const ArcPiece& arc, long double angle) {
  // Perpendicular to the radius, turned by the sweep's sign. A zero sweep counts as
  // counter-clockwise.
  const long double sense = arc.sweep < 0 ? -1 : 1;
  return {-sense * std::sin(angle), sense * std::cos(angle)};
}

ClosedSection BuildClosedSection(const ProfileOutline& o) {
  ClosedSection section;
  section.profile_number = o.profile_number;
  section.suction =
      SidePieces(o.suction, o.first_suction, o.last_suction, o.le_suction, o.te_suction);
  section.pressure =
      SidePieces(o.pressure, o.first_pressure, o.last_pressure, o.le_pressure, o.te_pressure);
  // The arcs go TEs to TEp and LEp to LEs, each through its middle circle point, so the loop
  // closes in the order LoopSense walks it.
  section.trailing_arc = ArcThrough(o.trailing_centre, o.trailing_radius, o.te_suction,
                                    o.trailing_arc[6], o.te_pressure);
  section.leading_arc =
      ArcThrough(o.leading_centre, o.leading_radius, o.le_pressure, o.leading_arc[6], o.le_suction);
  // A zero area counts as counter-clockwise.
  section.turn = LoopSense(section) < 0 ? -1 : 1;
  return section;
}

}  // namespace strevo
