// Peer of the 3D label's repaint: QPainter fills a 130 x 60 image and draws the same two
// lines in the same font six times, five shadow copies one pixel apart and the text.
#include <benchmark/benchmark.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

namespace {

void BM_QPainterLabelText(benchmark::State& state) {
  QImage image(130, 60, QImage::Format_RGB32);
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(16);
  font.setBold(true);
  const QString text = QStringLiteral("mit Text\nText");
  for (auto _ : state) {
    QPainter painter(&image);
    painter.fillRect(image.rect(), QColor(255, 255, 255));
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255));
    for (int i = 1; i <= 5; ++i) painter.drawText(QRect(2 + i, 20 + i, 128, 40), Qt::AlignLeft | Qt::AlignTop, text);
    painter.setPen(QColor(255, 0, 0));
    painter.drawText(QRect(2, 20, 128, 40), Qt::AlignLeft | Qt::AlignTop, text);
  }
  benchmark::DoNotOptimize(image.pixel(10, 10));
}
BENCHMARK(BM_QPainterLabelText)->Name("Labels/RepaintLabel3D/qpainter");

}  // namespace
