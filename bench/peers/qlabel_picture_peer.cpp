// Peer of the picture selection: Qt reads the JPEG with QImageReader and shows it
// scaled (keeping its proportions, nearest neighbour like the panels) in two QLabels
// of the panels' picture sizes, repainted synchronously.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <algorithm>

#include "PictureLoadWork.h"

namespace {

void ShowScaled(QLabel* label, const QImage& image) {
  label->setPixmap(QPixmap::fromImage(
      image.scaled(label->size(), Qt::KeepAspectRatio, Qt::FastTransformation)));
  label->repaint();
}

void BM_QLabelSelectLargePicture(benchmark::State& state) {
  const QString path = QString::fromStdString(LargeJpegFile());
  QWidget window;
  window.resize(432, 420);
  auto* upper = new QLabel(&window);
  upper->setGeometry(7, 7, kUpperWidth, kUpperHeight);
  auto* lower = new QLabel(&window);
  lower->setGeometry(7, 107, kLowerWidth, kLowerHeight);
  window.show();
  double growth = 0;
  for (auto _ : state) {
    state.PauseTiming();
    upper->clear();
    lower->clear();
    ResetPeakResident();
    const long long before = ResidentBytes();
    state.ResumeTiming();
    {
      QImageReader reader(path);
      const QImage image = reader.read();
      ShowScaled(lower, image);
      ShowScaled(upper, image);
    }
    state.PauseTiming();
    growth = std::max(growth, double(PeakResidentBytes() - before) / (1 << 20));
    state.ResumeTiming();
  }
  state.counters["PeakGrowthMB"] = growth;
}
BENCHMARK(BM_QLabelSelectLargePicture)
    ->Name("Pictures/SelectLargeJpeg/qlabel")
    ->Unit(benchmark::kMillisecond);

}  // namespace
