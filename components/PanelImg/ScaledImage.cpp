#include "components/PanelImg/ScaledImage.h"

#include <array>
#include <cstdint>
#include <vector>

#include "host/codecs/BitmapGraphic.h"
#include "host/codecs/Icon.h"
#include "imaging/kvfilegraphic.h"

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;

// 0x00BBGGRR as a surface pixel 0xAARRGGBB.
std::uint32_t ColorPixel(TColor c) {
  const auto v = std::uint32_t(ColorToRGB(c));
  return kOpaque | ((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF);
}

// The source index under the centre of target index i of n, for m source indices.
int SourceIndex(int i, int n, int m) { return int((std::int64_t(2 * i + 1) * m) / (std::int64_t(2) * n)); }

// Whether the graphic draws every pixel opaque from its decoded bitmap, so that its
// rendering can be read straight from the bitmap's rows.
bool DrawsOpaquePixels(TGraphic* graphic) {
  if (dynamic_cast<TFileGraphic*>(graphic) != nullptr) return true;  // the readers draw opaque
  if (dynamic_cast<TIcon*>(graphic) != nullptr) return false;        // icons have masks
  return !graphic->Transparent();
}

}  // namespace

TBitmap* DecodedPixels(TGraphic* graphic) {
  if (graphic == nullptr || graphic->Empty()) return nullptr;
  if (auto* bitmap = dynamic_cast<TBitmap*>(graphic)) return bitmap;
  if (auto* coded = dynamic_cast<TBitmapGraphic*>(graphic)) return coded->Bitmap();
  if (auto* read = dynamic_cast<TFileGraphic*>(graphic)) return read->GetBitmap();
  return nullptr;
}

void StretchPixels(const TBitmap& source, TBitmap& target) {
  const int sw = source.Width(), sh = source.Height();
  const int tw = target.Width(), th = target.Height();
  if (sw <= 0 || sh <= 0 || tw <= 0 || th <= 0) return;
  std::vector<int> columns(static_cast<std::size_t>(tw));
  for (int x = 0; x < tw; ++x) columns[std::size_t(x)] = SourceIndex(x, tw, sw);

  const TPixelFormat format = source.PixelFormat();
  const int bits = BitsPerPixel(format);
  // Indexed rows look their colours up in a table made once.
  std::array<std::uint32_t, 256> lookup{};
  const auto& colors = source.Colors();
  for (std::size_t i = 0; i < colors.size() && i < lookup.size(); ++i)
    lookup[i] = kOpaque | (std::uint32_t(colors[i].rgbRed) << 16) | (std::uint32_t(colors[i].rgbGreen) << 8) |
                colors[i].rgbBlue;
  const bool indexed = format == pf1bit || format == pf4bit || format == pf8bit;

  for (int y = 0; y < th; ++y) {
    const int sy = SourceIndex(y, th, sh);
    const auto* in = static_cast<const Byte*>(source.ScanLine(sy));
    auto* out = static_cast<std::uint32_t*>(target.ScanLine(y));
    if (bits == 24) {
      for (int x = 0; x < tw; ++x) {
        const Byte* p = in + 3 * columns[std::size_t(x)];
        out[x] = kOpaque | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
      }
    } else if (bits == 32) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(in);
      for (int x = 0; x < tw; ++x) out[x] = row[columns[std::size_t(x)]] | kOpaque;
    } else if (indexed) {
      const int perByte = 8 / bits;
      const unsigned mask = (1u << bits) - 1;
      for (int x = 0; x < tw; ++x) {
        const int c = columns[std::size_t(x)];
        const unsigned index = (in[c / perByte] >> (8 - bits * (c % perByte + 1))) & mask;
        out[x] = lookup[index];
      }
    } else {  // 15 and 16 bits: rare enough to go pixel by pixel
      for (int x = 0; x < tw; ++x) out[x] = ColorPixel(source.PixelColor(columns[std::size_t(x)], sy));
    }
  }
}

TScaledImage::TScaledImage(TComponent* AOwner) : TImage(AOwner) {
  // Every change of the picture reaches the image through the picture's OnChange;
  // the rendering is out of date from then on.
  Picture()->OnChange = [this, imageChanged = Picture()->OnChange](TObject* Sender) {
    FRenderingCurrent = false;
    imageChanged(Sender);
  };
  FRendering.SetPixelFormat(pf32bit);
}

TColor TScaledImage::BackgroundColor() const { return Parent() != nullptr ? Parent()->Color() : clBtnFace; }

TBitmap& TScaledImage::Rendering() {
  const int w = std::max(0, Width()), h = std::max(0, Height());
  const TColor background = BackgroundColor();
  if (FRenderingCurrent && FRendering.Width() == w && FRendering.Height() == h && FRenderedOn == background &&
      FRenderedTransparent == Transparent())
    return FRendering;
  FRendering.SetSize(0, 0);  // nothing of the old rendering needs keeping
  FRendering.SetSize(w, h);
  FRenderedOn = background;
  FRenderedTransparent = Transparent();
  FRenderingCurrent = true;
  TGraphic* graphic = Picture()->Graphic();
  if (w == 0 || h == 0 || graphic == nullptr || graphic->Empty()) return FRendering;
  TBitmap* pixels = DrawsOpaquePixels(graphic) ? DecodedPixels(graphic) : nullptr;
  if (pixels != nullptr && !pixels->Empty()) {
    StretchPixels(*pixels, FRendering);
  } else {
    TCanvas* canvas = FRendering.Canvas();
    canvas->Brush()->SetColor(background);
    canvas->FillRect(TRect{0, 0, w, h});
    canvas->StretchDraw(TRect{0, 0, w, h}, graphic);
  }
  return FRendering;
}

// The panels stretch the picture over the whole control; any other placement is the
// plain image's.
void TScaledImage::Paint() {
  if (!Stretch() || Proportional() || Center()) {
    TImage::Paint();
    return;
  }
  TGraphic* graphic = Picture()->Graphic();
  if (graphic == nullptr || graphic->Empty()) return;
  Canvas()->Draw(0, 0, &Rendering());
}
