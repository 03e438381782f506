// TBitmap's side of the clipboard: a bitmap travels as an image, an indexed one with its
// palette beside it, so that pasting gives back the same format and colour table.
#include <cstring>
#include <unordered_map>

#include "host/graphics/Bitmap.h"
#include "host/graphics/ClipboardPrivate.h"

namespace {

// Picks the smallest indexed format whose table holds that many colours: 2 give pf1bit, 3 to 16
// give pf4bit, more give pf8bit. The caller must keep the count at 256 or below.
TPixelFormat IndexedFormatFor(std::size_t colors) {
  return colors <= 2 ? pf1bit : colors <= 16 ? pf4bit : pf8bit;
}

}  // namespace

// An empty bitmap leaves data at 0 and palette null, a result that LoadFromClipboardFormat rejects
// with an exception.
void TBitmap::SaveToClipboardFormat(Word& format, THandle& data, HPALETTE& palette) {
  format = CF_BITMAP;
  data = 0;
  palette = nullptr;
  if (GetEmpty()) return;
  // The conversion to 32 bits runs on a copy, so this bitmap keeps its own format, which is tested
  // again below for the palette.
  TBitmap pixels;
  pixels.Assign(this);
  pixels.SetPixelFormat(pf32bit);
  platform::TImagePixels image;
  image.Width = FWidth;
  image.Height = FHeight;
  image.Pixels.resize(std::size_t(FWidth) * std::size_t(FHeight));
  for (int y = 0; y < FHeight; ++y)
    std::memcpy(image.Pixels.data() + std::size_t(y) * std::size_t(FWidth), pixels.ScanLine(y), std::size_t(FWidth) * 4);
  data = StoreClipboardImage(std::move(image));
  const bool indexed = FPixelFormat == pf1bit || FPixelFormat == pf4bit || FPixelFormat == pf8bit;
  if (indexed && GetPalette() != nullptr) palette = CopyPalette(GetPalette());
}

// Everything is built in a local bitmap and assigned at the end, so an exception on the way leaves
// this bitmap's picture as it was.
void TBitmap::LoadFromClipboardFormat(Word format, THandle data, HPALETTE palette) {
  const platform::TImagePixels* image = format == CF_BITMAP && data != 0 ? ClipboardImage(data) : nullptr;
  if (image == nullptr || image->Width <= 0 || image->Height <= 0)
    throw EInvalidGraphic("Unsupported clipboard format");
  const int width = image->Width, height = image->Height;
  // The product is taken in 64 bits because width * height * 4 can overflow an int. The pixel
  // count must match exactly, since sourceRow does no bounds checks.
  if (std::int64_t(width) * height * 4 > kMaxPictureBytes ||
      image->Pixels.size() != std::size_t(width) * std::size_t(height))
    throw EInvalidGraphic("The picture on the clipboard is too large");
  auto sourceRow = [image, width](int y) { return image->Pixels.data() + std::size_t(y) * std::size_t(width); };

  // With a palette that holds every colour of the image, the bitmap is indexed again.
  const std::vector<TPaletteEntry> entries = PaletteEntries(palette);
  std::unordered_map<std::uint32_t, Byte> indexOf;
  bool indexed = !entries.empty() && entries.size() <= 256;
  if (indexed) {
    // Running backwards lets the lowest index win among duplicate colours: if entries 0 and 5 are
    // both black, black maps to 0.
    for (std::size_t i = entries.size(); i-- > 0;)
      indexOf[0xFF000000u | (std::uint32_t(entries[i].peRed) << 16) |
              (std::uint32_t(entries[i].peGreen) << 8) | entries[i].peBlue] = Byte(i);
    for (int y = 0; y < height && indexed; ++y) {
      const auto* row = sourceRow(y);
      // A single colour missing from the palette ends both loops and sends the image down the
      // 32-bit path. Alpha is forced to 0xFF on both sides, so it never affects the match.
      for (int x = 0; x < width && indexed; ++x) indexed = indexOf.count(row[x] | 0xFF000000u) != 0;
    }
  }

  TBitmap result;
  if (indexed) {
    const TPixelFormat pixelFormat = IndexedFormatFor(entries.size());
    result.SetPixelFormat(pixelFormat);
    std::vector<TRGBQuad> colors;
    for (const TPaletteEntry& e : entries) colors.push_back({e.peBlue, e.peGreen, e.peRed, 0});
    result.SetColors(colors);
    result.SetSize(width, height);
    const int bits = BitsPerPixel(pixelFormat);
    const int perByte = 8 / bits;
    for (int y = 0; y < height; ++y) {
      const auto* in = sourceRow(y);
      auto* out = static_cast<Byte*>(result.ScanLine(y));
      // The row must start at zero because the pixels are OR-ed into it.
      std::memset(out, 0, std::size_t(result.RowBytes()));
      for (int x = 0; x < width; ++x) {
        const unsigned index = indexOf[in[x] | 0xFF000000u];
        // The leftmost pixel takes the highest bits. With 4 bits, x = 3 falls in byte 1 with shift
        // 8 - 4 * 2 = 0, the low half.
        out[x / perByte] |= Byte(index << (8 - bits * (x % perByte + 1)));
      }
    }
  } else {
    result.SetPixelFormat(pfDevice);
    result.SetSize(width, height);
    for (int y = 0; y < height; ++y) {
      const auto* in = sourceRow(y);
      auto* out = static_cast<std::uint32_t*>(result.ScanLine(y));
      for (int x = 0; x < width; ++x) out[x] = in[x] | 0xFF000000u;
    }
  }
  // The clipboard image carries no transparency, so this bitmap's current settings are passed on,
  // the colour only when it is fixed.
  result.SetTransparent(Transparent());
  if (TransparentMode() == tmFixed) result.SetTransparentColor(TransparentColor());
  Assign(&result);
}
