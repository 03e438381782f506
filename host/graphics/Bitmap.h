// TBitmap: a device-independent bitmap in any of the platform's pixel formats, with a
// colour table where the format is indexed, and a canvas that draws on it.
#pragma once

#include <memory>
#include <vector>

#include "host/graphics/Graphic.h"
#include "host/classes/LargeBuffer.h"

enum TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };
enum TTransparentMode { tmAuto, tmFixed };

int BitsPerPixel(TPixelFormat format);  // pfDevice is 32 bits here
// Bytes of one stored row: rows are padded to whole 32-bit words.
int BytesPerScanline(int width, int bitsPerPixel);

class TBitmapCanvas;

// The stored rows of a bitmap. Bitmaps assigned from one another share them until one
// of them writes, as the toolkit's bitmaps share their image: a copy of a large
// picture costs nothing until it is changed.
class TPixelStorage {
 public:
  const unsigned char* Read() const { return FRows ? FRows->data() : nullptr; }
  // The rows for writing: a private copy first while others share them.
  unsigned char* Write();
  void Assign(std::size_t bytes, unsigned char value);
  void Take(TPixelBuffer&& rows);
  void Clear() { FRows.reset(); }
  void Swap(TPixelStorage& other) { FRows.swap(other.FRows); }
  bool Shared() const { return FRows && FRows.use_count() > 1; }

 private:
  std::shared_ptr<TPixelBuffer> FRows;
};

class TBitmap : public TGraphic {
 public:
  TBitmap();
  TBitmap(int width, int height, TPixelFormat format = pfDevice);
  ~TBitmap() override;

  TCanvas* Canvas();
  void SetWidth(int value) override;
  void SetHeight(int value) override;
  // New area takes the canvas brush colour; kept pixels stay.
  void SetSize(int width, int height);
  // For readers that write every row themselves: kept pixels stay, the new area holds
  // whatever fresh memory held, so that a large picture's memory is first touched row by
  // row as it decodes instead of in one pass before its first row. The caller writes or
  // clears every byte of the new area before anything reads it.
  void SetSizeUncleared(int width, int height);

  TPixelFormat PixelFormat() const { return FPixelFormat; }
  // Converts the pixels into the new format (to the nearest colour of the new palette).
  void SetPixelFormat(TPixelFormat value);
  bool Monochrome() const;
  void SetMonochrome(bool value);

  // The colour table of an indexed format (2, 16 or 256 entries), empty otherwise.
  const std::vector<TRGBQuad>& Colors() const {
    Realize();
    return FColors;
  }
  void SetColors(const std::vector<TRGBQuad>& colors);
  // The palette handle belongs to the bitmap. SetPalette takes the handle over.
  void SetPalette(HPALETTE value) override;
  HPALETTE ReleasePalette();  // the caller owns the returned handle

  // A row of pixels in the bitmap's own format, top row first.
  void* ScanLine(int row);
  const void* ScanLine(int row) const;
  int RowBytes() const;

  TColor TransparentColor() const;
  void SetTransparentColor(TColor value);  // makes the mode tmFixed
  TTransparentMode TransparentMode() const { return FTransparentMode; }
  void SetTransparentMode(TTransparentMode value);

  void Assign(TPersistent* Source) override;  // deep copy, palette included
  // Takes over everything of `source` (pixels, format, colours, transparency) without
  // copying the pixels, and leaves `source` empty: how readers hand a finished picture
  // over.
  void TakeOver(TBitmap& source);
  // Whether the stored rows are still shared with a bitmap this one was assigned from
  // or to.
  bool SharesPixels() const {
    Realize();
    return FStorage.Shared();
  }
  void LoadFromStream(TStream* stream) override;  // BMP
  void SaveToStream(TStream* stream) override;    // BMP
  void LoadFromClipboardFormat(Word format, THandle data, HPALETTE palette) override;
  void SaveToClipboardFormat(Word& format, THandle& data, HPALETTE& palette) override;
  // An embedded resource of the program ("HG"); EResNotFound when there is none. The
  // size and pixel format are known at once; the pixels are decoded when they, the
  // colours or the palette are first needed (drawn, read, changed), and bitmaps assigned
  // from this one share that one decoding. So the pictures of a window's hidden parts
  // cost nothing until they show.
  void LoadFromResourceName(const String& name);

  // The toolkit frees a bitmap's system handle here; a host bitmap holds none.
  void Dormant() {}
  void FreeImage() {}

  // The colour of one pixel, whatever the format (for readers and tests).
  TColor PixelColor(int x, int y) const;
  // The colours of all pixels, row by row: PixelColor of each, read in one pass.
  std::vector<TColor> PixelColors() const;

 protected:
  void Draw(TCanvas* canvas, const TRect& rect) override;
  bool GetEmpty() const override;
  int GetWidth() const override { return FWidth; }
  int GetHeight() const override { return FHeight; }
  HPALETTE GetPalette() const override;
  void Changed(TObject* Sender) override;

 private:
  friend class TBitmapCanvas;
  struct TPendingDecode;
  // Decodes the pending resource, if any: every use of the stored rows, the colours or
  // the palette comes here first.
  void Realize() const;
  TSurface* DrawingSurface();
  void SyncStorageFromSurface() const;
  void Resize(int width, int height, bool fillWithBrush);  // else the new area is uncleared
  void ConvertFormat(TPixelFormat format);

  int FWidth = 0;
  int FHeight = 0;
  TPixelFormat FPixelFormat = pfDevice;
  TTransparentMode FTransparentMode = tmAuto;
  TColor FTransparentColor = clDefault;
  std::vector<TRGBQuad> FColors;
  mutable TPixelStorage FStorage;  // rows in the pixel format, 4-byte aligned
  // Formats other than 32 bits draw on a 32-bit copy that is written back when
  // the stored rows are next read.
  mutable std::vector<std::uint32_t> FSurfacePixels;
  mutable bool FSurfaceCurrent = false;  // the copy holds the newest pixels
  mutable bool FStorageCurrent = true;   // the stored rows hold the newest pixels
  TSurface FSurface;
  mutable HPALETTE FPalette = nullptr;
  std::unique_ptr<TBitmapCanvas> FCanvas;
  // The resource still to decode (shared with the bitmaps assigned from this one), or null.
  mutable std::shared_ptr<TPendingDecode> FPending;
};

class EResNotFound : public Exception {
 public:
  using Exception::Exception;
};
