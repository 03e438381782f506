// Peer: the canvas benchmarks' work done by Qt's QPainter on a QImage, antialiasing off.
// Fills, lines and stretching keep one painter open (QPainter's best case); the text
// block begins and ends a painter per paint, as our canvas does per call.
#include <benchmark/benchmark.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <cstring>
#include <vector>

#include "CanvasWork.h"

namespace {

void BM_QFillRect(benchmark::State& state) {
  QImage image(kSurfaceWidth, kSurfaceHeight, QImage::Format_RGB32);
  QPainter p(&image);
  int i = 0;
  // The colour alternates, blue first as i starts at 0, then red, so each fill changes the pixels
  // that the one before it left.
  for (auto _ : state) p.fillRect(QRect(10, 10, 400, 300), (i++ & 1) ? Qt::red : Qt::blue);
  // The painter must be finished before the image is read. Pixel (20, 20) lies inside the filled
  // rectangle, so reading it keeps the result in use.
  p.end();
  benchmark::DoNotOptimize(image.pixel(20, 20));
}
BENCHMARK(BM_QFillRect)->Name("Canvas/FillRect/qpainter");

void BM_QLines(benchmark::State& state) {
  QImage image(kSurfaceWidth, kSurfaceHeight, QImage::Format_RGB32);
  QPainter p(&image);
  // Width 0 is Qt's cosmetic pen, one pixel wide whatever the painter's transformation.
  p.setPen(QPen(Qt::black, 0));
  const auto lines = BenchLines();
  for (auto _ : state)
    for (const auto& l : lines) p.drawLine(l.X0, l.Y0, l.X1, l.Y1);
  p.end();
  benchmark::DoNotOptimize(image.pixel(20, 20));
}
BENCHMARK(BM_QLines)->Name("Canvas/Lines1000/qpainter");

// The shapes of our shape benchmarks: outline and fill, antialiasing off, one painter.
template <class Draw>
void QShapeBench(benchmark::State& state, int penWidth, QPainter::CompositionMode mode, Draw draw) {
  QImage image(kSurfaceWidth, kSurfaceHeight, QImage::Format_RGB32);
  QPainter p(&image);
  p.setPen(QPen(QColor(0, 0, 128), penWidth));
  p.setBrush(Qt::yellow);
  // Set before the loop, the mode applies to the fill as well as the outline of each shape.
  p.setCompositionMode(mode);
  const auto boxes = BenchBoxes();
  // QPainter's one-pixel outline reaches one pixel beyond the QRect's width and height, so one is
  // taken off each. A box with X0 = 10 and X1 = 50 gives width 39, and its outline covers columns
  // 10 to 49.
  for (auto _ : state)
    for (const auto& r : boxes) draw(p, QRect(r.X0, r.Y0, r.X1 - r.X0 - 1, r.Y1 - r.Y0 - 1));
  p.end();
  benchmark::DoNotOptimize(image.pixel(20, 20));
}

void BM_QEllipses(benchmark::State& state) {
  QShapeBench(state, 0, QPainter::CompositionMode_SourceOver,
              [](QPainter& p, const QRect& r) { p.drawEllipse(r); });
}
BENCHMARK(BM_QEllipses)->Name("Canvas/Ellipses200/qpainter");

// The radii 8 and 6 are in pixels, not percentages, so the corners keep their shape whatever the
// size of the box.
void BM_QRoundRects(benchmark::State& state) {
  QShapeBench(state, 0, QPainter::CompositionMode_SourceOver,
              [](QPainter& p, const QRect& r) { p.drawRoundedRect(r, 8, 6); });
}
BENCHMARK(BM_QRoundRects)->Name("Canvas/RoundRects200/qpainter");

// XOR undoes itself: yellow over black gives yellow, and the same yellow again gives black. Every
// second pass over the boxes therefore restores the colours, and the work stays the same from one
// iteration to the next.
void BM_QXorRectangles(benchmark::State& state) {
  QShapeBench(state, 0, QPainter::RasterOp_SourceXorDestination,
              [](QPainter& p, const QRect& r) { p.drawRect(r); });
}
BENCHMARK(BM_QXorRectangles)->Name("Canvas/XorRectangles200/qpainter");

// A pen of width 5 is centred on the edge, so the outline spreads about two pixels outside the box
// and covers part of the fill inside.
void BM_QWideEllipses(benchmark::State& state) {
  QShapeBench(state, 5, QPainter::CompositionMode_SourceOver,
              [](QPainter& p, const QRect& r) { p.drawEllipse(r); });
}
BENCHMARK(BM_QWideEllipses)->Name("Canvas/WideEllipses200/qpainter");

void BM_QWideLines(benchmark::State& state) {
  QImage image(kSurfaceWidth, kSurfaceHeight, QImage::Format_RGB32);
  QPainter p(&image);
  p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  const auto lines = BenchLines();
  // Takes just the first 200 lines, the count in the benchmark's name; BenchLines() must supply at
  // least that many.
  for (auto _ : state)
    for (std::size_t i = 0; i < 200; ++i) p.drawLine(lines[i].X0, lines[i].Y0, lines[i].X1, lines[i].Y1);
  p.end();
  benchmark::DoNotOptimize(image.pixel(20, 20));
}
BENCHMARK(BM_QWideLines)->Name("Canvas/WideLines200/qpainter");

void BM_QStretch(benchmark::State& state) {
  QImage source(kStretchSourceSide, kStretchSourceSide, QImage::Format_RGB32);
  source.fill(Qt::darkCyan);
  QImage image(kSurfaceWidth, kSurfaceHeight, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  for (auto _ : state) p.drawImage(QRect(0, 0, kSurfaceWidth, kSurfaceHeight), source);
  p.end();
  benchmark::DoNotOptimize(image.pixel(20, 20));
}
// The sizes in the name are plain text and must be changed together with the constants that set
// them.
BENCHMARK(BM_QStretch)->Name("Canvas/StretchDraw1000to432x350/qpainter");

void BM_QText(benchmark::State& state) {
  QImage image(kSurfaceWidth, kSurfaceHeight, QImage::Format_RGB32);
  QFont font("Liberation Sans");
  font.setPixelSize(13);
  font.setStyleStrategy(QFont::NoAntialias);
  // Reduces line ends to the single \n at which drawText breaks a line, once and outside the
  // measured loop.
  const QString text = QString::fromStdString(BenchTextBlock()).replace("\r\n", "\n");
  for (auto _ : state) {
    // A new painter starts with default settings, so font and pen are set again each time. Its
    // destructor ends the painting, which is why no end() is needed before the pixel is read.
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRect(10, 10, 410, 330), Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs, text);
  }
  benchmark::DoNotOptimize(image.pixel(20, 20));
}
BENCHMARK(BM_QText)->Name("Canvas/DrawText10Lines/qpainter");

}  // namespace
