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
  for (auto _ : state) p.fillRect(QRect(10, 10, 400, 300), (i++ & 1) ? Qt::red : Qt::blue);
  p.end();
  benchmark::DoNotOptimize(image.pixel(20, 20));
}
BENCHMARK(BM_QFillRect)->Name("Canvas/FillRect/qpainter");

void BM_QLines(benchmark::State& state) {
  QImage image(kSurfaceWidth, kSurfaceHeight, QImage::Format_RGB32);
  QPainter p(&image);
  p.setPen(QPen(Qt::black, 0));
  const auto lines = BenchLines();
  for (auto _ : state)
    for (const auto& l : lines) p.drawLine(l.X0, l.Y0, l.X1, l.Y1);
  p.end();
  benchmark::DoNotOptimize(image.pixel(20, 20));
}
BENCHMARK(BM_QLines)->Name("Canvas/Lines1000/qpainter");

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
BENCHMARK(BM_QStretch)->Name("Canvas/StretchDraw1000to432x350/qpainter");

void BM_QText(benchmark::State& state) {
  QImage image(kSurfaceWidth, kSurfaceHeight, QImage::Format_RGB32);
  QFont font("Liberation Sans");
  font.setPixelSize(13);
  font.setStyleStrategy(QFont::NoAntialias);
  const QString text = QString::fromStdString(BenchTextBlock()).replace("\r\n", "\n");
  for (auto _ : state) {
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRect(10, 10, 410, 330), Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs, text);
  }
  benchmark::DoNotOptimize(image.pixel(20, 20));
}
BENCHMARK(BM_QText)->Name("Canvas/DrawText10Lines/qpainter");

}  // namespace
