// The number conversions of the file readers, the table and the writers: the
// exact fast paths against the C library calls they reproduce.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "table/cell_number.h"
#include "table/exact_decimal_parse.h"
#include "table/fixed_point_text.h"

namespace {

// Texts as native files hold them: 3 decimals, magnitudes up to a few hundred.
std::vector<std::string> FileTexts() {
  std::vector<std::string> texts;
  for (int i = 0; i < 4096; ++i) {
    char text[32];
    // i * 7919 % 400000 - 200000 spreads i over -200000..199999, and dividing by 1000 gives values
    // in [-200, 200) with 3 decimals; for example, i = 1 gives 7919 - 200000 = -192081, printed as
    // "-192.081".
    std::snprintf(text, sizeof text, "%.3f", (i * 7919 % 400000 - 200000) / 1000.0);
    texts.emplace_back(text);
  }
  return texts;
}

// Coordinates as the draw pass computes them: full 64-bit significands.
std::vector<long double> Coordinates() {
  std::vector<long double> values;
  // Dividing the same spread by 997 rather than 1000 gives quotients that do not end in decimal,
  // so they fill the long double significand; for example, i = 1 gives -192081 / 997 ≈ -192.659.
  for (int i = 0; i < 4096; ++i) values.push_back((i * 7919 % 400000 - 200000) / 997.0L);
  return values;
}

void BM_ParseStrtold(benchmark::State& state) {
  const auto texts = FileTexts();
  size_t i = 0;
  for (auto _ : state) {
    // i++ % size cycles through all 4096 texts, so each iteration parses a different input.
    benchmark::DoNotOptimize(std::strtold(texts[i++ % texts.size()].c_str(), nullptr));
  }
}
BENCHMARK(BM_ParseStrtold);

void BM_ParseExact(benchmark::State& state) {
  const auto texts = FileTexts();
  size_t i = 0;
  long double value = 0;
  for (auto _ : state) {
    // The call reports success through its return value and the result through value, and both are
    // kept from being optimised away.
    benchmark::DoNotOptimize(strevo::ExactDecimalParse(texts[i++ % texts.size()], '.', value));
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_ParseExact);

void BM_CellToNumber(benchmark::State& state) {
  const auto texts = FileTexts();
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(strevo::CellToNumber(texts[i++ % texts.size()], '.'));
  }
}
BENCHMARK(BM_CellToNumber);

void BM_CellTextSnprintf(benchmark::State& state) {
  const auto values = Coordinates();
  size_t i = 0;
  char buffer[64];
  for (auto _ : state) {
    // %.15Lg gives 15 significant digits and is the C library baseline measured against
    // NumberToCell below.
    std::snprintf(buffer, sizeof buffer, "%.15Lg", values[i++ % values.size()]);
    benchmark::DoNotOptimize(buffer);
  }
}
BENCHMARK(BM_CellTextSnprintf);

void BM_NumberToCell(benchmark::State& state) {
  const auto values = Coordinates();
  size_t i = 0;
  for (auto _ : state) {
    // The comma is the decimal separator that NumberToCell writes.
    benchmark::DoNotOptimize(strevo::NumberToCell(values[i++ % values.size()], ','));
  }
}
BENCHMARK(BM_NumberToCell);

void BM_FixedSnprintf(benchmark::State& state) {
  const auto values = Coordinates();
  size_t i = 0;
  char buffer[64];
  for (auto _ : state) {
    // Width 15 with 6 decimals is the same format as the AppendFixed(…, 15, 6) call it is compared
    // with.
    std::snprintf(buffer, sizeof buffer, "%15.6Lf", values[i++ % values.size()]);
    benchmark::DoNotOptimize(buffer);
  }
}
BENCHMARK(BM_FixedSnprintf);

void BM_AppendFixed(benchmark::State& state) {
  const auto values = Coordinates();
  size_t i = 0;
  std::string out;
  for (auto _ : state) {
    // A single string is reused across iterations and cleared, so each call appends to an empty
    // string.
    out.clear();
    strevo::AppendFixed(out, values[i++ % values.size()], 15, 6);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_AppendFixed);

}  // namespace

BENCHMARK_MAIN();
