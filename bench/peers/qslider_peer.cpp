// Peer of the skinned track bar: a 300 x 45 QSlider, range 0 .. 10, skinned with a style
// sheet whose groove border-image is the normal frame of the same line picture and
// whose handle image is the thumb's normal frame, over a parent tiling the paper
// texture. An arrow-key step is setValue with repaint; a drag is 100 mouse moves with
// the button held, each repainted at once.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QMouseEvent>
#include <QSlider>

#include "peers/SkinnedPeer.h"

namespace {

struct TSliderScene {
  TSliderScene() {
    const QString dir = QDir::tempPath() + "/tolvex-bench-slider";
    QDir().mkpath(dir);
    PeerFrame("KVTB6_LINE", 0, 2).save(dir + "/line.png");
    PeerFrame("KVTB6_THUMB", 0, 2).save(dir + "/thumb.png");
    Parent.resize(420, 120);
    TileTexture(Parent);
    Slider.setParent(&Parent);
    Slider.setGeometry(58, 19, 300, 45);
    Slider.setRange(0, 10);
    Slider.setStyleSheet(QStringLiteral("QSlider::groove:horizontal { border-image: url(%1/line.png) 0 0 0 0 "
                                        "stretch stretch; height: 15px; margin: 0 0; }"
                                        "QSlider::handle:horizontal { image: url(%1/thumb.png); width: 10px; "
                                        "height: 15px; margin: 0; }")
                             .arg(dir));
  }
  QWidget Parent;
  QSlider Slider{Qt::Horizontal};
};

void BM_ArrowKeyStepQSlider(benchmark::State& state) {
  TSliderScene scene;
  if (!ShowMapped(scene.Parent, state)) return;
  scene.Slider.repaint();
  for (auto _ : state) {
    scene.Slider.setValue(1);
    scene.Slider.repaint();
    scene.Slider.setValue(0);
    scene.Slider.repaint();
  }
  benchmark::DoNotOptimize(scene.Slider.value());
}
BENCHMARK(BM_ArrowKeyStepQSlider)->Name("TrackBar/ArrowKeyStep/qslider");

void BM_DragMovesQSlider(benchmark::State& state) {
  TSliderScene scene;
  if (!ShowMapped(scene.Parent, state)) return;
  scene.Slider.repaint();
  auto send = [&](QEvent::Type type, int x, Qt::MouseButtons buttons) {
    const QPointF local(x, 22);
    QMouseEvent event(type, local, scene.Slider.mapToGlobal(local), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&scene.Slider, &event);
  };
  send(QEvent::MouseButtonPress, 5, Qt::LeftButton);  // on the handle at 0
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) {
      send(QEvent::MouseMove, 10 + (i * 7) % 280, Qt::LeftButton);
      scene.Slider.repaint();
    }
  }
  send(QEvent::MouseButtonRelease, 5, Qt::NoButton);
  benchmark::DoNotOptimize(scene.Slider.value());
}
BENCHMARK(BM_DragMovesQSlider)->Name("TrackBar/DragMoves100/qslider");

}  // namespace
