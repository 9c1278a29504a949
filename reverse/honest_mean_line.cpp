/*
 * Builds the mean line as a chain of inscribed-circle centres between the leading- and
 * trailing-edge circles. HonestMeanLine checks the side ranges and then runs HonestComputation.
 * Run visits suction stations from one before the first kept point to one after the last. For each
 * station it derives a point and normal from a local Bezier segment and picks a pressure anchor
 * with the nearest-point search, whose hint carries over between stations. InscribedCircle then
 * moves a foot point along the pressure side until the candidate centre lies on the pressure
 * normal, writing the shared intersection on the way.
 */
#include "reverse/honest_mean_line.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "geometry/bernstein.h"
#include "geometry/bezier.h"
#include "geometry/point_distance.h"
#include "reverse/mean_line_sides.h"
#include "reverse/nearest_point_search.h"
#include "reverse/reverse_messages.h"

namespace strevo {

namespace {

// The pass counter is checked after the test for settling, so a station runs at most 101 passes
// before it is reported.
constexpr int kPassLimit = 100;
// The loop stops once the candidate centre lies closer than this to the pressure normal at R.
constexpr long double kSettled = 1e-10L;

std::string Text(int value) {
  return std::to_string(value);
}

// A local segment through four side points and the length of their chord polygon.
struct LocalSegment {
  TBezier bez;
  long double length = 0;
};

// Tangent by the cubic derivative of all four control points, also when the
// segment is quadratic.
TRealPoint CubicTangent(const TBezier& bez, long double t) {
  // The derivative is taken with respect to t, not arc length, so its length varies;
  // InscribedCircle divides by it where a unit direction is needed.
  return {CubicBernsteinDerivative(bez.P0.x, bez.P1.x, bez.P2.x, bez.P3.x, t),
          CubicBernsteinDerivative(bez.P0.y, bez.P1.y, bez.P2.y, bez.P3.y, t)};
}

bool Finite(const TRealPoint& p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

bool Finite(const TBezier& b) {
  return Finite(b.P0) && Finite(b.P1) && Finite(b.P2) && Finite(b.P3);
}

class HonestComputation {
 public:
  HonestComputation(const ProfileOutline& outline, TRealPoint& intersection, Reporter& reporter)
      : o_(outline),
        S_(outline.suction),
        P_(outline.pressure),
        s0_(outline.first_suction),
        s1_(outline.last_suction),
        p0_(outline.first_pressure),
        p1_(outline.last_pressure),
        I_(intersection),
        reporter_(reporter),
        nearest_(outline.pressure, p0_, p1_) {}

  std::vector<ChainEntry> Run() {
    std::vector<ChainEntry> chain;
    // Stations run from s0 - 1 to s1 + 1, which is s1 - s0 + 3 entries, plus the two edge circles.
    chain.reserve(static_cast<size_t>(s1_ - s0_ + 5));
    chain.push_back({o_.leading_centre, o_.leading_radius});
    int start = p0_;
    for (int i = s0_ - 1; i <= s1_ + 1; ++i) {
      const Station station = SuctionStation(i);
      // Each station's nearest pressure index seeds the search for the next station and also picks
      // the anchor where its circle iteration starts.
      start = nearest_.Nearest(station.q, start);
      chain.push_back(InscribedCircle(i, station, start));
    }
    chain.push_back({o_.trailing_centre, o_.trailing_radius});
    return chain;
  }

 private:
  // A station point Q on the suction side and the suction normal there,
  // dx*x + dy*y + c = 0 (its normal vector is the tangent (dx, dy)).
  struct Station {
    TRealPoint q;
    long double dx, dy, c;
  };

  // The local pressure segment of an anchor point, with the chord positions
  // of P[j] (off) and of the next point (next) along it.
  struct Anchor {
    LocalSegment segment;
    long double off, next;
  };

  const TRealPoint& S(int i) const { return S_[static_cast<size_t>(i)]; }
  const TRealPoint& P(int j) const { return P_[static_cast<size_t>(j)]; }

  LocalSegment Segment(const TRealPoint& a, const TRealPoint& b, const TRealPoint& c,
                       const TRealPoint& d, const Message& where) const {
    // The segment uses chord-length parameters; the polygon length later maps a chord position to
    // t by plain division.
    LocalSegment segment{BezierByChordLength(a, b, c, d),
                         PointDistance(a, b) + PointDistance(b, c) + PointDistance(c, d)};
    // The negated test also catches a NaN length.
    if (!(segment.length > 0) || !Finite(segment.bez)) {
      throw ReverseFaultError(o_.profile_number, {"совпадающие точки у " + where.window,
                                                  "coincident points near " + where.console});
    }
    return segment;
  }

  static Message SuctionPoint(int i) {
    return {Text(i) + "-й точки спинки", "suction point " + Text(i)};
  }
  static Message PressurePoint(int j) {
    return {Text(j) + "-й точки корытца", "pressure point " + Text(j)};
  }

  Station SuctionStation(int i) const {
    const TRealPoint *a, *b, *c, *d;
    long double along;  // chord position of the station point from a
    // Near each end the four points shift so that no index leaves s0 .. s1, a range
    // RequireMeanLineSides makes hold at least three points. The lead-in stations reuse the end
    // segments, with a chord position measured to the lead point.
    if (i == s0_ - 1) {
      a = &o_.le_suction, b = &S(s0_), c = &S(s0_ + 1), d = &S(s0_ + 2);
      along = PointDistance(o_.le_suction, o_.le_suction_lead[0]);
    } else if (i == s0_) {
      a = &o_.le_suction, b = &S(i), c = &S(i + 1), d = &S(i + 2);
      along = PointDistance(*a, *b);
    } else if (i == s1_ - 1) {
      a = &S(i - 1), b = &S(i), c = &S(i + 1), d = &o_.te_suction;
      along = PointDistance(*a, *b);
    } else if (i == s1_) {
      a = &S(i - 2), b = &S(i - 1), c = &S(i), d = &o_.te_suction;
      along = PointDistance(*a, *b) + PointDistance(*b, *c);
    } else if (i == s1_ + 1) {
      a = &S(s1_ - 2), b = &S(s1_ - 1), c = &S(s1_), d = &o_.te_suction;
      along =
          PointDistance(*a, *b) + PointDistance(*b, *c) + PointDistance(*c, o_.te_suction_lead[0]);
    } else {
      a = &S(i - 1), b = &S(i), c = &S(i + 1), d = &S(i + 2);
      along = PointDistance(*a, *b);
    }
    const LocalSegment g = Segment(*a, *b, *c, *d, SuctionPoint(i));
    // The chord position over the polygon length stands in for t: segment distances 1, 2 and 1
    // with along = 1 give t = 0.25.
    const long double t = along / g.length;
    Station station;
    station.q = BezierPoint(g.bez, t);
    const TRealPoint tangent = CubicTangent(g.bez, t);
    station.dx = tangent.x;
    station.dy = tangent.y;
    // c makes the line pass through Q. Its normal vector is the tangent, so the line itself is the
    // suction normal.
    station.c = -(station.dx * station.q.x + station.dy * station.q.y);
    if (station.dx == 0 && station.dy == 0) throw ZeroTangent(SuctionPoint(i));
    return station;
  }

  Anchor PressureAnchor(int j) const {
    Anchor anchor;
    // The cases mirror SuctionStation. p1 - 1 and p1 share one segment, and in both cases off and
    // next mark P(p1 - 1) and P(p1).
    if (j == p0_) {
      anchor.segment = Segment(o_.le_pressure, P(j), P(j + 1), P(j + 2), PressurePoint(j));
      anchor.off = PointDistance(o_.le_pressure, P(j));
      anchor.next = anchor.off + PointDistance(P(j), P(j + 1));
    } else if (j == p1_ - 1) {
      anchor.segment = Segment(P(j - 1), P(j), P(j + 1), o_.te_pressure, PressurePoint(j));
      anchor.off = PointDistance(P(j - 1), P(j));
      anchor.next = anchor.off + PointDistance(P(j), P(j + 1));
    } else if (j == p1_) {
      anchor.segment = Segment(P(j - 2), P(j - 1), P(j), o_.te_pressure, PressurePoint(j));
      anchor.off = PointDistance(P(j - 2), P(j - 1));
      anchor.next = anchor.off + PointDistance(P(j - 1), P(j));
    } else {
      anchor.segment = Segment(P(j - 1), P(j), P(j + 1), P(j + 2), PressurePoint(j));
      anchor.off = PointDistance(P(j - 1), P(j));
      anchor.next = anchor.off + PointDistance(P(j), P(j + 1));
    }
    return anchor;
  }

  CommandError ZeroTangent(const Message& where) const {
    return ReverseFaultError(o_.profile_number, {"касательная нулевой длины у " + where.window,
                                                 "zero-length tangent at " + where.console});
  }

  // One step of the anchor along the pressure side when the position u has
  // left its interval; u is carried over to the new segment's chord positions.
  void WalkAnchor(int& j, Anchor& anchor, long double& u) const {
    // A forward step lowers u by the old start offset, because the next segment starts one point
    // later. One call moves at most one point; further overshoot is handled on later passes.
    if (u > anchor.next && j != p1_) {
      const long double old_off = anchor.off;
      ++j;
      if (j != p1_) u -= old_off;  // p1 - 1 and p1 share one segment
    } else if (u < anchor.off && j != p0_) {
      --j;
      // Going back, u grows by the distance from the new segment's first point to the old one's.
      // That distance is le_pressure to P(p0) at the front, and nothing when stepping from p1 into
      // the shared segment of p1 - 1.
      if (j == p0_) {
        u += PointDistance(o_.le_pressure, P(p0_));
      } else if (j != p1_ - 1) {
        u += PointDistance(P(j - 1), P(j));
      }
    } else {
      return;
    }
    anchor = PressureAnchor(j);
  }

  // The circle touching the suction side at the station and the pressure side
  // near P[j]: the pressure foot point R moves along the pressure side until
  // the candidate centre lies on the pressure normal at R.
  ChainEntry InscribedCircle(int i, const Station& st, int j) {
    Anchor anchor = PressureAnchor(j);
    // At p1 the start sits on P(p1) itself, which is that segment's next position.
    long double u = j == p1_ ? anchor.next : anchor.off;
    long double e = 0;
    const long double n_length = std::sqrt(st.dx * st.dx + st.dy * st.dy);
    // (dy, -dx) is perpendicular to the suction tangent, so n is the unit direction of the suction
    // normal through Q.
    const TRealPoint n{st.dy / n_length, -st.dx / n_length};  // along the suction normal
    for (int k = 1;; ++k) {
      u += e;
      WalkAnchor(j, anchor, u);
      const long double t = u / anchor.segment.length;
      const TRealPoint r = BezierPoint(anchor.segment.bez, t);
      const TRealPoint tangent = CubicTangent(anchor.segment.bez, t);
      const long double ex = tangent.x, ey = tangent.y;
      const long double e_length = std::sqrt(ex * ex + ey * ey);
      if (!(e_length > 0)) throw ZeroTangent(PressurePoint(j));
      const long double cm = -(ex * r.x + ey * r.y);
      const long double qr = PointDistance(st.q, r);
      // Without a usable intersection, the radius guess is half of QR.
      long double rho = qr / 2;
      const long double det = st.dx * ey - ex * st.dy;
      if (det != 0) {
        // Cramer's rule on the suction normal and the pressure normal ex*x + ey*y + cm = 0. I_ is
        // written whenever the two lines are not parallel, even when its distances do not set rho.
        I_ = {(st.dy * cm - ey * st.c) / det, (st.c * ex - st.dx * cm) / det};
        const long double ri = PointDistance(r, I_), qi = PointDistance(st.q, I_);
        // The intersection sets rho only when it lies closer than QR to both feet; rho is then the
        // mean of its distances to R and Q.
        if (ri < qr && qi < qr) rho = (ri + qi) / 2;
      }
      TRealPoint centre{st.q.x + rho * n.x, st.q.y + rho * n.y};
      const long double toward_r = n.x * (r.x - st.q.x) + n.y * (r.y - st.q.y);
      const long double toward_c = n.x * (centre.x - st.q.x) + n.y * (centre.y - st.q.y);
      // The centre goes to the side of Q where R lies, found from the signs of both projections on
      // n.
      if (toward_r * toward_c < 0) centre = {st.q.x - rho * n.x, st.q.y - rho * n.y};
      // e is the signed distance of the centre from the pressure normal at R, measured along the
      // pressure tangent. The next pass moves u by e so that R's normal heads toward the centre.
      e = (ex * centre.x + ey * centre.y + cm) / e_length;
      if (!std::isfinite(e)) {
        const std::string station = Text(i);
        throw ReverseFaultError(
            o_.profile_number,
            {"итерация вписанной окружности разошлась у " + station + "-й точки спинки",
             "the inscribed-circle iteration diverged at suction point " + station});
      }
      if (std::fabs(e) < kSettled) break;
      if (k > kPassLimit) {
        reporter_.Inform(HonestIterationMessage(i));
        break;
      }
    }
    // The entry is the last normal intersection I_ and its distance to Q, not the local centre. On
    // a pass with parallel normals, I_ keeps the value it held before that pass.
    return {I_, PointDistance(I_, st.q)};
  }

  const ProfileOutline& o_;
  const std::vector<TRealPoint>& S_;
  const std::vector<TRealPoint>& P_;
  const int s0_, s1_, p0_, p1_;
  TRealPoint& I_;
  Reporter& reporter_;
  // Declared after p0_ and p1_, which its initialiser reads; members are initialised in
  // declaration order.
  NearestPointSearch nearest_;
};

}  // namespace

std::vector<ChainEntry> HonestMeanLine(const ProfileOutline& outline, TRealPoint& intersection,
                                       Reporter& reporter) {
  // The check comes first because the constructor already builds the search tree over pressure
  // indices p0 .. p1.
  RequireMeanLineSides(outline);
  return HonestComputation(outline, intersection, reporter).Run();
}

}  // namespace strevo
