#include "tools/blade_figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "report/report_csv.h"

namespace strevo::tools {

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

long double Degrees(long double radians) {
  long double d = std::fmod(radians * 180 / kPi, 360.0L);
  if (d <= -180) d += 360;
  if (d > 180) d -= 360;
  return d;
}

// Integrals over the polygon's region of 1, x, y, x², y², xy, and its length;
// coordinates relative to `origin`.
struct PolygonIntegrals {
  long double a = 0, sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0, length = 0;
};

PolygonIntegrals Integrate(const std::vector<TRealPoint>& loop, const TRealPoint& origin) {
  PolygonIntegrals s;
  for (std::size_t i = 0; i < loop.size(); ++i) {
    const TRealPoint& p = loop[i];
    const TRealPoint& q = loop[(i + 1) % loop.size()];
    const long double x0 = p.x - origin.x, y0 = p.y - origin.y;
    const long double x1 = q.x - origin.x, y1 = q.y - origin.y;
    const long double cross = x0 * y1 - x1 * y0;
    s.a += cross / 2;
    s.sx += (x0 + x1) * cross / 6;
    s.sy += (y0 + y1) * cross / 6;
    s.sxx += (x0 * x0 + x0 * x1 + x1 * x1) * cross / 12;
    s.syy += (y0 * y0 + y0 * y1 + y1 * y1) * cross / 12;
    s.sxy += (x0 * y1 + 2 * x0 * y0 + 2 * x1 * y1 + x1 * y0) * cross / 24;
    s.length += std::hypot(x1 - x0, y1 - y0);
  }
  return s;
}

// The arc of a circle from angle `from` turning by `sweep`, `n` points after its start.
void AppendArc(std::vector<TRealPoint>& loop, const TRealPoint& centre, long double radius,
               long double from, long double sweep, int n) {
  for (int k = 1; k < n; ++k) {
    const long double angle = from + sweep * k / n;
    loop.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
  }
}

long double PolarAngle(const TRealPoint& centre, const TRealPoint& p) {
  return std::atan2(p.y - centre.y, p.x - centre.x);
}

// Counter-clockwise turn from one polar angle to another, in 0..2π.
long double Turn(long double from, long double to) {
  long double t = std::fmod(to - from, 2 * kPi);
  return t < 0 ? t + 2 * kPi : t;
}

// The exact outline with n points per side, counter-clockwise: the pressure
// side from the leading edge, the trailing-edge arc round the back, the suction
// side backwards, the leading-edge arc round the nose.
std::vector<TRealPoint> DenseOutline(const SectionBuilder& b, int n) {
  std::vector<TRealPoint> loop;
  const TRealPoint le = b.MeanLinePoint(0), te = b.MeanLinePoint(1);
  for (int k = 0; k <= n; ++k) loop.push_back(b.EnvelopePoint(static_cast<long double>(k) / n, -1));
  const long double te_from = PolarAngle(te, b.EnvelopePoint(1, -1));
  AppendArc(loop, te, b.HalfThickness(1), te_from,
            Turn(te_from, PolarAngle(te, b.EnvelopePoint(1, +1))), n / 20);
  for (int k = n; k >= 0; --k) loop.push_back(b.EnvelopePoint(static_cast<long double>(k) / n, +1));
  const long double le_from = PolarAngle(le, b.EnvelopePoint(0, +1));
  AppendArc(loop, le, b.HalfThickness(0), le_from,
            Turn(le_from, PolarAngle(le, b.EnvelopePoint(0, -1))), n / 20);
  return loop;
}

// The polygon's error falls with the square of the spacing: two spacings
// give the limit (Richardson).
PolygonIntegrals ExactIntegrals(const SectionBuilder& b, const TRealPoint& origin) {
  const int n = 20000;
  const PolygonIntegrals coarse = Integrate(DenseOutline(b, n), origin);
  const PolygonIntegrals fine = Integrate(DenseOutline(b, 2 * n), origin);
  const auto limit = [](long double c, long double f) { return (4 * f - c) / 3; };
  return {limit(coarse.a, fine.a),          limit(coarse.sx, fine.sx),
          limit(coarse.sy, fine.sy),        limit(coarse.sxx, fine.sxx),
          limit(coarse.syy, fine.syy),      limit(coarse.sxy, fine.sxy),
          limit(coarse.length, fine.length)};
}

// The fraction u of the largest rolled circle, by golden section round the
// best of a fine sampling.
long double WidestFraction(const SectionBuilder& b) {
  const int samples = 1000;
  int best = 0;
  for (int k = 1; k <= samples; ++k) {
    if (b.HalfThickness(static_cast<long double>(k) / samples) >
        b.HalfThickness(static_cast<long double>(best) / samples)) {
      best = k;
    }
  }
  long double lo = std::max(best - 1, 0) / static_cast<long double>(samples);
  long double hi = std::min(best + 1, samples) / static_cast<long double>(samples);
  const long double ratio = (std::sqrt(5.0L) - 1) / 2;
  while (hi - lo > 1e-15L) {
    const long double c = hi - ratio * (hi - lo), d = lo + ratio * (hi - lo);
    if (b.HalfThickness(c) >= b.HalfThickness(d)) {
      hi = d;
    } else {
      lo = c;
    }
  }
  return (lo + hi) / 2;
}

}  // namespace

AnalyticFigures ComputeAnalyticFigures(const SectionShape& shape, int profile) {
  const SectionBuilder b(shape);
  AnalyticFigures f;
  f.profile = profile;
  f.h = shape.height;
  f.le_radius = b.HalfThickness(0);
  f.te_radius = b.HalfThickness(1);
  const long double in = b.MeanLineDirection(0), out = b.MeanLineDirection(1);
  f.inlet_angle = Degrees(in);
  f.outlet_angle = Degrees(out);
  f.camber = Degrees(in - out);
  const TRealPoint le = b.MeanLinePoint(0), te = b.MeanLinePoint(1);
  const TRealPoint lead{le.x - f.le_radius * std::cos(in), le.y - f.le_radius * std::sin(in)};
  const TRealPoint trail{te.x + f.te_radius * std::cos(out), te.y + f.te_radius * std::sin(out)};
  const long double cx = trail.x - lead.x, cy = trail.y - lead.y;
  f.chord = std::hypot(cx, cy);
  f.stagger = Degrees(std::atan2(cy, cx));

  const long double u = WidestFraction(b);
  f.max_thickness = 2 * b.HalfThickness(u);
  const TRealPoint centre = b.MeanLinePoint(u);
  f.max_thickness_position =
      ((centre.x - lead.x) * cx + (centre.y - lead.y) * cy) / (f.chord * f.chord);

  const PolygonIntegrals s = ExactIntegrals(b, le);
  f.area = s.a;
  const long double x = s.sx / s.a, y = s.sy / s.a;
  f.centroid_x = le.x + x;
  f.centroid_y = le.y + y;
  f.ixx = s.syy - s.a * y * y;
  f.iyy = s.sxx - s.a * x * x;
  f.ixy = s.sxy - s.a * x * y;
  f.principal_angle = Degrees(std::atan2(2 * f.ixy, f.iyy - f.ixx) / 2);
  f.perimeter = s.length;
  return f;
}

std::string FormatAnalyticFigures(const std::vector<AnalyticFigures>& sections) {
  // The report's columns up to the perimeter, the last one the shape defines.
  const std::vector<std::string>& columns = SectionReportColumns();
  std::string out = columns[0];
  for (std::size_t k = 1; k < columns.size() && columns[k - 1] != "perimeter_mm"; ++k) {
    out += ',' + columns[k];
  }
  out += '\n';
  for (const AnalyticFigures& f : sections) {
    out += std::to_string(f.profile);
    for (const long double v :
         {f.h, f.chord, f.stagger, f.inlet_angle, f.outlet_angle, f.camber, f.max_thickness,
          f.max_thickness_position, f.le_radius, f.te_radius, f.area, f.centroid_x, f.centroid_y,
          f.ixx, f.iyy, f.ixy, f.principal_angle, f.perimeter}) {
      char text[64];
      std::snprintf(text, sizeof text, ",%.12Lg", v);
      out += text;
    }
    out += '\n';
  }
  return out;
}

}  // namespace strevo::tools
