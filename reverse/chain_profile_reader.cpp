#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "geometry/bezier.h"
#include "geometry/point_distance.h"
#include "reverse/chord_normalisation.h"
#include "reverse/profile_section_readers.h"
#include "reverse/reverse_parameters.h"

namespace strevo {

namespace {

constexpr long double kDegree = std::numbers::pi_v<long double> / 180;
constexpr int kBisectionLimit = 200;
constexpr long double kBisectionTolerance = 1e-5L;

bool Finite(const TBezier& b) {
  for (const TRealPoint* p : {&b.P0, &b.P1, &b.P2, &b.P3}) {
    if (!std::isfinite(p->x) || !std::isfinite(p->y)) return false;
  }
  return true;
}

long double Key(ReverseFileCursor& cursor, const char* key) {
  const std::string en = std::string("the value of \"") + key + "\"";
  const std::string ru = std::string("значение \"") + key + "\"";
  return cursor.KeyReal({en.c_str(), ru.c_str()});
}

TRealPoint TurnAbout(const TRealPoint& p, const TRealPoint& centre, long double angle) {
  const TRealPoint turned = TurnPoint({p.x - centre.x, p.y - centre.y}, angle);
  return {centre.x + turned.x, centre.y + turned.y};
}

long double Slope(const TRealPoint& from, const TRealPoint& to, const RebuiltProfile& profile) {
  if (to.x == from.x) {
    throw profile.Fault("two end centres of the chain share x, so the end angle is undefined",
                        "две концевые точки цепочки имеют одинаковый X, угол не определён");
  }
  return std::atan((to.y - from.y) / (to.x - from.x));
}

// The parameter where the curve's x meets x within the tolerance, by bisection.
long double ParameterAtX(const TBezier& curve, long double x, int centre,
                         const RebuiltProfile& profile) {
  long double lo = 0, hi = 1;
  for (int pass = 1; pass <= kBisectionLimit; ++pass) {
    const long double t = (lo + hi) / 2;
    const long double dx = BezierPoint(curve, t).x - x;
    if (std::fabs(dx) < kBisectionTolerance) return t;
    if (dx > 0) {
      hi = t;
    } else {
      lo = t;
    }
  }
  const std::string k = std::to_string(centre);
  throw profile.Fault("centre " + k + " of the chain lies outside the x range of its end curve, " +
                          "so the end angles cannot be applied",
                      "центр " + k + " цепочки лежит вне диапазона X концевой кривой, " +
                          "углы кромок не применить");
}

// How far an end angle can be off by the rounding of the file alone: the
// centres carry 6 decimals of the chord, so the direction between two centres a
// distance d apart is known to within 1.5e-6 chords / d; the angle itself, to 1e-8.
long double RoundingOfAngle(const TRealPoint& a, const TRealPoint& b, long double chord) {
  return 1.5e-6L * std::fabs(chord) / PointDistance(a, b) + 1e-8L;
}

// Turns the chain's ends onto the written edge angles: the second and the
// last-but-one centre about their end centres, and every centre between them
// by the change of a curve through the four. An angle that differs from the
// chain's own only by rounding is left alone: the first two centres lie close
// together, and a curve that starts there would carry that rounding into the
// whole chain.
void CorrectEndAngles(std::vector<ChainEntry>& chain, long double leading, long double trailing,
                      long double chord, const RebuiltProfile& profile) {
  const size_t last = chain.size() - 1;
  TRealPoint& c0 = chain[0].centre;
  TRealPoint& c1 = chain[1].centre;
  TRealPoint& cm = chain[last - 1].centre;
  TRealPoint& ck = chain[last].centre;
  long double delta_l = leading - Slope(c0, c1, profile);
  long double delta_t = trailing - Slope(cm, ck, profile);
  if (std::fabs(delta_l) <= RoundingOfAngle(c0, c1, chord)) delta_l = 0;
  if (std::fabs(delta_t) <= RoundingOfAngle(cm, ck, chord)) delta_t = 0;
  if (delta_l == 0 && delta_t == 0) return;
  const TBezier before = BezierByChordLength(c0, c1, cm, ck);
  c1 = TurnAbout(c1, c0, delta_l);
  cm = TurnAbout(cm, ck, delta_t);
  const TBezier after = BezierByChordLength(c0, c1, cm, ck);
  if (!Finite(before) || !Finite(after)) {
    throw profile.Fault("the end centres of the chain coincide",
                        "концевые центры цепочки совпадают");
  }
  for (size_t k = 2; k + 2 <= last; ++k) {
    TRealPoint& c = chain[k].centre;
    const long double t = ParameterAtX(before, c.x, static_cast<int>(k), profile);
    const TRealPoint from = BezierPoint(before, t), to = BezierPoint(after, t);
    c = {c.x + to.x - from.x, c.y + to.y - from.y};
  }
}

// How fast the radius of the chain's circles changes along the chain at
// centre k: the centred difference over the two neighbouring centres.
long double RadiusSlope(const std::vector<ChainEntry>& chain, size_t k) {
  const long double run = PointDistance(chain[k - 1].centre, chain[k].centre) +
                          PointDistance(chain[k].centre, chain[k + 1].centre);
  const long double slope = (chain[k + 1].radius - chain[k - 1].radius) / run;
  // Circles that swallow one another have no common tangent: keep the normal.
  return std::isfinite(slope) && std::fabs(slope) < 1 ? slope : 0;
}

// Side points of centre k: where the sides touch the circle. The sides are the
// envelope of the chain's circles, so they touch circle k off the chain's
// normal by asin of the radius slope, towards the thinner end.
void SetSidePoints(const std::vector<ChainEntry>& chain, size_t k, RebuiltProfile& profile) {
  const size_t last = chain.size() - 1;
  const size_t a = k + 1 == last ? k - 2 : k - 1;
  const TRealPoint& p0 = chain[a].centre;
  const TRealPoint& p1 = chain[a + 1].centre;
  const TRealPoint& p2 = chain[a + 2].centre;
  const TRealPoint& p3 = chain[a + 3].centre;
  const long double length = PointDistance(p0, p1) + PointDistance(p1, p2) + PointDistance(p2, p3);
  const long double along =
      k + 1 == last ? PointDistance(p0, p1) + PointDistance(p1, p2) : PointDistance(p0, p1);
  const long double t = along / length;
  const TLine normal = BezierNormalLine(BezierByChordLength(p0, p1, p2, p3), p1, t);
  const long double n_length = std::sqrt(normal.a * normal.a + normal.b * normal.b);
  if (!(n_length > 0) || !std::isfinite(n_length)) {
    throw profile.Fault("the chain has coincident centres near centre " + std::to_string(k),
                        "в цепочке совпадают центры у центра " + std::to_string(k));
  }
  const TRealPoint tangent{normal.a / n_length, normal.b / n_length};
  const long double slope = RadiusSlope(chain, k);
  const long double back = -slope, across = std::sqrt(1 - slope * slope);
  const TRealPoint& c = chain[k].centre;
  const long double rho = chain[k].radius;
  // Row of the point: the first and last inner circles are left out (see below).
  const int row = static_cast<int>(k) - 1;
  profile.SetSuctionPoint(row, {c.x + rho * (back * tangent.x - across * tangent.y),
                                c.y + rho * (back * tangent.y + across * tangent.x)});
  profile.SetPressurePoint(row, {c.x + rho * (back * tangent.x + across * tangent.y),
                                 c.y + rho * (back * tangent.y - across * tangent.x)});
}

}  // namespace

void ReadChainProfile(ReverseFileCursor& cursor, RebuiltProfile& profile) {
  const long double z = Key(cursor, "#Profile_at");
  profile.SetHeight(z);
  const long double xs = Key(cursor, "Shift_X");
  const long double ys = Key(cursor, "Shift_Y");
  const long double turn = Key(cursor, "Rotate_angle(deg)") * kDegree;
  const long double chord = Key(cursor, "B");
  const long double leading = Key(cursor, "Leading_angle(deg)") * kDegree;
  const long double trailing = Key(cursor, "Trailing_angle(deg)") * kDegree;
  const int last = cursor.KeyCount({"the point count", "число точек"}, 1);
  if (last < 3) {
    throw profile.Fault("a chain needs at least 4 circles (\"Points_count:\" of at least 3)",
                        "в цепочке нужно не меньше 4 окружностей (\"Points_count:\" не меньше 3)");
  }
  std::vector<ChainEntry> chain;
  chain.reserve(static_cast<size_t>(last) + 1);
  for (int k = 0; k <= last; ++k) {
    const auto v =
        cursor.PointLine<3>({"a chain circle (x, y, radius)", "окружность цепочки (x, y, радиус)"});
    chain.push_back({{v[0] * chord, v[1] * chord}, v[2] * chord});
  }
  CorrectEndAngles(chain, leading, trailing, chord, profile);
  for (ChainEntry& entry : chain) {
    entry.centre = TurnPoint({entry.centre.x + xs, entry.centre.y + ys}, turn);
  }
  profile.SetEdges(chain.front().radius, chain.front().centre, chain.back().radius,
                   chain.back().centre);
  // The first and last inner circles belong to the lead-in points the draw
  // pass put on the closing splines, a few micrometres off the closing points:
  // on the edge circles they would leave nothing for the closing to work on.
  for (size_t k = 2; k + 2 < chain.size(); ++k) SetSidePoints(chain, k, profile);
}

}  // namespace strevo
