// Memory and speed of the profile table: cells as a reader writes them.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "table/cell_number.h"
#include "table/profile_table.h"
#include "table/table_layout.h"

namespace {

// Fills a VIRO table of `profiles` profiles with `rows` point rows of typical cell texts.
void Fill(strevo::ProfileTable& table, int profiles, int rows) {
  strevo::SetUpViro(table, profiles);
  for (int col = 1; col <= 4 * profiles + 1; ++col) {
    for (int row = 9; row < 9 + rows; ++row) {
      table.SetCell(col, row, strevo::NumberToCell(-123.456789L + 0.001L * row * col, ','));
    }
  }
}

// Bytes of heap per cell for a table of about two million cells.
void BM_TableMemoryPerCell(benchmark::State& state) {
  const int profiles = 250, rows = 2000;  // 1001 columns x 2000 rows
  for (auto _ : state) {
    const size_t before = mallinfo2().uordblks;
    strevo::ProfileTable table;
    Fill(table, profiles, rows);
    const size_t after = mallinfo2().uordblks;
    const double cells = (4.0 * profiles + 1) * rows;
    state.counters["cells"] = cells;
    state.counters["bytes_per_cell"] = static_cast<double>(after - before) / cells;
    benchmark::DoNotOptimize(table);
  }
}
BENCHMARK(BM_TableMemoryPerCell)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CellToNumber(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(strevo::CellToNumber("-123,456789", ','));
}
BENCHMARK(BM_CellToNumber);

void BM_NumberToCell(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(strevo::NumberToCell(-123.456789L, ','));
}
BENCHMARK(BM_NumberToCell);

}  // namespace
