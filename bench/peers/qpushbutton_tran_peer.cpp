// Peer of the see-through button's hover repaint: a 200 x 31 QPushButton skinned with
// a style sheet whose border-image is the same glyph frame (normal, and highlighted
// under the pointer) over a filled parent, the caption in white (yellow when hovered)
// 40 pixels in. Each iteration enters and leaves the button, repainting it at once
// each time, as the button of ours does.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPushButton>
#include <QWidget>
#include <string>

#include "host/graphics/Bitmap.h"

namespace {

std::string SourceDir() {
  const std::string file = __FILE__;
  return file.substr(0, file.rfind("/bench/"));
}

// Frame `k` of the strip (200 x 31) as a picture with its alpha.
QImage Frame(const TBitmap& strip, int k) {
  const QImage whole(static_cast<const uchar*>(strip.ScanLine(0)), strip.Width(), strip.Height(), strip.RowBytes(),
                     QImage::Format_ARGB32);
  return whole.copy(200 * k, 0, 200, strip.Height());
}

void BM_HoverRepaintQPushButton(benchmark::State& state) {
  TBitmap strip;
  strip.LoadFromFile(SourceDir() + "/app/resources/KVTRAN_GLYPH.bmp");
  const QString dir = QDir::tempPath() + "/tolvex-bench-tran";
  QDir().mkpath(dir);
  Frame(strip, 0).save(dir + "/normal.png");
  Frame(strip, 2).save(dir + "/hover.png");

  QWidget parent;
  parent.resize(300, 120);
  QPalette palette = parent.palette();
  palette.setColor(QPalette::Window, QColor(200, 180, 140));
  parent.setPalette(palette);
  parent.setAutoFillBackground(true);
  QPushButton button(QStringLiteral("als Button"), &parent);
  button.setGeometry(20, 20, 200, 31);
  button.setStyleSheet(
      QStringLiteral("QPushButton { border-image: url(%1/normal.png) 0 0 0 0 stretch stretch; border: 0;"
                     " color: white; font-family: 'Liberation Sans'; font-size: 11px; text-align: left;"
                     " padding-left: 40px; }"
                     "QPushButton:hover { border-image: url(%1/hover.png) 0 0 0 0 stretch stretch;"
                     " color: yellow; }")
          .arg(dir));
  parent.show();
  // Qt paints only a window that the window system has shown (mapped).
  QElapsedTimer wait;
  wait.start();
  while (!parent.testAttribute(Qt::WA_Mapped) && wait.elapsed() < 5000) QCoreApplication::processEvents();
  if (!parent.testAttribute(Qt::WA_Mapped)) {
    state.SkipWithError("the window was never shown");
    return;
  }
  button.repaint();

  for (auto _ : state) {
    button.setAttribute(Qt::WA_UnderMouse, true);
    button.repaint();
    button.setAttribute(Qt::WA_UnderMouse, false);
    button.repaint();
  }
  benchmark::DoNotOptimize(button.grab().toImage().pixel(16, 15));
}
BENCHMARK(BM_HoverRepaintQPushButton)->Name("Buttons/HoverRepaintKVTranButton/qpushbutton");

}  // namespace
