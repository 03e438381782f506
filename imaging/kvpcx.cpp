#include "imaging/kvpcx.h"

#include <algorithm>
#include <cstring>

#include "host/graphics/Picture.h"
#include "imaging/kvreader.h"

using namespace kvreader;

namespace {

Word LittleWord(const Byte* p) { return Word(p[0] | (p[1] << 8)); }

// Empties the work buffers whichever way decoding ends.
struct TBufferRelease {
  std::vector<Byte>& Pixels;
  std::vector<Byte>& Raw;
  ~TBufferRelease() {
    Pixels = std::vector<Byte>();
    Raw = std::vector<Byte>();
  }
};

// The picture loader knows the class from program start to end.
struct TPCXRegistration {
  TPCXRegistration() {
    TPicture::RegisterFileFormat("PCX", "PCX Image", &CreateGraphic<TPCXImage>);
  }
  ~TPCXRegistration() { TPicture::UnregisterGraphicClass(&CreateGraphic<TPCXImage>); }
} PCXRegistration;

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

void TPCXData::FreeHandle() {}

// --- TPCXImage ---

TPCXImage::TPCXImage() {
  FImage = new TPCXData;
  FImage->Reference();
}

TPCXImage::~TPCXImage() {
  FImage->Release();
  FBitmap.reset();
}

void TPCXImage::Assign(TPersistent* Source) {
  if (Source == nullptr) {
    ClearImage();
    TGraphic::Changed(this);
    return;
  }
  if (auto* source = dynamic_cast<TPCXImage*>(Source)) {
    if (source == this) return;
    source->FImage->Reference();
    FImage->Release();
    FImage = source->FImage;
    FHeader = source->FHeader;
    FBitmap.reset();
    FPalette = nullptr;
    if (source->FBitmap) {
      FBitmap = std::make_unique<TBitmap>();
      FBitmap->Assign(source->FBitmap.get());
      FPalette = FBitmap->Palette();
    }
    TGraphic::Changed(this);
    return;
  }
  if (dynamic_cast<TGraphic*>(Source) != nullptr)
    throw EInvalidGraphicOperation("Graphik kann nicht TPCX zugewiesen werden");
  TGraphic::Assign(Source);
}

void TPCXImage::Changed(TObject* Sender) {
  FBitmap.reset();
  FPalette = nullptr;
  TGraphic::Changed(Sender);
}

void TPCXImage::Draw(TCanvas* ACanvas, const TRect& Rect) {
  ACanvas->StretchDraw(Rect, GetBitmap());
}

bool TPCXImage::GetEmpty() const { return FImage->FStream == nullptr; }

int TPCXImage::GetWidth() const { return FBitmap ? FBitmap->Width() : 0; }

int TPCXImage::GetHeight() const { return FBitmap ? FBitmap->Height() : 0; }

HPALETTE TPCXImage::GetPalette() const { return FBitmap ? FBitmap->Palette() : nullptr; }

void TPCXImage::SetWidth(int value) {
  if (value == FWidth) return;
  FWidth = value;
  Changed(this);
}

void TPCXImage::SetHeight(int value) {
  if (value == FHeight) return;
  FHeight = value;
  Changed(this);
}

void TPCXImage::LoadFromStream(TStream* Stream) { ReadStream(Stream); }

void TPCXImage::ReadData(TStream* Stream) { LoadFromStream(Stream); }

void TPCXImage::SaveToStream(TStream* Stream) {
  if (FImage->FStream == nullptr)
    throw EInvalidGraphicOperation("Keine PCX - Datei zu schreiben");
  TMemoryStream* file = FImage->FStream.get();
  Stream->WriteBuffer(file->Memory(), file->Size());
}

void TPCXImage::WriteData(TStream*) {
  if (FImage->FStream != nullptr)
    throw EInvalidGraphicOperation("Das Speichern wird noch nicht unterstützt");
}

void TPCXImage::SaveToClipboardFormat(Word& Format, THandle& Data, HPALETTE& APalette) {
  GetBitmap()->SaveToClipboardFormat(Format, Data, APalette);
}

void TPCXImage::LoadFromClipboardFormat(Word, THandle, HPALETTE) {}

void TPCXImage::ReadStream(TStream* Stream) {
  ClearImage();
  const Int64 size = Stream->Size();
  if (size > kMaxBufferBytes) throw EInvalidGraphicOperation(kFileTooLarge);
  auto file = std::make_unique<TMemoryStream>();
  file->SetSize(size);
  Stream->ReadBuffer(file->Memory(), size);
  FImage->FStream = std::move(file);
  Decode();
}

void TPCXImage::ClearImage() {
  auto* empty = new TPCXData;
  empty->Reference();
  FImage->Release();
  FImage = empty;
  FBitmap.reset();
  FPalette = nullptr;
  FPixels = std::vector<Byte>();
  FRaw = std::vector<Byte>();
  FPixelSize = 0;
  FRawSize = 0;
}

void TPCXImage::NewBitmap() { FBitmap = std::make_unique<TBitmap>(); }

TBitmap* TPCXImage::GetBitmap() {
  if (FBitmap) return FBitmap.get();
  FBitmap = std::make_unique<TBitmap>();
  FBitmap->SetPixelFormat(pf24bit);
  if (FImage->FStream != nullptr) Decode();
  TGraphic::Changed(this);
  return FBitmap.get();
}

void TPCXImage::ReadHeader() {
  TMemoryStream* file = FImage->FStream.get();
  Byte bytes[TPCXHeader::kSize];
  file->SetPosition(0);
  file->ReadBuffer(bytes, TPCXHeader::kSize);
  FHeader = TPCXHeader::FromBytes(bytes);
}

void TPCXImage::Report(TProgressStage Stage, Byte PercentDone, const String& Msg) {
  Progress(this, Stage, PercentDone, false, TRect{0, 0, 0, 0}, Msg);
}

void TPCXImage::Decode() {
  TBufferRelease release{FPixels, FRaw};
  FProgress = 0;
  Report(psStarting, 0, "Lese Daten...");
  NewBitmap();
  FProgress = 1;
  Report(psRunning, 1, "Lese Header...");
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
  FBitmap->SetSize(width, height);
  // A new bitmap starts with all bits 0.
  if (FBitmap->RowBytes() > 0)
    for (int y = 0; y < height; ++y)
      std::memset(FBitmap->ScanLine(y), 0, std::size_t(FBitmap->RowBytes()));
  FPalette = FBitmap->Palette();
  SetPaletteModified(true);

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
      if (progress.Advance())
        Report(psRunning, Byte(FProgress + progress.Rounded()), "Konvertiere...");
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
    FRaw = std::vector<Byte>();
    FPixels = std::vector<Byte>();
    throw EInvalidGraphicOperation("Fehler beim Bildaufbau.");
  }
  FRaw = std::vector<Byte>();
  FPixels = std::vector<Byte>();

  if (bpp == 4) FBitmap->Canvas()->TextOut(0, 0, "Format wird nicht unterstüzt...");

  Report(psRunning, 100, "Fertig...");
  Report(psEnding, 0, String());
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
    if (progress.Advance())
      Report(psRunning, Byte(FProgress + progress.Rounded()), "Konvertiere...");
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

HPALETTE TPCXImage::GrayPalette() {
  TLogPalette log;
  log.palVersion = 0x300;
  log.palNumEntries = 256;
  for (int i = 0; i < 256; ++i) log.palPalEntry[i] = TPaletteEntry{Byte(i), Byte(i), Byte(i), 0};
  return CreatePalette(log);
}
