// Opening a large blade in the window: the time to read it and show the table,
// and the heap the table takes with the grid's model on top, against the core
// alone reading the same file; then scrolling to the last row and column.
//
//   window_open_bench [BLADE_FILE]   (default: generates 200 sections x 2000 points)
#include <malloc.h>

#include <QApplication>
#include <QScrollBar>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/open_command.h"
#include "app/window_commands.h"
#include "ui/main_window.h"
#include "ui/profile_grid.h"
#include "ui/profile_table_model.h"

namespace {

using Clock = std::chrono::steady_clock;

// Says Yes and keeps quiet: a message would stop the measurement.
class QuietReporter : public strevo::Reporter {
 public:
  void Inform(const strevo::Message& message) override {
    std::fprintf(stderr, "%s\n", message.ConsoleText().c_str());
  }
  bool Ask(const strevo::Message&) override { return true; }
};

size_t HeapInUse() {
  return mallinfo2().uordblks;
}

double Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

long CountCells(const strevo::ProfileTable& table) {
  long cells = 0;
  for (int col = 0; col < table.ColumnCount(); ++col) {
    for (int row = 0; row < table.RowExtent(col); ++row) cells += !table.IsEmpty(col, row);
  }
  return cells;
}

std::string GeneratedBlade() {
  const auto path = std::filesystem::temp_directory_path() / "strevo_bench_blade_200x2000.txt";
  const std::string command = std::string(STREVO_BLADE_GENERATOR) +
                              " --sections 200 --points 2000 --spacing uniform " + path.string();
  if (std::system(command.c_str()) != 0) std::exit(1);
  return path.string();
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const std::string blade = argc > 1 ? argv[1] : GeneratedBlade();

  // A first read warms the file cache and the allocator for both measurements.
  QuietReporter reporter;
  {
    strevo::WindowState warm_up(',');
    warm_up.open_file_name = blade;
    if (!strevo::OpenProfileFile(warm_up, reporter)) return 1;
  }

  // The core alone.
  size_t heap = HeapInUse();
  auto start = Clock::now();
  {
    strevo::WindowState state(',');
    state.open_file_name = blade;
    if (!strevo::OpenProfileFile(state, reporter)) return 1;
    const double core_seconds = Seconds(start);
    const double core_bytes = static_cast<double>(HeapInUse() - heap);
    std::printf("core:   %.3f s to read, %.1f bytes per cell\n", core_seconds,
                core_bytes / static_cast<double>(CountCells(state.table)));

    // The window: start-up with the file, then the table on screen.
    heap = HeapInUse();
    start = Clock::now();
    strevo::TForm1 window(blade, ',');
    window.SetReporter(&reporter);
    window.show();
    window.FormActivate();
    QApplication::processEvents();
    const double window_seconds = Seconds(start);
    const long cells = CountCells(window.State().table);
    const double window_bytes = static_cast<double>(HeapInUse() - heap);
    std::printf("window: %.3f s to open and show, %.1f bytes per cell (%ld cells)\n",
                window_seconds, window_bytes / static_cast<double>(cells), cells);
    std::printf("ratio window / core: time %.2f, heap %.2f\n", window_seconds / core_seconds,
                window_bytes / core_bytes);

    // Scrolling to the far corner reads cells in place: the heap stays.
    heap = HeapInUse();
    start = Clock::now();
    strevo::ProfileGrid* grid = window.StringGrid1;
    grid->scrollTo(window.TableModel->index(window.TableModel->rowCount() - 1,
                                            window.TableModel->columnCount() - 1));
    QApplication::processEvents();
    const double scroll_seconds = Seconds(start);
    const long long scroll_bytes =
        static_cast<long long>(HeapInUse()) - static_cast<long long>(heap);
    std::printf("scroll to the last row and column: %.4f s, heap %+lld bytes (%.4f per cell)\n",
                scroll_seconds, scroll_bytes,
                static_cast<double>(scroll_bytes) / static_cast<double>(cells));
  }
  return 0;
}
