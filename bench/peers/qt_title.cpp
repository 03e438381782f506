// Peer: the title panel's text, two copies (shadow, then the text) drawn by QPainter on a
// QImage of the panel's size, antialiased as the panel's text is.
#include <benchmark/benchmark.h>

#include <QFont>
#include <QImage>
#include <QPainter>

namespace {

void BM_QTitle(benchmark::State& state) {
  QImage image(432, 60, QImage::Format_RGB32);
  QFont font("Liberation Sans");
  font.setPixelSize(24);
  const QRect r(0, 0, 432, 60);
  for (auto _ : state) {
    QPainter p(&image);
    p.fillRect(r, QColor(0, 120, 215));
    p.setFont(font);
    p.setPen(QColor(128, 128, 128));
    p.drawText(r.translated(1, 1), Qt::AlignCenter, QStringLiteral("TButtonGroup"));
    p.setPen(Qt::black);
    p.drawText(r, Qt::AlignCenter, QStringLiteral("TButtonGroup"));
  }
  benchmark::DoNotOptimize(image.pixel(200, 30));
}
BENCHMARK(BM_QTitle)->Name("Showcase/TitleRepaint/qpainter");

}  // namespace
