#include "imaging/kvtarga.h"

#include <algorithm>
#include <cstring>

#include "imaging/kvreader.h"

using namespace kvreader;

namespace {

const char* const kAssignRefused = "Graphik kann nicht TTarga zugewiesen werden";
const char* const kNothingToSave = "Keine Targadatei zu schreiben";

// The picture loader knows the class from program start to end.
const TPictureFormatRegistration<TTargaImage> TargaRegistration({"TGA"}, "TGA Image");

// A 16-bit pixel (x1-5-5-5) as red, green, blue bytes; the top bit halves the brightness.
void ExpandWord(const Byte* in, Byte* out) {
  const unsigned w = unsigned(in[0]) | (unsigned(in[1]) << 8);
  unsigned red = ((w >> 10) & 31) * 8;
  unsigned green = ((w >> 5) & 31) * 8 + 4;
  unsigned blue = (w & 31) * 8;
  if (w & 0x8000) {
    red >>= 1;
    green >>= 1;
    blue >>= 1;
  }
  out[0] = Byte(red);
  out[1] = Byte(green);
  out[2] = Byte(blue);
}

bool Accepted(Byte imageType) {
  return imageType == 1 || imageType == 2 || imageType == 3 || imageType == 10;
}

}  // namespace

TTargaHeader TTargaHeader::FromBytes(const Byte* b) {
  TTargaHeader h;
  h.IDLength = b[0];
  h.ColorMapType = b[1];
  h.ImageType = b[2];
  h.ColorMapStart = LittleWord(b + 3);
  h.ColorMapLength = LittleWord(b + 5);
  h.ColorMapEntrySize = b[7];
  h.XOrigin = LittleWord(b + 8);
  h.YOrigin = LittleWord(b + 10);
  h.ImageWidth = LittleWord(b + 12);
  h.ImageHeight = LittleWord(b + 14);
  h.PixelDepth = b[16];
  h.ImageDescriptor = b[17];
  return h;
}

// --- TTargaImage ---

TTargaImage::TTargaImage() : TFileReader(kAssignRefused, kNothingToSave) {}

void TTargaImage::ReadData(TStream* Stream) {
  ReadStream(Stream);
  Report(psEnding, 0, String());
}

Int64 TTargaImage::ReadAt(Int64 position, Byte* buffer, Int64 count) {
  TMemoryStream* file = FImage->FStream.get();
  file->SetPosition(position);
  const Int64 n = file->Read(buffer, count);
  FPositionReached = position + n;
  return n;
}

void TTargaImage::ReadHeader() {
  Byte bytes[TTargaHeader::kSize];
  ReadFileStart(bytes, TTargaHeader::kSize);
  FHeader = TTargaHeader::FromBytes(bytes);
  FPositionReached = TTargaHeader::kSize;
}

// The identification field is read and not used; a file that ends inside it gives
// what it has.
void TTargaImage::ReadIdent() {
  std::vector<Byte> ident(FHeader.IDLength);
  ReadAt(TTargaHeader::kSize, ident.data(), FHeader.IDLength);
  FPositionReached = TTargaHeader::kSize + FHeader.IDLength;
}

void TTargaImage::Decode() {
  TBufferRelease release{*this};
  StartDecode(2);
  ReadHeader();
  if (!Accepted(FHeader.ImageType)) return;

  if (FHeader.IDLength != 0) {
    FProgress = Byte(FProgress + 2);
    Report(psRunning, FProgress, "Lese Identification...");
    ReadIdent();
  }

  const int width = FHeader.ImageWidth;
  const int height = FHeader.ImageHeight;
  FOrigin = Byte((FHeader.ImageDescriptor >> 4) & 3);

  TPixelFormat format = pfDevice;
  switch (FHeader.PixelDepth) {
    case 1:
      format = pf1bit;
      FPixelSize = Int64(width + 1) * height;
      break;
    case 8:
      format = pf8bit;
      FPixelSize = Int64(width) * height;
      break;
    case 16:
      format = pf16bit;
      FPixelSize = Int64(width + 1) * 3 * height;
      break;
    case 24:
      format = pf24bit;
      FPixelSize = Int64(width + 1) * 3 * height;
      break;
    case 32:
      format = pf32bit;
      FPixelSize = Int64(width + 1) * 4 * height;
      break;
    default:
      FPixelSize = 0;
      break;
  }

  const Int64 fileSize = FImage->FStream->Size();
  const Int64 entryBytes = (Int64(FHeader.ColorMapEntrySize) + 7) / 8;
  const Int64 pixelStart =
      TTargaHeader::kSize + FHeader.IDLength + Int64(FHeader.ColorMapLength) * entryBytes;
  const Int64 dataBytes = fileSize - pixelStart;
  // The bytes that the picture needs: a decoded row is at most four bytes per pixel.
  const Int64 bitmapBytes = Int64(BytesPerScanline(width, BitsPerPixel(format))) * height;
  const Int64 needed = std::max(bitmapBytes, std::min(FPixelSize, Int64(width) * 4 * height));
  // Drawing works on 32 bits per pixel.
  const Int64 drawingBytes = Int64(width) * height * 4;
  CheckBufferSizes(std::max({FPixelSize + 1, bitmapBytes, drawingBytes}), needed, dataBytes, 128);

  if (format != pfDevice) FBitmap->SetPixelFormat(format);
  if (format == pf1bit && FHeader.ImageType == 3) FBitmap->SetMonochrome(true);
  if (format == pf8bit) {
    HPALETTE palette = nullptr;
    if (FHeader.ImageType == 3)
      palette = GrayPalette();
    else if (FHeader.ColorMapLength != 0)
      palette = ReadColorMap();
    if (palette != nullptr) FBitmap->SetPalette(palette);
  }
  // Uncompressed 24- and 32-bit rows are already the bitmap's rows: they go straight
  // from the held file into the bitmap (ReadDirect), which writes every byte of
  // every row, so the bitmap is not cleared first.
  const bool direct = FHeader.ImageType == 2 && (FHeader.PixelDepth == 24 || FHeader.PixelDepth == 32);
  SizeBitmap(width, height, !direct);

  if (direct) {
    TRowsToWrite unwritten{*this, FOrigin == 0 || FOrigin == 1};
    const Byte* file = FImage->FStream->Memory();
    ReadDirect(file + std::min(pixelStart, fileSize), std::max<Int64>(0, dataBytes), unwritten);
    FinishDecode();
    return;
  }

  // The count starts where the reads so far ended, which is before the colour map
  // unless the map was read; the data itself starts after the map.
  FRawSize = std::max<Int64>(0, fileSize - FPositionReached);
  FRaw.resize(std::size_t(FRawSize + 1));
  FPixels.assign(std::size_t(FPixelSize + 1), 0);

  FProgress = Byte(FProgress + 2);
  Report(psRunning, FProgress, "Lese Bilddaten...");

  // The pixel data, and zeros past the end of the file: each byte written once.
  const Int64 n = std::clamp<Int64>(dataBytes, 0, FRawSize);
  if (n > 0) std::memcpy(FRaw.data(), FImage->FStream->Memory() + pixelStart, std::size_t(n));
  std::memset(FRaw.data() + n, 0, std::size_t(FRawSize + 1 - n));

  switch (FHeader.ImageType) {
    case 1: DecodeIndexed(); break;
    case 2: DecodeTrueColor(); break;
    case 3: DecodeGray(); break;
    case 10: DecodeRLE(); break;
    default: break;
  }

  Convert();

  FinishDecode();
}

// Inverted indices: with the reversed colour map every value v shows map entry v.
void TTargaImage::DecodeIndexed() {
  const Int64 n = std::min(FPixelSize, FRawSize);
  TProgressSteps progress(50.0 - FProgress, double(n));
  for (Int64 i = 0; i < n; ++i) {
    if (progress.Advance()) ReportConverting(progress);
    FPixels[std::size_t(i)] = Byte(255 - FRaw[std::size_t(i)]);
  }
  FProgress = Byte(FProgress + progress.Rounded());
}

void TTargaImage::DecodeGray() {
  const Int64 n = std::min(FPixelSize, FRawSize);
  TProgressSteps progress(50.0 - FProgress, double(n));
  for (Int64 i = 0; i < n; ++i) {
    FPixels[std::size_t(i)] = FRaw[std::size_t(i)];
    if ((i + 1) % 3 == 0 && progress.Advance()) ReportConverting(progress);
  }
  FProgress = Byte(FProgress + progress.Rounded());
}

void TTargaImage::DecodeTrueColor() {
  switch (FHeader.PixelDepth) {
    case 16: {
      TProgressSteps progress(50.0 - FProgress, double(FPixelSize));
      Int64 s = 0, d = 0;
      while (d + 3 <= FPixelSize && s + 1 <= FRawSize) {
        if (progress.Advance()) ReportConverting(progress);
        ExpandWord(&FRaw[std::size_t(s)], &FPixels[std::size_t(d)]);
        s += 2;
        d += 3;
      }
      FProgress = Byte(FProgress + progress.Rounded());
      break;
    }
    case 24:
    case 32: {
      const Int64 n = std::min(FRawSize, FPixelSize + 1);
      std::memcpy(FPixels.data(), FRaw.data(), std::size_t(n));
      break;
    }
    default: break;
  }
}

// Run-length packets: a packet byte with bit 7 set repeats the one pixel after it
// (byte and 0x7F) + 1 times; otherwise (byte and 0x7F) + 1 pixels follow as stored.
void TTargaImage::DecodeRLE() {
  const Byte depth = FHeader.PixelDepth;
  // Depth 1 reads whole bytes of eight pixels, as the uncompressed data holds them.
  const Int64 readSize = depth == 1 ? 1 : depth / 8;
  Int64 storeSize = 0;
  switch (depth) {
    case 1:
    case 8: storeSize = 1; break;
    case 16:
    case 24: storeSize = 3; break;
    case 32: storeSize = 4; break;
    default: break;
  }
  FError = false;
  TProgressSteps progress(50.0 - FProgress, double(depth == 32 ? FPixelSize : FRawSize));
  Int64 s = 0, d = 0;
  int run = 0, literal = 0;
  Byte pixel[4] = {0, 0, 0, 0};
  if (storeSize == 0) return;
  while (d + storeSize <= FPixelSize) {
    if (run > 0) {
      --run;  // the previous pixel once more
    } else {
      // A new read is needed; the source may be used up.
      if (s >= FRawSize) return;
      if (--literal < 0) {
        const Byte b = FRaw[std::size_t(s++)];
        if (b & 0x80) {
          run = b & 0x7F;
          literal = 0;
        } else {
          literal = b & 0x7F;
        }
      }
      if (s + readSize > FRawSize) {
        FError = true;
        return;
      }
      std::memcpy(pixel, &FRaw[std::size_t(s)], std::size_t(readSize));
      s += readSize;
    }
    Byte* out = &FPixels[std::size_t(d)];
    switch (depth) {
      case 8: out[0] = Byte(255 - pixel[0]); break;
      case 16: ExpandWord(pixel, out); break;
      default: std::memcpy(out, pixel, std::size_t(storeSize)); break;
    }
    d += storeSize;
    progress.Add();
    if (progress.Due() && FProgress + progress.Rounded() >= 50) {
      ReportConverting(progress);
      progress.Reported();
    }
  }
  FProgress = Byte(FProgress + progress.Rounded());
}

// Rows follow one another in the decoded data; origin 0 and 1 store the bottom row
// first, 2 and 3 the top row. For 1-, 8- and 24-bit pictures a right-hand origin
// stores each row from the right; 16- and 32-bit rows are taken as stored.
void TTargaImage::Convert() {
  const int width = FBitmap->Width();
  const int height = FBitmap->Height();
  const TPixelFormat format = FBitmap->PixelFormat();
  const bool bottomUp = FOrigin == 0 || FOrigin == 1;
  const bool mirrored = FOrigin == 1 || FOrigin == 3;
  Int64 rowLength = 0;
  switch (format) {
    case pf1bit: rowLength = (Int64(width) + 7) / 8; break;
    case pf8bit: rowLength = width; break;
    case pf16bit:
    case pf24bit: rowLength = Int64(width) * 3; break;
    case pf32bit: rowLength = Int64(width) * 4; break;
    default: break;
  }
  // Decoded indices of a colour-mapped 1-bit picture are inverted; its bits are shown
  // as the file holds them.
  const Byte bitFlip = FHeader.ImageType == 1 ? 0xFF : 0x00;
  const Int64 available = Int64(FPixels.size());
  TProgressSteps progress(100.0 - FProgress, height);
  for (int k = 0; k < height; ++k) {
    if (progress.Advance()) ReportConverting(progress);
    if (rowLength == 0) continue;
    const Int64 start = Int64(k) * rowLength;
    if (start + rowLength > available) continue;  // no data: the row stays 0
    const Byte* src = &FPixels[std::size_t(start)];
    auto* dst = static_cast<Byte*>(FBitmap->ScanLine(bottomUp ? height - 1 - k : k));
    switch (format) {
      case pf1bit:
        if (!mirrored) {
          for (Int64 i = 0; i < rowLength; ++i) dst[i] = Byte(src[i] ^ bitFlip);
        } else {
          std::memset(dst, 0, std::size_t(rowLength));
          for (int x = 0; x < width; ++x) {
            const int from = width - 1 - x;
            const int bit = ((src[from >> 3] ^ bitFlip) >> (7 - (from & 7))) & 1;
            dst[x >> 3] = Byte(dst[x >> 3] | (bit << (7 - (x & 7))));
          }
        }
        break;
      case pf8bit:
        if (!mirrored)
          std::memcpy(dst, src, std::size_t(rowLength));
        else
          for (int x = 0; x < width; ++x) dst[x] = src[width - 1 - x];
        break;
      case pf16bit:
        for (int x = 0; x < width; ++x) {
          const Byte r = src[3 * x], g = src[3 * x + 1], b = src[3 * x + 2];
          dst[2 * x] = Byte((b >> 3) | ((g * 8) & 0xE0));
          dst[2 * x + 1] = Byte((r & 0xF8) | (g >> 5));
        }
        break;
      case pf24bit:
        if (!mirrored)
          std::memcpy(dst, src, std::size_t(rowLength));
        else
          for (int x = 0; x < width; ++x) std::memcpy(dst + 3 * x, src + 3 * (width - 1 - x), 3);
        break;
      case pf32bit: std::memcpy(dst, src, std::size_t(rowLength)); break;
      default: break;
    }
  }
}

// Reading and Convert in one for uncompressed 24- and 32-bit data, read where the held
// file keeps it: the same reports, rows, order and mirroring, with the bytes past the
// end of the file's data taken as 0, as the decoded copy would hold them. Every byte of
// every row is written, the row padding included.
void TTargaImage::ReadDirect(const Byte* Data, Int64 DataSize, TRowsToWrite& Rows) {
  const int width = FBitmap->Width();
  const int height = FBitmap->Height();
  const int bytesPerPixel = FBitmap->PixelFormat() == pf32bit ? 4 : 3;
  const Int64 rowLength = Int64(width) * bytesPerPixel;
  const Int64 rowBytes = FBitmap->RowBytes();
  // As in Convert, a right-hand origin mirrors 24-bit rows only.
  const bool mirrored = (FOrigin == 1 || FOrigin == 3) && bytesPerPixel == 3;
  std::vector<Byte> partial;  // the row that the data ends in, filled up with 0
  FProgress = Byte(FProgress + 2);
  Report(psRunning, FProgress, "Lese Bilddaten...");
  TProgressSteps progress(100.0 - FProgress, height);
  for (int k = 0; k < height; ++k) {
    Rows.Written = k;
    if (progress.Advance()) ReportConverting(progress);
    if (rowLength == 0) continue;
    auto* dst = static_cast<Byte*>(FBitmap->ScanLine(Rows.BottomUp ? height - 1 - k : k));
    const Int64 start = Int64(k) * rowLength;
    const Int64 have = std::clamp<Int64>(DataSize - start, 0, rowLength);
    if (have == 0) {
      std::memset(dst, 0, std::size_t(rowBytes));
      continue;
    }
    const Byte* src = Data + start;
    if (have < rowLength) {
      partial.assign(std::size_t(rowLength), 0);
      std::memcpy(partial.data(), src, std::size_t(have));
      src = partial.data();
    }
    if (mirrored)
      for (int x = 0; x < width; ++x) std::memcpy(dst + 3 * x, src + 3 * (width - 1 - x), 3);
    else
      std::memcpy(dst, src, std::size_t(rowLength));
    std::memset(dst + rowLength, 0, std::size_t(rowBytes - rowLength));
  }
  Rows.Written = height;
}

// The grey ramp with the 24-bit colour map laid over it, last entry first.
HPALETTE TTargaImage::ReadColorMap() {
  HPALETTE palette = GrayPalette();
  if (FHeader.ColorMapEntrySize != 24) return palette;
  const Int64 count = FHeader.ColorMapLength;
  std::vector<Byte> map(std::size_t(count * 3), 0);
  ReadAt(TTargaHeader::kSize + FHeader.IDLength, map.data(), count * 3);
  FPositionReached = TTargaHeader::kSize + FHeader.IDLength + count * 3;
  TPaletteEntry entries[256];
  const Int64 used = std::min<Int64>(count, 256);
  for (Int64 i = 0; i < used; ++i) {
    const Byte* e = &map[std::size_t(3 * i)];
    entries[255 - i] = TPaletteEntry{e[2], e[1], e[0], 0};
  }
  for (Int64 i = 0; i < used; ++i) SetPaletteEntries(palette, UINT(255 - i), 1, &entries[255 - i]);
  return palette;
}
