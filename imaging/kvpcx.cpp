#include "imaging/kvpcx.h"

#include <algorithm>
#include <cstring>

#include "imaging/kvreader.h"

using namespace kvreader;

namespace {

const char* const kAssignRefused = "Graphik kann nicht TPCX zugewiesen werden";
const char* const kNothingToSave = "Keine PCX - Datei zu schreiben";

// The picture loader knows the class from program start to end.
const TFileGraphicRegistration<TPCXImage> PCXRegistration("PCX", "PCX Image");

}  // namespace

TPCXHeader TPCXHeader::FromBytes(const Byte* b) {
  TPCXHeader h;
  h.Manufacturer = b[0];
  h.Version = b[1];
  h.Encoding = b[2];
  h.BitsPerPixel = b[3];
  h.Xmin = LittleWord(b + 4);
  h.Ymin = LittleWord(b + 6);
  h.Xmax = LittleWord(b + 8);
  h.Ymax = LittleWord(b + 10);
  h.HDpi = LittleWord(b + 12);
  h.VDpi = LittleWord(b + 14);
  std::memcpy(h.ColorMap, b + 16, 48);
  h.Reserved = b[64];
  h.NPlanes = b[65];
  h.BytesPerLine = LittleWord(b + 66);
  h.PaletteInfo = LittleWord(b + 68);
  std::memcpy(h.Filler, b + 70, 58);
  return h;
}

// --- TPCXImage ---

TPCXImage::TPCXImage() : TFileReader(kAssignRefused, kNothingToSave) {}

void TPCXImage::ReadHeader() {
  Byte bytes[TPCXHeader::kSize];
  ReadFileStart(bytes, TPCXHeader::kSize);
  FHeader = TPCXHeader::FromBytes(bytes);
}

void TPCXImage::Decode() {
  TBufferRelease release{*this};
  StartDecode(1);
  ReadHeader();
  if (FHeader.Manufacturer != 10) throw EInvalidGraphicOperation("Keine gültige PCX-Datei.");

  // A window with its right edge left of its left edge (or the bottom above the top)
  // gives an empty picture.
  const int width = std::max(0, int(FHeader.Xmax) - int(FHeader.Xmin) + 1);
  const int height = std::max(0, int(FHeader.Ymax) - int(FHeader.Ymin) + 1);
  const Byte bpp = Byte(FHeader.BitsPerPixel * FHeader.NPlanes);
  const Int64 bytesPerLine = FHeader.BytesPerLine;
  const Int64 line = bytesPerLine * FHeader.NPlanes;

  TPixelFormat format = pfDevice;
  switch (bpp) {
    case 1: format = pf1bit; break;
    case 4: format = pf4bit; break;
    case 8: format = pf8bit; break;
    case 16:
    case 24:
    case 32: format = pf24bit; break;
    default: break;
  }

  // The decoded planes need one row of data per picture row; a run can run on by at
  // most 63 bytes past the last one.
  const Int64 fileSize = FImage->FStream->Size();
  FPixelSize = (bytesPerLine + 1) * FHeader.NPlanes * (Int64(FHeader.Ymax) + 1);
  FRawSize = fileSize - TPCXHeader::kSize;
  const Int64 pixelBytes = Int64(height) * line + 64;
  const Int64 bitmapBytes = Int64(BytesPerScanline(width, BitsPerPixel(format))) * height;
  // Data that is not run-length encoded is not decoded: it fills nothing, yet the
  // picture keeps the size that its header claims within the same bound.
  // Drawing works on 32 bits per pixel.
  const Int64 drawingBytes = Int64(width) * height * 4;
  CheckBufferSizes(std::max({pixelBytes, bitmapBytes, drawingBytes}),
                   std::max(Int64(height) * line, bitmapBytes), FRawSize, 63);

  if (format != pfDevice) FBitmap->SetPixelFormat(format);
  if (bpp == 4) {
    HPALETTE palette = nullptr;
    try {
      palette = ReadPalette16();
    } catch (...) {
      throw EInvalidGraphicOperation("Fehler bei Palette.");
    }
    FBitmap->SetPalette(palette);
  } else if (bpp == 8) {
    HPALETTE palette = FHeader.PaletteInfo == 2 ? GrayPalette() : ReadPalette256();
    if (palette != nullptr) FBitmap->SetPalette(palette);
  }
  SizeBitmap(width, height);

  const Byte* file = FImage->FStream->Memory();
  FRaw.assign(std::size_t(FRawSize + 1), 0);
  if (FRawSize > 0) std::memcpy(FRaw.data(), file + TPCXHeader::kSize, std::size_t(FRawSize));
  FPixels.assign(std::size_t(pixelBytes), 0);

  if (FHeader.Encoding == 1) DecodeRLE(height, bpp);

  FProgress = Byte(FProgress + 1);
  Report(psRunning, FProgress, "Lese Bilddaten...");

  try {
    TProgressSteps progress(100.0 - FProgress, height);
    const int rowBytes = FBitmap->RowBytes();
    for (int row = 0; row < height; ++row) {
      if (progress.Advance()) ReportConverting(progress);
      const Int64 src = Int64(row) * line;
      switch (bpp) {
        case 1: {
          auto* dst = static_cast<Byte*>(FBitmap->ScanLine(row));
          const Int64 n = std::min<Int64>(bytesPerLine, rowBytes);
          for (Int64 x = 0; x < n; ++x) dst[x] = PixelAt(src + x);
          break;
        }
        case 8: {
          auto* dst = static_cast<Byte*>(FBitmap->ScanLine(row));
          const bool grey = FHeader.PaletteInfo == 2;
          for (int x = 0; x < width; ++x) {
            const Byte v = PixelAt(src + x);
            dst[x] = grey ? Byte(255 - v) : v;
          }
          break;
        }
        case 24: {
          auto* dst = static_cast<Byte*>(FBitmap->ScanLine(row));
          const Int64 planes = FHeader.NPlanes;
          const Int64 pixelEnd = Int64(width) * 3;  // the bytes of the row's pixels
          for (int x = 0; x < width; ++x) {
            const Int64 at = Int64(x) * planes;
            if (at + 2 >= pixelEnd) break;
            dst[at] = PixelAt(src + 2 * bytesPerLine + x);
            dst[at + 1] = PixelAt(src + bytesPerLine + x);
            dst[at + 2] = PixelAt(src + x);
          }
          break;
        }
        default: break;
      }
    }
  } catch (...) {
    ReleaseBuffers();
    throw EInvalidGraphicOperation("Fehler beim Bildaufbau.");
  }

  if (bpp == 4) FBitmap->Canvas()->TextOut(0, 0, "Format wird nicht unterstüzt...");

  FinishDecode();
}

// The standard PCX run-length scheme, one continuous stream over all rows and planes:
// a byte of 192 or more repeats the next byte (byte - 192) times, any other byte
// stands for itself. A run may go on into the next row.
void TPCXImage::DecodeRLE(int height, Byte bpp) {
  const Int64 line = Int64(FHeader.BytesPerLine) * FHeader.NPlanes;
  const Int64 rawSize = FRawSize;
  const Int64 pixelsSize = Int64(FPixels.size());
  const bool invert = bpp == 8;
  Int64 s = 0, d = 0;
  TProgressSteps progress(50.0 - FProgress, height);
  for (int r = 0; r < height; ++r) {
    if (progress.Advance()) ReportConverting(progress);
    // Once the source is used up the remaining rows stay 0; the rows still count for
    // the progress reports.
    const Int64 rowEnd = Int64(r + 1) * line;
    while (d < rowEnd && s < rawSize) {
      const Byte b = FRaw[std::size_t(s++)];
      int count = 1;
      Byte value = b;
      if (b >= 0xC0) {
        count = b - 0xC0;
        value = FRaw[std::size_t(s++)];  // at worst the spare byte after the data
      }
      const Byte stored = invert ? Byte(255 - value) : value;
      for (int k = 0; k < count; ++k, ++d)
        if (d < pixelsSize) FPixels[std::size_t(d)] = stored;
    }
  }
  FProgress = Byte(FProgress + progress.Rounded());
}

// The 256 colours after the marker byte 12, 769 bytes before the end of the file; the
// file's colour k becomes entry 255 - k.
HPALETTE TPCXImage::ReadPalette256() {
  const Int64 size = FImage->FStream->Size();
  if (size < 769) return nullptr;
  const Byte* p = FImage->FStream->Memory() + (size - 769);
  if (p[0] != 12) return nullptr;
  TLogPalette log;
  log.palVersion = 0x300;
  log.palNumEntries = 256;
  HPALETTE palette = CreatePalette(log);
  TPaletteEntry entries[256];
  for (int k = 0; k < 256; ++k)
    entries[255 - k] = TPaletteEntry{p[1 + 3 * k], p[2 + 3 * k], p[3 + 3 * k], 0};
  SetPaletteEntries(palette, 0, 256, entries);
  return palette;
}

// The header's 16 colours, last first.
HPALETTE TPCXImage::ReadPalette16() const {
  TLogPalette log;
  log.palVersion = 0x300;
  log.palNumEntries = 16;
  for (int i = 0; i < 16; ++i) {
    const Byte* c = FHeader.ColorMap + 3 * (15 - i);
    log.palPalEntry[i] = TPaletteEntry{c[0], c[1], c[2], 0};
  }
  return CreatePalette(log);
}
