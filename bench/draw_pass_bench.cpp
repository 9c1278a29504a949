// The draw pass per profile at growing point counts, and the closing-point
// iteration at its limit, with a count of the allocations it makes.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "analytic_profile.h"
#include "geometry/draw_pass.h"
#include "geometry/edge_construction.h"
#include "geometry/point_removal.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

// Counts every allocation; malloc and free underneath.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
#pragma GCC diagnostic pop

namespace strevo {
namespace {

struct SilentReporter : Reporter {
  void Inform(const Message&) override {}
  bool Ask(const Message&) override { return true; }
};

// One analytic profile with n points per side, through the whole pass.
void BM_DrawPassPerProfile(benchmark::State& bench) {
  testing::AnalyticProfile p;
  p.points_per_side = static_cast<int>(bench.range(0));
  p.nose_points = 2;
  WindowState state(',');
  testing::FillTable(state, {testing::MakeAnalyticShape(p)});
  SilentReporter reporter;
  for (auto _ : bench) {
    benchmark::DoNotOptimize(DrawProfiles(state, reporter, {}));
  }
  bench.SetComplexityN(bench.range(0));
  bench.SetItemsProcessed(bench.iterations() * bench.range(0) * 2);
}
BENCHMARK(BM_DrawPassPerProfile)->Arg(50)->Arg(500)->Arg(5000)->Complexity(benchmark::oN);

// A kept point on the leading edge centre: the closing points never settle
// and the iteration runs to its limit of 10001 passes.
void BM_ClosingIterationAtItsLimit(benchmark::State& bench) {
  ProfileOutline outline = testing::OutlineOf(testing::MakeAnalyticShape({}));
  FindKeptRanges(outline, RemovalRule::Improved);
  outline.suction[static_cast<size_t>(outline.first_suction)] = outline.leading_centre;
  long allocated = 0;
  int passes = 0;
  for (auto _ : bench) {
    const long before = allocations.load(std::memory_order_relaxed);
    passes = FindClosingPoints(outline);
    allocated += allocations.load(std::memory_order_relaxed) - before;
    benchmark::DoNotOptimize(outline.le_suction);
  }
  bench.counters["passes"] = passes;
  bench.counters["allocations"] = static_cast<double>(allocated);
  bench.counters["per_pass_ns"] =
      benchmark::Counter(static_cast<double>(passes) * static_cast<double>(bench.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ClosingIterationAtItsLimit);

}  // namespace
}  // namespace strevo

BENCHMARK_MAIN();
