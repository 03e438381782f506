// Peers of the progress bars: a 200 x 30 QProgressBar moved from 0 to 100 with setValue
// and repaint, plainly styled; and one with a chunk style sheet (blocks with gaps, no
// background) over a parent tiling the paper texture, as the see-through bar.
#include <benchmark/benchmark.h>

#include <QProgressBar>

#include "peers/SkinnedPeer.h"

namespace {

void Run(benchmark::State& state, QWidget& parent, QProgressBar& bar) {
  if (!ShowMapped(parent, state)) return;
  bar.repaint();
  for (auto _ : state)
    for (int position = 0; position <= 100; ++position) {
      bar.setValue(position);
      bar.repaint();
    }
  benchmark::DoNotOptimize(bar.value());
}

void BM_PositionQProgressBar(benchmark::State& state) {
  QWidget parent;
  parent.resize(260, 80);
  QProgressBar bar(&parent);
  bar.setGeometry(20, 20, 200, 30);
  bar.setRange(0, 100);
  bar.setTextVisible(false);
  Run(state, parent, bar);
}
BENCHMARK(BM_PositionQProgressBar)->Name("ProgBar/Position0To100/qprogressbar");

void BM_TransPositionQProgressBar(benchmark::State& state) {
  QWidget parent;
  parent.resize(260, 80);
  TileTexture(parent);
  QProgressBar bar(&parent);
  bar.setGeometry(20, 20, 200, 30);
  bar.setRange(0, 100);
  bar.setTextVisible(false);
  bar.setStyleSheet(QStringLiteral("QProgressBar { border: 1px solid gray; background: transparent; }"
                                   "QProgressBar::chunk { background-color: #0a246a; width: 15px; margin: 2px; }"));
  Run(state, parent, bar);
}
BENCHMARK(BM_TransPositionQProgressBar)->Name("ProgBar/TransPosition0To100/qprogressbar");

}  // namespace
