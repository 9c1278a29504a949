// The inscribed circles of the medial axis against brute-force searches on a
// dense polygon of the closed section.
#include "report/medial_axis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "analytic_profile.h"
#include "report_test_support.h"

namespace strevo {
namespace {

using testing::DistanceToPolyline;

// A cambered blade profile as the draw pass closes it.
ClosedSection BladeSection() {
  testing::AnalyticProfile p;
  p.camber_deg = 50;
  p.stagger_deg = 25;
  p.thickness = 2.5L;
  p.points_per_side = 80;
  WindowState state(',');
  testing::FillTable(state, {testing::MakeAnalyticShape(p)});
  const std::vector<ProfileOutline> outlines = testing::DrawnOutlines(state);
  EXPECT_EQ(outlines.size(), 1u);
  return BuildClosedSection(outlines.at(0));
}

// The polygons follow the curves to a few 1e-7 mm.
constexpr long double kPolygonTolerance = 1e-6L;

TEST(MedialAxis, CirclesTouchBothSidesAndStayInside) {
  const ClosedSection section = BladeSection();
  const auto loop = testing::DenseLoop(section, 60);
  const auto suction = testing::DenseSide(section.suction, 60);
  const auto pressure = testing::DenseSide(section.pressure, 60);
  const auto pieces = static_cast<long double>(section.suction.size());
  for (const long double s : {0.0L, 0.5L, pieces / 4, pieces / 2, pieces * 0.8L, pieces - 0.3L}) {
    const InscribedCircle c = InscribedCircleAt(section, s);
    EXPECT_NEAR(DistanceToPolyline(c.centre, loop, true), c.radius, kPolygonTolerance) << s;
    EXPECT_NEAR(DistanceToPolyline(c.centre, suction, false), c.radius, kPolygonTolerance) << s;
    EXPECT_NEAR(DistanceToPolyline(c.centre, pressure, false), c.radius, kPolygonTolerance) << s;
  }
}

// Best point of f over a..b: a scan, then golden section round the best sample.
template <typename F>
long double ScanMaximum(const F& f, long double a, long double b, int samples,
                        long double tolerance) {
  int best = 0;
  for (int k = 1; k <= samples; ++k) {
    if (f(a + (b - a) * k / samples) > f(a + (b - a) * best / samples)) best = k;
  }
  long double lo = a + (b - a) * std::max(best - 1, 0) / samples;
  long double hi = a + (b - a) * std::min(best + 1, samples) / samples;
  const long double ratio = (std::sqrt(5.0L) - 1) / 2;
  while (hi - lo > tolerance) {
    const long double c = hi - ratio * (hi - lo), d = lo + ratio * (hi - lo);
    if (f(c) >= f(d)) {
      hi = d;
    } else {
      lo = c;
    }
  }
  return (lo + hi) / 2;
}

// The largest circle against the deepest point inside the polygon: on each
// line across the section the depth has one peak; the deepest point is the
// highest of those peaks along the section.
TEST(MedialAxis, LargestCircleIsTheDeepestPointInside) {
  const ClosedSection section = BladeSection();
  const auto loop = testing::DenseLoop(section, 40, 400);
  const auto depth = [&](const TRealPoint& p) {
    return testing::InsidePolygon(p, loop) ? DistanceToPolyline(p, loop, true) : -1.0L;
  };
  const TRealPoint a = section.leading_arc.centre, b = section.trailing_arc.centre;
  const TRealPoint along{b.x - a.x, b.y - a.y}, across{a.y - b.y, b.x - a.x};
  const auto at = [&](long double u, long double v) {
    return TRealPoint{a.x + u * along.x + v * across.x, a.y + u * along.y + v * across.y};
  };
  const auto peak_across = [&](long double u) {
    return ScanMaximum([&](long double v) { return depth(at(u, v)); }, -0.5L, 0.5L, 30, 1e-8L);
  };
  const long double u =
      ScanMaximum([&](long double u) { return depth(at(u, peak_across(u))); }, 0, 1, 20, 1e-6L);
  const TRealPoint best = at(u, peak_across(u));
  const long double deepest = depth(best);

  const InscribedCircle largest = LargestInscribedCircle(section);
  EXPECT_NEAR(largest.radius, deepest, 2e-6L);
  // Along the mean line the depth is flat at its top: there the polygon's
  // error moves the deepest point much more than it changes the depth.
  EXPECT_NEAR(largest.centre.x, best.x, 2e-2L);
  EXPECT_NEAR(largest.centre.y, best.y, 2e-2L);
}

}  // namespace
}  // namespace strevo
