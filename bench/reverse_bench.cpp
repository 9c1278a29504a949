// Time of the reverse-engineering pass per profile against the points per
// side: every step must stay linear (the nearest-point start of each station
// and the chord-station midpoints would be quadratic as plain scans).
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "geometry/profile_outline.h"
#include "reverse/reverse_computation.h"
#include "reverse/reverse_engineering_sink.h"
#include "table/table_layout.h"

namespace {

using strevo::TRealPoint;

class CountingReporter : public strevo::Reporter {
 public:
  void Inform(const strevo::Message&) override { ++messages; }
  bool Ask(const strevo::Message&) override { return true; }
  long messages = 0;
};

// A cambered section: circular-arc mean line from (0, 0) to (60, 0), sides at
// the local half thickness, edge circles the sides run into. The thickness
// tapers gently: the honest method walks one local segment of the pressure side
// per pass, so on dense sides the circle's touch point must lie within a few
// segments of the pressure point nearest to the station.
strevo::ProfileOutline Section(int points) {
  constexpr long double kPi = std::numbers::pi_v<long double>;
  const long double camber = 1.0L, chord = 60, radius = chord / (2 * std::sin(camber / 2));
  const auto mean = [&](long double u, long double offset) {
    const long double phi = -camber / 2 + u * camber;
    const long double r = radius - offset;
    return TRealPoint{r * std::sin(phi) + chord / 2,
                      r * std::cos(phi) - radius * std::cos(camber / 2)};
  };
  const auto half = [](long double u) { return 3 - 0.1L * u; };
  strevo::ProfileOutline o;
  o.profile_number = 1;
  o.leading_centre = mean(0, 0);
  o.trailing_centre = mean(1, 0);
  o.leading_radius = half(0);
  o.trailing_radius = half(1);
  for (int j = 0; j < points; ++j) {
    // Evenly spaced, clear of the edge circles as the point removal leaves them.
    const long double u = 0.03L + 0.94L * j / (points - 1);
    o.suction.push_back(mean(u, half(u)));
    o.pressure.push_back(mean(u + 0.3L / points, -half(u)));  // stations off the pressure points
  }
  o.last_suction = o.last_pressure = points - 1;
  // Closing points 80 degrees off the mean line's direction at each edge, so
  // that the edge tangents meet (the "%" option needs them to).
  const auto closing = [&](long double u, int side, int edge) {
    const long double phi = -camber / 2 + u * camber, turn = 80 * kPi / 180;
    const TRealPoint ahead{edge * std::cos(phi), -edge * std::sin(phi)};  // out of the edge
    const TRealPoint across{-ahead.y * side * edge, ahead.x * side * edge};
    const TRealPoint c = mean(u, 0);
    const long double r = half(u);
    return TRealPoint{c.x + r * (std::cos(turn) * ahead.x + std::sin(turn) * across.x),
                      c.y + r * (std::cos(turn) * ahead.y + std::sin(turn) * across.y)};
  };
  o.le_suction = closing(0, 1, -1);
  o.le_pressure = closing(0, -1, -1);
  o.te_suction = closing(1, 1, 1);
  o.te_pressure = closing(1, -1, 1);
  o.le_suction_lead = {mean(0.001L, half(0.001L)), mean(0.0015L, half(0.0015L))};
  o.le_pressure_lead = {mean(0.001L, -half(0.001L)), mean(0.0015L, -half(0.0015L))};
  o.te_suction_lead = {mean(0.999L, half(0.999L)), mean(0.9985L, half(0.9985L))};
  o.te_pressure_lead = {mean(0.999L, -half(0.999L)), mean(0.9985L, -half(0.9985L))};
  return o;
}

void Compute(benchmark::State& state, bool spline, bool cubic, bool approximate) {
  const int points = static_cast<int>(state.range(0));
  const strevo::ProfileOutline outline = Section(points);
  strevo::ReverseOptions options;
  options.spline = spline;
  options.spline_options = {cubic, approximate, 0.5L};
  CountingReporter reporter;
  for (auto _ : state) {
    TRealPoint intersection;
    benchmark::DoNotOptimize(
        strevo::ComputeReverseParameters(outline, options, intersection, reporter));
  }
  state.SetComplexityN(points);
  state.counters["ns_per_point"] = benchmark::Counter(
      static_cast<double>(points),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["limit_messages"] =
      static_cast<double>(reporter.messages) / static_cast<double>(state.iterations());
}

void BM_HonestMeanLine(benchmark::State& state) {
  Compute(state, false, false, false);
}
void BM_SplineInterpolated(benchmark::State& state) {
  Compute(state, true, true, false);
}
void BM_SplineApproximated(benchmark::State& state) {
  Compute(state, true, true, true);
}

// The whole sink: computation, formatting and writing "sr_tmp.tmp".
void BM_ReverseEngineeringSink(benchmark::State& state) {
  const int points = static_cast<int>(state.range(0));
  const strevo::ProfileOutline outline = Section(points);
  strevo::WindowState window(',');
  window.temp_folder = std::filesystem::temp_directory_path().string() + "/";
  window.reverse_engineering.checked = true;
  window.mean_line_spline.checked = state.range(1) != 0;
  strevo::SetUpViro(window.table, 1);
  window.table.SetCell(2, strevo::kRowH, "0");
  CountingReporter reporter;
  for (auto _ : state) {
    strevo::ReverseEngineeringSink sink(window, reporter);
    sink.BeginPass(1, 1);
    sink.AddProfile(outline);
    sink.EndPass(true);
  }
  std::filesystem::remove(strevo::ReverseFilePath(window));
  state.SetComplexityN(points);
}

#define STREVO_SIZES ->Arg(500)->Arg(5000)->Arg(50000)->Complexity()->Unit(benchmark::kMillisecond)
BENCHMARK(BM_HonestMeanLine) STREVO_SIZES;
BENCHMARK(BM_SplineInterpolated) STREVO_SIZES;
BENCHMARK(BM_SplineApproximated) STREVO_SIZES;
BENCHMARK(BM_ReverseEngineeringSink)
    ->ArgsProduct({{500, 5000, 50000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
