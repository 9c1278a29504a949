// The drawing on a blade of 200 sections with 2000 points per side: the draw
// pass alone, the pass with the drawing on canvases that only count their
// calls (the drawing's own cost is the difference), and the QPainter canvas
// painting those calls on images of the window's size.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "analytic_profile.h"
#include "geometry/display_list.h"
#include "geometry/draw_pass.h"
#include "geometry/profile_drawing.h"
#include "ui/qpainter_canvas.h"

namespace strevo {
namespace {

struct SilentReporter : Reporter {
  void Inform(const Message&) override {}
  bool Ask(const Message&) override { return true; }
};

class CountingCanvas : public Canvas {
 public:
  explicit CountingCanvas(CanvasSize size) : size_(size) {}
  CanvasSize Size() const override { return size_; }
  void SetPenColour(Rgb) override { ++calls; }
  void SetPenStyle(PenStyle) override { ++calls; }
  void SetBrushColour(Rgb) override { ++calls; }
  void SetBrushStyle(BrushStyle) override { ++calls; }
  void MoveTo(int, int) override { ++calls; }
  void LineTo(int, int) override { ++calls; }
  void Ellipse(int, int, int, int) override { ++calls; }
  void FillRect(int, int, int, int) override { ++calls; }
  long calls = 0;

 private:
  CanvasSize size_;
};

// The views of a window of 1280 x 800 pixels with the table 400 pixels wide.
constexpr CanvasSize kMain{870, 300}, kLeading{435, 435}, kTrailing{433, 435};

// 200 sections from hub to tip, every one with 2000 points per side.
WindowState& Blade() {
  static WindowState state = [] {
    WindowState s('.');
    std::vector<testing::AnalyticShape> shapes;
    for (int k = 0; k < 200; ++k) {
      testing::AnalyticProfile p;
      const long double f = k / 199.0L;
      p.height = 500 * f;
      p.chord = 60 - 15 * f;
      p.camber_deg = 55 - 35 * f;
      p.stagger_deg = 20 + 30 * f;
      p.leading_radius = 1.2L - 0.5L * f;
      p.trailing_radius = 0.6L - 0.3L * f;
      p.thickness = 3 - 1.5L * f;
      p.points_per_side = 2000;
      shapes.push_back(testing::MakeAnalyticShape(p));
    }
    testing::FillTable(s, shapes);
    return s;
  }();
  return state;
}

void BM_DrawPassAlone(benchmark::State& bench) {
  SilentReporter reporter;
  Blade();  // built once, outside the timing
  for (auto _ : bench) {
    if (!DrawProfiles(Blade(), reporter, {})) bench.SkipWithError("the pass failed");
  }
}
BENCHMARK(BM_DrawPassAlone)->Unit(benchmark::kMillisecond);

void BM_DrawPassWithDrawing(benchmark::State& bench) {
  SilentReporter reporter;
  long calls = 0;
  for (auto _ : bench) {
    CountingCanvas main(kMain), leading(kLeading), trailing(kTrailing);
    ProfileDrawingSink drawing({main, leading, trailing}, {});
    if (!DrawProfiles(Blade(), reporter, {&drawing})) bench.SkipWithError("the pass failed");
    calls = main.calls + leading.calls + trailing.calls;
  }
  bench.counters["canvas_calls"] = static_cast<double>(calls);
}
BENCHMARK(BM_DrawPassWithDrawing)->Unit(benchmark::kMillisecond);

// The whole draw as the window's button runs it: the pass painting on QImages.
void BM_DrawPassOnQPainter(benchmark::State& bench) {
  SilentReporter reporter;
  for (auto _ : bench) {
    QImage images[] = {QImage(kMain.width, kMain.height, QImage::Format_RGB32),
                       QImage(kLeading.width, kLeading.height, QImage::Format_RGB32),
                       QImage(kTrailing.width, kTrailing.height, QImage::Format_RGB32)};
    QPainter p0(&images[0]), p1(&images[1]), p2(&images[2]);
    QPainterCanvas main(p0, kMain), leading(p1, kLeading), trailing(p2, kTrailing);
    ProfileDrawingSink drawing({main, leading, trailing}, {});
    if (!DrawProfiles(Blade(), reporter, {&drawing})) bench.SkipWithError("the pass failed");
  }
}
BENCHMARK(BM_DrawPassOnQPainter)->Unit(benchmark::kMillisecond);

// The QPainter canvas alone: the recorded calls of one draw painted again.
void BM_QPainterCanvasReplay(benchmark::State& bench) {
  SilentReporter reporter;
  RecordingCanvas main(kMain), leading(kLeading), trailing(kTrailing);
  ProfileDrawingSink drawing({main, leading, trailing}, {});
  if (!DrawProfiles(Blade(), reporter, {&drawing})) bench.SkipWithError("the pass failed");
  for (auto _ : bench) {
    for (const RecordingCanvas* view : {&main, &leading, &trailing}) {
      QImage image(view->Size().width, view->Size().height, QImage::Format_RGB32);
      QPainter painter(&image);
      QPainterCanvas canvas(painter, view->Size());
      Replay(view->Calls(), canvas);
    }
  }
}
BENCHMARK(BM_QPainterCanvasReplay)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace strevo

BENCHMARK_MAIN();
