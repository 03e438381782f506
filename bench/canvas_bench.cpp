// Canvas throughput of ours; the same work by QPainter on a QImage is in
// peers/qpainter_canvas.cpp and by memset in peers/memory.cpp.
#include <benchmark/benchmark.h>

#include "CanvasWork.h"
#include "RatioReporter.h"
#include "host/graphics/Bitmap.h"

namespace {

void BM_FillRect(benchmark::State& state) {
  TBitmap b(kSurfaceWidth, kSurfaceHeight, pf32bit);
  TCanvas* c = b.Canvas();
  int i = 0;
  for (auto _ : state) {
    // The colour changes with each pass, blue first, so a fill never repeats the pixels already
    // there.
    c->Brush()->SetColor((i++ & 1) ? clRed : clBlue);
    c->FillRect(Rect(10, 10, 410, 310));
  }
  // Reading a pixel inside the filled area gives the drawing a visible result that the compiler
  // has to keep.
  benchmark::DoNotOptimize(c->Pixels(20, 20));
}
BENCHMARK(BM_FillRect)->Name("Canvas/FillRect/tolvex");

void BM_FillRectLarge(benchmark::State& state) {
  TBitmap b(kLargeSide, kLargeSide, pf32bit);
  TCanvas* c = b.Canvas();
  int i = 0;
  for (auto _ : state) {
    c->Brush()->SetColor((i++ & 1) ? clRed : clBlue);
    // Covers the whole surface, 2000 x 2000 pixels or 16,000,000 bytes at 32 bits each, which is
    // why its target is set against memset.
    c->FillRect(Rect(0, 0, kLargeSide, kLargeSide));
  }
  benchmark::DoNotOptimize(c->Pixels(20, 20));
}
BENCHMARK(BM_FillRectLarge)->Name("Canvas/FillRectLarge/tolvex");

void BM_Lines(benchmark::State& state) {
  TBitmap b(kSurfaceWidth, kSurfaceHeight, pf32bit);
  TCanvas* c = b.Canvas();
  // Made before the loop, so the generator is not timed. One iteration draws the full set, and the
  // reported time is for 1000 lines.
  const auto lines = BenchLines();
  for (auto _ : state) {
    for (const auto& l : lines) {
      c->MoveTo(l.X0, l.Y0);
      c->LineTo(l.X1, l.Y1);
    }
  }
  benchmark::DoNotOptimize(c->Pixels(20, 20));
}
BENCHMARK(BM_Lines)->Name("Canvas/Lines1000/tolvex");

// Shapes outlined with a one-pixel pen and filled, in the XOR pen mode as rubber bands
// and selection marks are drawn (the brush goes through the mode too).
template <class Draw>
void ShapeBench(benchmark::State& state, int penWidth, TPenMode mode, Draw draw) {
  // Pen width and mode come from the caller: only BM_XorRectangles passes pmXor, the others draw
  // with pmCopy. An iteration draws all 200 boxes.
  TBitmap b(kSurfaceWidth, kSurfaceHeight, pf32bit);
  TCanvas* c = b.Canvas();
  c->Pen()->SetColor(clNavy);
  c->Pen()->SetWidth(penWidth);
  c->Pen()->SetMode(mode);
  c->Brush()->SetColor(clYellow);
  const auto boxes = BenchBoxes();
  for (auto _ : state)
    for (const auto& r : boxes) draw(*c, r);
  benchmark::DoNotOptimize(c->Pixels(20, 20));
}

void BM_Ellipses(benchmark::State& state) {
  ShapeBench(state, 1, pmCopy, [](TCanvas& c, const TBenchLine& r) { c.Ellipse(r.X0, r.Y0, r.X1, r.Y1); });
}
BENCHMARK(BM_Ellipses)->Name("Canvas/Ellipses200/tolvex");

void BM_RoundRects(benchmark::State& state) {
  // The boxes start at 4 pixels a side, so some are smaller than the 16 x 12 corners and exercise
  // that case too.
  ShapeBench(state, 1, pmCopy,
             [](TCanvas& c, const TBenchLine& r) { c.RoundRect(r.X0, r.Y0, r.X1, r.Y1, 16, 12); });
}
BENCHMARK(BM_RoundRects)->Name("Canvas/RoundRects200/tolvex");

void BM_XorRectangles(benchmark::State& state) {
  // XOR undoes itself, so a second pass over the same boxes brings back the earlier pixels and the
  // surface alternates between two states.
  ShapeBench(state, 1, pmXor, [](TCanvas& c, const TBenchLine& r) { c.Rectangle(r.X0, r.Y0, r.X1, r.Y1); });
}
BENCHMARK(BM_XorRectangles)->Name("Canvas/XorRectangles200/tolvex");

void BM_WideEllipses(benchmark::State& state) {
  // With a pen of 5 the smallest boxes, 4 pixels a side, are narrower than their own outline.
  ShapeBench(state, 5, pmCopy, [](TCanvas& c, const TBenchLine& r) { c.Ellipse(r.X0, r.Y0, r.X1, r.Y1); });
}
BENCHMARK(BM_WideEllipses)->Name("Canvas/WideEllipses200/tolvex");

void BM_WideLines(benchmark::State& state) {
  TBitmap b(kSurfaceWidth, kSurfaceHeight, pf32bit);
  TCanvas* c = b.Canvas();
  c->Pen()->SetWidth(3);
  const auto lines = BenchLines();
  for (auto _ : state)
    for (std::size_t i = 0; i < 200; ++i) {
      c->MoveTo(lines[i].X0, lines[i].Y0);
      c->LineTo(lines[i].X1, lines[i].Y1);
    }
  benchmark::DoNotOptimize(c->Pixels(20, 20));
}
BENCHMARK(BM_WideLines)->Name("Canvas/WideLines200/tolvex");

void BM_StretchDraw(benchmark::State& state) {
  // The source differs from the target in size and in pixel format, so a pass shrinks by about 2.3
  // across and 2.9 down and also converts 24 bits to 32.
  TBitmap source(kStretchSourceSide, kStretchSourceSide, pf24bit);
  source.Canvas()->Brush()->SetColor(clTeal);
  source.Canvas()->FillRect(Rect(0, 0, 500, 500));
  TBitmap b(kSurfaceWidth, kSurfaceHeight, pf32bit);
  for (auto _ : state) b.Canvas()->StretchDraw(Rect(0, 0, kSurfaceWidth, kSurfaceHeight), &source);
  benchmark::DoNotOptimize(b.Canvas()->Pixels(20, 20));
}
BENCHMARK(BM_StretchDraw)->Name("Canvas/StretchDraw1000to432x350/tolvex");

void BM_DrawText(benchmark::State& state) {
  TBitmap b(kSurfaceWidth, kSurfaceHeight, pf32bit);
  TCanvas* c = b.Canvas();
  c->Font()->SetName("Tahoma");
  c->Font()->SetHeight(-13);
  const String text = BenchTextBlock();
  SetBkMode(c->Handle(), TRANSPARENT);  // as components draw text; the peer fills no boxes
  for (auto _ : state) {
    // Made anew for each pass, so each starts from the same bounds.
    TRect r = Rect(10, 10, 420, 340);
    DrawText(c->Handle(), text, -1, r, DT_LEFT | DT_EXPANDTABS);
  }
  benchmark::DoNotOptimize(c->Pixels(20, 20));
}
BENCHMARK(BM_DrawText)->Name("Canvas/DrawText10Lines/tolvex");

// The constant exists to run the calls before main. The names must equal the registered ones
// without their last part, and the peer must equal that last part. 0.8 asks for at most 80 % of
// the peer's time, 1.5 allows half as much again. Cases not named here show an empty target.
const bool kTargets = [] {
  TRatioReporter::SetTarget("Canvas/FillRect", "qpainter", 0.8);
  TRatioReporter::SetTarget("Canvas/FillRectLarge", "memset", 1.5);
  TRatioReporter::SetTarget("Canvas/Lines1000", "qpainter", 0.8);
  TRatioReporter::SetTarget("Canvas/StretchDraw1000to432x350", "qpainter", 0.8);
  TRatioReporter::SetTarget("Canvas/DrawText10Lines", "qpainter", 1.0);
  return true;
}();

}  // namespace
