#include "cad/cad_section.h"

#include <cmath>
#include <numbers>

#include "geometry/bezier.h"
#include "geometry/side_bezier.h"

namespace strevo {

namespace {

TRealPoint Lerp(const TRealPoint& a, const TRealPoint& b, long double t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// The cubic poles of a segment; a quadratic one is raised to degree three.
std::array<TRealPoint, 4> CubicPoles(const TBezier& bez) {
  if (!IsQuadratic(bez)) return {bez.P0, bez.P1, bez.P2, bez.P3};
  return {bez.P0, Lerp(bez.P0, bez.P1, 2.0L / 3), Lerp(bez.P2, bez.P1, 2.0L / 3), bez.P2};
}

// The blossom of a cubic: de Casteljau with a different parameter at each level.
TRealPoint Blossom(const std::array<TRealPoint, 4>& p, long double t1, long double t2,
                   long double t3) {
  const TRealPoint a = Lerp(p[0], p[1], t1), b = Lerp(p[1], p[2], t1), c = Lerp(p[2], p[3], t1);
  const TRealPoint d = Lerp(a, b, t2), e = Lerp(b, c, t2);
  return Lerp(d, e, t3);
}

// The interval ta..tb of the local Bezier as a cubic of its own from `from` to
// `to`: the blossom gives its inner poles, and its ends are the outline points
// themselves, so that neighbouring pieces meet without the last bits of a gap.
CadPiece IntervalPiece(const SideInterval& interval, const TRealPoint& from, const TRealPoint& to) {
  const auto p = CubicPoles(interval.bezier);
  const long double a = interval.ta, b = interval.tb;
  CadPiece piece;
  piece.poles = {from, Blossom(p, a, a, b), Blossom(p, a, b, b), to};
  piece.start = from;
  piece.end = to;
  return piece;
}

CadPiece Reversed(CadPiece piece) {
  std::swap(piece.poles[0], piece.poles[3]);
  std::swap(piece.poles[1], piece.poles[2]);
  std::swap(piece.start, piece.end);
  return piece;
}

// The ends of the intervals of a side: J_LE, X[f], ..., X[l], J_TE.
std::vector<TRealPoint> IntervalEnds(const std::vector<TRealPoint>& side, int first, int last,
                                     const TRealPoint& le, const TRealPoint& te) {
  std::vector<TRealPoint> ends{le};
  for (int i = first; i <= last; ++i) ends.push_back(side[static_cast<size_t>(i)]);
  ends.push_back(te);
  return ends;
}

std::vector<CadPiece> SidePieces(const std::vector<TRealPoint>& side, int first, int last,
                                 const TRealPoint& le, const TRealPoint& te) {
  const auto intervals = SideIntervals(side, first, last, le, te);
  const auto ends = IntervalEnds(side, first, last, le, te);
  std::vector<CadPiece> pieces;
  pieces.reserve(intervals.size());
  for (size_t k = 0; k < intervals.size(); ++k) {
    pieces.push_back(IntervalPiece(intervals[k], ends[k], ends[k + 1]));
  }
  return pieces;
}

long double TurnFrom(const TRealPoint& centre, const TRealPoint& from, const TRealPoint& to) {
  const long double turn = std::atan2(to.y - centre.y, to.x - centre.x) -
                           std::atan2(from.y - centre.y, from.x - centre.x);
  return turn < 0 ? turn + 2 * std::numbers::pi_v<long double> : turn;
}

// The edge arc from `start` to `end` that passes through `middle`.
CadPiece ArcPiece(const TRealPoint& centre, long double radius, const TRealPoint& start,
                  const TRealPoint& middle, const TRealPoint& end) {
  CadPiece piece;
  piece.kind = CadPiece::Kind::kArc;
  piece.centre = centre;
  piece.radius = radius;
  piece.counter_clockwise = TurnFrom(centre, start, middle) < TurnFrom(centre, start, end);
  piece.start = start;
  piece.end = end;
  return piece;
}

}  // namespace

CadSection CadSectionOf(const ProfileOutline& o) {
  CadSection section;
  section.profile_number = o.profile_number;
  section.height = o.section_height;
  auto& pieces = section.pieces;
  pieces = SidePieces(o.suction, o.first_suction, o.last_suction, o.le_suction, o.te_suction);
  pieces.push_back(ArcPiece(o.trailing_centre, o.trailing_radius, o.te_suction, o.trailing_arc[6],
                            o.te_pressure));
  const auto pressure =
      SidePieces(o.pressure, o.first_pressure, o.last_pressure, o.le_pressure, o.te_pressure);
  for (auto it = pressure.rbegin(); it != pressure.rend(); ++it) pieces.push_back(Reversed(*it));
  pieces.push_back(
      ArcPiece(o.leading_centre, o.leading_radius, o.le_pressure, o.leading_arc[6], o.le_suction));
  return section;
}

}  // namespace strevo
