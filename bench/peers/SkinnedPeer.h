// What the skinned-widget peers share: the showcase's pictures as Qt images, a parent
// tiling the paper texture, and showing a window until the window system mapped it.
#pragma once

#include <benchmark/benchmark.h>

#include <QBrush>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

#include "SkinPictures.h"
#include "host/graphics/Bitmap.h"

// Frame `k` of a picture of `frames` frames side by side, its magenta key see-through.
inline QImage PeerFrame(const std::string& name, int k, int frames) {
  TBitmap bitmap;
  LoadShowcasePicture(bitmap, name);
  bitmap.SetPixelFormat(pf32bit);
  const QImage whole(static_cast<const uchar*>(bitmap.ScanLine(0)), bitmap.Width(), bitmap.Height(),
                     bitmap.RowBytes(), QImage::Format_RGB32);
  const int w = bitmap.Width() / frames;
  QImage frame = whole.copy(k * w, 0, w, bitmap.Height()).convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x)
      if ((frame.pixel(x, y) & 0xFFFFFF) == 0xFF00FF) frame.setPixel(x, y, 0);
  return frame;
}

// Fills `parent` with the paper texture, tiled.
inline void TileTexture(QWidget& parent) {
  TBitmap texture;
  LoadShowcasePicture(texture, "HG");
  texture.SetPixelFormat(pf32bit);
  const QImage image(static_cast<const uchar*>(texture.ScanLine(0)), texture.Width(), texture.Height(),
                     texture.RowBytes(), QImage::Format_RGB32);
  QPalette palette = parent.palette();
  palette.setBrush(QPalette::Window, QBrush(QPixmap::fromImage(image.copy())));
  parent.setPalette(palette);
  parent.setAutoFillBackground(true);
}

// Shows `window`; Qt paints only a window that the window system has mapped.
inline bool ShowMapped(QWidget& window, benchmark::State& state) {
  window.show();
  QElapsedTimer wait;
  wait.start();
  while (!window.testAttribute(Qt::WA_Mapped) && wait.elapsed() < 5000) QCoreApplication::processEvents();
  if (window.testAttribute(Qt::WA_Mapped)) return true;
  state.SkipWithError("the window was never shown");
  return false;
}
