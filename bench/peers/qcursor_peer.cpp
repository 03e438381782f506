// Peer of building the cursor set: five QCursors from 32 x 32 pictures, four of them
// the arrow with an overlay in the bottom-right corner drawn with QPainter, the fifth
// the "no" picture, each with its hot spot. The pictures (the host's arrow and "no"
// cursors, the committed overlays with their see-through colour as alpha) are prepared
// once; each iteration composes and makes the five cursors.
#include <benchmark/benchmark.h>

#include <QCursor>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <array>
#include <memory>

#include "CursorWork.h"
#include "host/controls/Cursors.h"

namespace {

// A picture with alpha from a colour bitmap, leaving out `see(x, y)` pixels.
template <class F>
QImage Picture(TBitmap& color, F see) {
  QImage image(color.Width(), color.Height(), QImage::Format_ARGB32);
  for (int y = 0; y < color.Height(); ++y)
    for (int x = 0; x < color.Width(); ++x) {
      const TColor c = color.PixelColor(x, y);
      image.setPixel(x, y, see(x, y) ? 0u : qRgb(GetRValue(std::uint32_t(c)), GetGValue(std::uint32_t(c)),
                                                   GetBValue(std::uint32_t(c))));
    }
  return image;
}

QImage CursorPicture(int id, QPoint& hot) {
  TIconInfo info;
  GetIconInfo(LoadCursor(0, id), info);
  std::unique_ptr<TBitmap> color(info.hbmColor), mask(info.hbmMask);
  hot = QPoint(int(info.xHotspot), int(info.yHotspot));
  return Picture(*color, [&](int x, int y) { return mask->PixelColor(x, y) != clBlack; });
}

void BM_BuildQCursors(benchmark::State& state) {
  QPoint arrowHot, noHot;
  const QImage arrow = CursorPicture(IDC_ARROW, arrowHot);
  const QImage no = CursorPicture(IDC_NO, noHot);
  std::array<QImage, 4> overlays;
  for (std::size_t n = 0; n < overlays.size(); ++n) {
    TBitmap overlay;
    overlay.LoadFromFile(CursorWork::OverlayFile(CursorWork::kOverlays[n]));
    const TColor key = overlay.PixelColor(0, overlay.Height() - 1);
    overlays[n] = Picture(overlay, [&](int x, int y) { return overlay.PixelColor(x, y) == key; });
  }
  for (auto _ : state) {
    std::array<QCursor, 5> cursors;
    for (std::size_t n = 0; n < overlays.size(); ++n) {
      QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::transparent);
      QPainter painter(&image);
      painter.drawImage(QPoint(1, 1) - arrowHot, arrow);
      painter.drawImage(32 - overlays[n].width(), 32 - overlays[n].height(), overlays[n]);
      painter.end();
      cursors[n] = QCursor(QPixmap::fromImage(image), 1, 1);
    }
    cursors[4] = QCursor(QPixmap::fromImage(no), noHot.x(), noHot.y());
    benchmark::DoNotOptimize(cursors);
  }
}
BENCHMARK(BM_BuildQCursors)->Name("Cursors/BuildFiveCursors/qcursor")->Unit(benchmark::kMicrosecond);

}  // namespace
