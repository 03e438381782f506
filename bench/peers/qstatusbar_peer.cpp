// Peer of the status bar's resize: a QStatusBar holding two QLabel and a QProgressBar at
// 50, its width switching between 432 and 431, laid out and repainted each iteration.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QStatusBar>
#include <QWidget>

namespace {

void BM_QStatusBarResize(benchmark::State& state) {
  QWidget window;
  window.resize(432, 100);
  auto* bar = new QStatusBar(&window);
  bar->setGeometry(0, 78, 432, 22);
  bar->addWidget(new QLabel(QStringLiteral("Label10")));
  bar->addWidget(new QLabel(QStringLiteral("Label11")));
  auto* progress = new QProgressBar;
  progress->setValue(50);
  progress->setTextVisible(false);
  progress->setFixedWidth(150);
  bar->addWidget(progress);
  window.show();
  QApplication::processEvents();
  int width = 432;
  for (auto _ : state) {
    width = width == 432 ? 431 : 432;
    bar->resize(width, 22);
    if (bar->layout() != nullptr) bar->layout()->activate();
    bar->repaint();
    QApplication::processEvents();
  }
  benchmark::DoNotOptimize(bar->width());
}
BENCHMARK(BM_QStatusBarResize)->Name("StatusBar/Resize432to431/qstatusbar");

}  // namespace
