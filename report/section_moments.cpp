#include "report/section_moments.h"

#include <array>
#include <cmath>

#include "report/gauss_legendre.h"

namespace strevo {

namespace {

// Line integrals whose sum round a closed counter-clockwise loop gives the
// integrals over the enclosed region of 1, x, y, x², y² and xy:
// ½∮(x dy − y dx), ½∮x² dy, −½∮y² dx, ⅓∮x³ dy, −⅓∮y³ dx, ½∮x²y dy.
struct RegionIntegrals {
  long double a = 0, sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;

  void Add(const RegionIntegrals& other, long double sign) {
    a += sign * other.a;
    sx += sign * other.sx;
    sy += sign * other.sy;
    sxx += sign * other.sxx;
    syy += sign * other.syy;
    sxy += sign * other.sxy;
  }
};

// Antiderivatives in the polar angle θ of the six integrands on a circle of
// radius r centred at (cx, cy) relative to the origin.
RegionIntegrals ArcAntiderivatives(long double cx, long double cy, long double r, long double th) {
  const long double s = std::sin(th), c = std::cos(th);
  const long double s2 = std::sin(2 * th), s4 = std::sin(4 * th);
  const long double cos_sq = th / 2 + s2 / 4;  // ∫cos²
  const long double sin_sq = th / 2 - s2 / 4;  // ∫sin²
  const long double cos_cube = s - s * s * s / 3;
  const long double sin_cube = -c + c * c * c / 3;
  const long double cos_4 = 3 * th / 8 + s2 / 4 + s4 / 32;
  const long double sin_4 = 3 * th / 8 - s2 / 4 + s4 / 32;
  RegionIntegrals f;
  f.a = (r * cx * s - r * cy * c + r * r * th) / 2;
  f.sx = r * (cx * cx * s + 2 * cx * r * cos_sq + r * r * cos_cube) / 2;
  f.sy = r * (-cy * cy * c + 2 * cy * r * sin_sq + r * r * sin_cube) / 2;
  f.sxx = r *
          (cx * cx * cx * s + 3 * cx * cx * r * cos_sq + 3 * cx * r * r * cos_cube +
           r * r * r * cos_4) /
          3;
  f.syy = r *
          (-cy * cy * cy * c + 3 * cy * cy * r * sin_sq + 3 * cy * r * r * sin_cube +
           r * r * r * sin_4) /
          3;
  f.sxy = r *
          (cx * cx * cy * s + cx * cx * r * s * s / 2 + 2 * cx * cy * r * cos_sq -
           2 * cx * r * r * c * c * c / 3 + r * r * cy * cos_cube - r * r * r * c * c * c * c / 4) /
          2;
  return f;
}

RegionIntegrals ArcIntegrals(const ArcPiece& arc, const TRealPoint& origin) {
  const long double cx = arc.centre.x - origin.x, cy = arc.centre.y - origin.y;
  RegionIntegrals sum = ArcAntiderivatives(cx, cy, arc.radius, arc.start + arc.sweep);
  sum.Add(ArcAntiderivatives(cx, cy, arc.radius, arc.start), -1);
  return sum;
}

long double GaussLength(const CubicPolynomial& piece, long double a, long double b) {
  const GaussRule& rule = GaussLegendre(5);
  long double sum = 0;
  for (std::size_t k = 0; k < rule.nodes.size(); ++k) {
    const TRealPoint d = piece.Tangent(a + (b - a) * rule.nodes[k]);
    sum += rule.weights[k] * std::sqrt(d.x * d.x + d.y * d.y);
  }
  return sum * (b - a);
}

// Halves the interval until the rule agrees with its two halves.
long double AdaptiveLength(const CubicPolynomial& piece, long double a, long double b,
                           long double whole, int depth) {
  const long double mid = (a + b) / 2;
  const long double left = GaussLength(piece, a, mid), right = GaussLength(piece, mid, b);
  // A value that is not finite ends the halving (the figures are rejected later).
  if (depth >= 30 || !std::isfinite(left + right) ||
      std::fabs(left + right - whole) <= 1e-10L * (left + right)) {
    return left + right;
  }
  return AdaptiveLength(piece, a, mid, left, depth + 1) +
         AdaptiveLength(piece, mid, b, right, depth + 1);
}

// True when the derivative's control points (3 times the legs of the control
// polygon) differ by less than a tenth of the middle leg: the speed along the
// piece is then so nearly constant that the 6-point rule gives its length far
// below the accuracy asked for, and no check is needed.
bool NearlyUniform(const CubicPiece& piece) {
  const auto& p = piece.p;
  const TRealPoint l0{p[1].x - p[0].x, p[1].y - p[0].y}, l1{p[2].x - p[1].x, p[2].y - p[1].y},
      l2{p[3].x - p[2].x, p[3].y - p[2].y};
  const auto square = [](long double x, long double y) { return x * x + y * y; };
  const long double limit = square(l1.x, l1.y) / 100;
  return square(l0.x - l1.x, l0.y - l1.y) < limit && square(l2.x - l1.x, l2.y - l1.y) < limit;
}

// The Bernstein weights of a cubic's point and of its derivative's legs at
// each node of the 6-point rule, computed once.
struct NodeBasis {
  long double weight;
  std::array<long double, 4> point;    // of P0 ... P3
  std::array<long double, 3> tangent;  // of P1 − P0, P2 − P1, P3 − P2
};

const std::array<NodeBasis, 6>& SixPointBasis() {
  static const std::array<NodeBasis, 6> basis = [] {
    const GaussRule& rule = GaussLegendre(6);
    std::array<NodeBasis, 6> b;
    for (std::size_t k = 0; k < b.size(); ++k) {
      const long double t = rule.nodes[k], u = 1 - t;
      b[k] = {rule.weights[k],
              {u * u * u, 3 * t * u * u, 3 * t * t * u, t * t * t},
              {3 * u * u, 6 * t * u, 3 * t * t}};
    }
    return b;
  }();
  return basis;
}

// Along a cubic the integrands are polynomials of degree up to 11 in t, which
// the 6-point rule integrates exactly; the same nodes give the piece's length,
// accepted when the piece is nearly uniform or the 5-point rule agrees with
// it. Coordinates relative to `origin`.
void AddPiece(const CubicPiece& piece, const TRealPoint& origin, long double sign,
              RegionIntegrals& sum, long double& length) {
  const auto& p = piece.p;
  const std::array<TRealPoint, 4> q{{{p[0].x - origin.x, p[0].y - origin.y},
                                     {p[1].x - origin.x, p[1].y - origin.y},
                                     {p[2].x - origin.x, p[2].y - origin.y},
                                     {p[3].x - origin.x, p[3].y - origin.y}}};
  const std::array<TRealPoint, 3> legs{{{q[1].x - q[0].x, q[1].y - q[0].y},
                                        {q[2].x - q[1].x, q[2].y - q[1].y},
                                        {q[3].x - q[2].x, q[3].y - q[2].y}}};
  // The nodes first, then one sum at a time: fewer values live at once keeps
  // the 80-bit arithmetic in registers.
  std::array<long double, 6> x, y, wdx, wdy;
  long double gauss6 = 0;
  const std::array<NodeBasis, 6>& basis = SixPointBasis();
  for (std::size_t k = 0; k < basis.size(); ++k) {
    const NodeBasis& n = basis[k];
    x[k] = n.point[0] * q[0].x + n.point[1] * q[1].x + n.point[2] * q[2].x + n.point[3] * q[3].x;
    y[k] = n.point[0] * q[0].y + n.point[1] * q[1].y + n.point[2] * q[2].y + n.point[3] * q[3].y;
    const long double dx =
        n.tangent[0] * legs[0].x + n.tangent[1] * legs[1].x + n.tangent[2] * legs[2].x;
    const long double dy =
        n.tangent[0] * legs[0].y + n.tangent[1] * legs[1].y + n.tangent[2] * legs[2].y;
    wdx[k] = n.weight * dx;
    wdy[k] = n.weight * dy;
    gauss6 += n.weight * std::sqrt(dx * dx + dy * dy);
  }
  RegionIntegrals share;
  for (std::size_t k = 0; k < 6; ++k) share.a += x[k] * wdy[k] - y[k] * wdx[k];
  for (std::size_t k = 0; k < 6; ++k) share.sx += x[k] * x[k] * wdy[k];
  for (std::size_t k = 0; k < 6; ++k) share.sy -= y[k] * y[k] * wdx[k];
  for (std::size_t k = 0; k < 6; ++k) share.sxx += x[k] * x[k] * x[k] * wdy[k];
  for (std::size_t k = 0; k < 6; ++k) share.syy -= y[k] * y[k] * y[k] * wdx[k];
  for (std::size_t k = 0; k < 6; ++k) share.sxy += x[k] * x[k] * y[k] * wdy[k];
  // The constant factors of the six integrands.
  share.a /= 2;
  share.sx /= 2;
  share.sy /= 2;
  share.sxx /= 3;
  share.syy /= 3;
  share.sxy /= 2;
  sum.Add(share, sign);
  if (NearlyUniform(piece)) {
    length += gauss6;
    return;
  }
  const CubicPolynomial curve(piece);
  const long double gauss5 = GaussLength(curve, 0, 1);
  length += std::fabs(gauss6 - gauss5) <= 1e-10L * gauss6 ? gauss6
                                                          : AdaptiveLength(curve, 0, 1, gauss5, 0);
}

}  // namespace

SectionMeasures MeasureSection(const ClosedSection& section) {
  // Integrating about a point of the section keeps the parallel-axis
  // subtractions below free of cancellation far from the coordinate origin.
  const TRealPoint origin = section.leading_arc.centre;
  // The loop: suction, trailing arc, pressure backwards, leading arc; its
  // sense turned to counter-clockwise.
  const long double turn = section.turn;
  RegionIntegrals sum;
  long double perimeter = 0;
  for (const CubicPiece& piece : section.suction) AddPiece(piece, origin, turn, sum, perimeter);
  for (const CubicPiece& piece : section.pressure) AddPiece(piece, origin, -turn, sum, perimeter);
  for (const ArcPiece* arc : {&section.trailing_arc, &section.leading_arc}) {
    sum.Add(ArcIntegrals(*arc, origin), turn);
    perimeter += arc->radius * std::fabs(arc->sweep);
  }
  AreaMoments m;
  m.area = sum.a;
  const long double x = sum.sx / sum.a, y = sum.sy / sum.a;
  m.centroid = {origin.x + x, origin.y + y};
  m.ixx = sum.syy - sum.a * y * y;
  m.iyy = sum.sxx - sum.a * x * x;
  m.ixy = sum.sxy - sum.a * x * y;
  return {m, perimeter};
}

long double PrincipalAxisAngle(const AreaMoments& m) {
  // The moment about the axis at angle θ is
  // (ixx + iyy)/2 + (ixx − iyy)/2·cos 2θ − ixy·sin 2θ; its minimum lies at
  // 2θ = atan2(2·ixy, iyy − ixx).
  return std::atan2(2 * m.ixy, m.iyy - m.ixx) / 2;
}

}  // namespace strevo
