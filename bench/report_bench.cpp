// The section report's figures of one profile against what the export spends
// on the same profile beyond the shared draw pass (its TurboGrid block), at
// growing point counts. The whole-run comparison is scripts/bench_report.sh.

#include <benchmark/benchmark.h>

#include <string>

#include "analytic_profile.h"
#include "export/turbogrid_block.h"
#include "geometry/draw_pass.h"
#include "report/section_figures.h"

namespace strevo {
namespace {

struct SilentReporter : Reporter {
  void Inform(const Message&) override {}
  bool Ask(const Message&) override { return true; }
};

struct KeepOutline : OutlineSink {
  ProfileOutline outline;
  void BeginPass(int, int) override {}
  void AddProfile(const ProfileOutline& o) override { outline = o; }
  void EndPass(bool) override {}
};

// The outline the draw pass builds for an analytic profile of n points per side.
ProfileOutline DrawnOutline(int points) {
  testing::AnalyticProfile p;
  p.points_per_side = points;
  WindowState state(',');
  testing::FillTable(state, {testing::MakeAnalyticShape(p)});
  SilentReporter reporter;
  KeepOutline keep;
  DrawProfiles(state, reporter, {&keep});
  return keep.outline;
}

void BM_SectionFigures(benchmark::State& bench) {
  const ProfileOutline outline = DrawnOutline(static_cast<int>(bench.range(0)));
  for (auto _ : bench) benchmark::DoNotOptimize(ComputeSectionFigures(outline));
  bench.SetItemsProcessed(bench.iterations() * bench.range(0) * 2);
}
BENCHMARK(BM_SectionFigures)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_TurboGridBlock(benchmark::State& bench) {
  const ProfileOutline outline = DrawnOutline(static_cast<int>(bench.range(0)));
  for (auto _ : bench) {
    std::string out;
    AppendTurboGridBlock(out, outline);
    benchmark::DoNotOptimize(out);
  }
  bench.SetItemsProcessed(bench.iterations() * bench.range(0) * 2);
}
BENCHMARK(BM_TurboGridBlock)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_DrawPass(benchmark::State& bench) {
  testing::AnalyticProfile p;
  p.points_per_side = static_cast<int>(bench.range(0));
  WindowState state(',');
  testing::FillTable(state, {testing::MakeAnalyticShape(p)});
  SilentReporter reporter;
  for (auto _ : bench) benchmark::DoNotOptimize(DrawProfiles(state, reporter, {}));
  bench.SetItemsProcessed(bench.iterations() * bench.range(0) * 2);
}
BENCHMARK(BM_DrawPass)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace strevo

BENCHMARK_MAIN();
