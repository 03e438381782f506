#include "imaging/kvpcx.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "imaging/kvreader.h"

using namespace kvreader;

namespace {

const char* const kAssignRefused = "Graphik kann nicht TPCX zugewiesen werden";
const char* const kNothingToSave = "Keine PCX - Datei zu schreiben";

// The picture loader knows the class from program start to end.
const TPictureFormatRegistration<TPCXImage> PCXRegistration({"PCX"}, "PCX Image");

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
  // 24-bit rows are written whole below, their padding included, so their bitmap is
  // not cleared first; the other depths leave bytes that must stay 0.
  SizeBitmap(width, height, bpp != 24);
  TRowsToWrite unwritten{*this};

  // The data is decoded from where the held file keeps it.
  FPixels.assign(std::size_t(pixelBytes), 0);
  if (FHeader.Encoding == 1) DecodeRLE(height, bpp);

  FProgress = Byte(FProgress + 1);
  Report(psRunning, FProgress, "Lese Bilddaten...");

  try {
    TProgressSteps progress(100.0 - FProgress, height);
    const int rowBytes = FBitmap->RowBytes();
    const Int64 decoded = Int64(FPixels.size());
    for (int row = 0; row < height; ++row) {
      unwritten.Written = row;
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
          if (rowBytes == 0) break;  // an empty picture has no row memory
          auto* dst = static_cast<Byte*>(FBitmap->ScanLine(row));
          const Int64 planes = FHeader.NPlanes;
          const Int64 pixelEnd = Int64(width) * 3;  // the bytes of the row's pixels
          // Three planes (red, green, blue) whose samples all lie in the decoded data
          // are interleaved without a check for each sample. Rows near the end of a
          // short buffer, and other plane counts, go sample by sample.
          if (planes == 3 && src + 2 * bytesPerLine + width <= decoded) {
            const Byte* red = FPixels.data() + src;
            const Byte* green = red + bytesPerLine;
            const Byte* blue = green + bytesPerLine;
            for (int x = 0; x < width; ++x) {
              dst[3 * x] = blue[x];
              dst[3 * x + 1] = green[x];
              dst[3 * x + 2] = red[x];
            }
            std::memset(dst + pixelEnd, 0, std::size_t(rowBytes - pixelEnd));
            break;
          }
          std::memset(dst, 0, std::size_t(rowBytes));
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
    unwritten.Written = height;
  } catch (...) {
    ReleaseBuffers();
    throw EInvalidGraphicOperation("Fehler beim Bildaufbau.");
  }

  if (bpp == 4) FBitmap->Canvas()->TextOut(0, 0, "Format wird nicht unterstüzt...");

  FinishDecode();
}

// The standard PCX run-length scheme, one continuous stream over all rows and planes:
// a byte of 192 or more repeats the next byte (byte - 192) times, any other byte
// stands for itself. A run may go on into the next row. The data is read where the held
// file keeps it, from byte 128 on.
//
// Bounds: every step starts with d inside the rows (d < rowEnd <= height * line), and
// the decoded planes hold the rows and 64 bytes more, so a run (at most 63 bytes) always
// fits; the block stores of the SSE2 path keep further away from the end (see there).
void TPCXImage::DecodeRLE(int height, Byte bpp) {
  const Int64 line = Int64(FHeader.BytesPerLine) * FHeader.NPlanes;
  const Int64 rawSize = FRawSize;
  const Byte* raw = FImage->FStream->Memory() + TPCXHeader::kSize;
  Byte* pixels = FPixels.data();
  // 8-bit samples are stored inverted (with the palette reversed they show the same).
  const Byte flip = bpp == 8 ? 0xFF : 0x00;
#ifdef __SSE2__
  const Int64 totalEnd = Int64(height) * line;  // the end of the rows
#endif
  Int64 s = 0, d = 0;
  TProgressSteps progress(50.0 - FProgress, height);
  for (int r = 0; r < height; ++r) {
    if (progress.Advance()) ReportConverting(progress);
    // Once the source is used up the remaining rows stay 0; the rows still count for
    // the progress reports.
    const Int64 rowEnd = Int64(r + 1) * line;
    while (d < rowEnd && s < rawSize) {
#ifdef __SSE2__
      // Far from the end of the data and of the planes, 48 source bytes at a time: which
      // of them are run bytes follows from a bit mask of the bytes of 192 or more alone.
      // In each unbroken stretch of such bytes, the first is a run byte, the next its
      // value, and so on alternately (a stretch that starts after a literal or a value
      // byte starts with a run byte); the window starts at a token. Literals between the
      // runs are stored in 16-byte blocks loaded from where they start, runs in blocks of
      // their value; only the bytes that the data gives count, and the rest of a block is
      // overwritten by what follows, or cleared below when nothing follows.
      //
      // A window gives at most 24 runs of 63 and 48 literals, and its stores reach 64
      // bytes past that, so with 2048 bytes of planes left it needs no checks; nor does
      // it for the rows: the window may go on past a row's end, and the rows it filled
      // are passed over, which the byte-by-byte path would have ended at the same data.
      // Its loads reach s + 95.
      if (s + 96 <= rawSize && d + 2048 <= totalEnd) {
        const Byte* window = raw + s;
        const __m128i c0 = _mm_set1_epi8(char(0xC0));
        auto highBytes = [c0](const Byte* p) {
          const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
          return std::uint64_t(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(v, c0), v))));
        };
        const std::uint64_t high =
            highBytes(window) | highBytes(window + 16) << 16 | highBytes(window + 32) << 32;
        // Adding a stretch's first bit clears the stretch (the carry runs through it):
        // so the stretches that start at an even position are told from the others.
        constexpr std::uint64_t kEven = 0x5555555555555555u;
        const std::uint64_t starts = high & ~(high << 1);
        const std::uint64_t oddStarted = high & (high + (starts & kEven));
        const std::uint64_t evenStarted = high & ~oddStarted;
        std::uint64_t runBytes = (evenStarted & kEven) | (oddStarted & ~kEven);
        const __m128i flipAll = _mm_set1_epi8(char(flip));
        auto literals = [&](unsigned from, unsigned count) {  // count at most 48
          auto* out = reinterpret_cast<__m128i*>(pixels + d);
          const auto* in = reinterpret_cast<const __m128i*>(window + from);
          _mm_storeu_si128(out, _mm_xor_si128(_mm_loadu_si128(in), flipAll));
          if (count > 16) {
            _mm_storeu_si128(out + 1, _mm_xor_si128(_mm_loadu_si128(in + 1), flipAll));
            _mm_storeu_si128(out + 2, _mm_xor_si128(_mm_loadu_si128(in + 2), flipAll));
          }
          d += count;
        };
        unsigned pos = 0;  // where the next token starts
        while (runBytes != 0) {
          const unsigned at = unsigned(__builtin_ctzll(runBytes));
          runBytes &= runBytes - 1;
          literals(pos, at - pos);
          const int count = window[at] - 0xC0;
          const __m128i fill = _mm_set1_epi8(char(window[at + 1] ^ flip));  // at + 1 <= 48
          auto* out = reinterpret_cast<__m128i*>(pixels + d);
          _mm_storeu_si128(out, fill);
          if (count > 16) {
            _mm_storeu_si128(out + 1, fill);
            _mm_storeu_si128(out + 2, fill);
            _mm_storeu_si128(out + 3, fill);
          }
          d += count;
          pos = at + 2;
        }
        if (pos < 48) {
          literals(pos, 48 - pos);
          pos = 48;
        }
        s += pos;
        continue;
      }
#endif
      const Byte b = raw[s++];
      if (b >= 0xC0) {
        // A run whose value byte is missing (the file ends after the run byte) repeats 0.
        const Byte value = Byte((s < rawSize ? raw[s] : 0) ^ flip);
        ++s;
        std::memset(pixels + d, value, std::size_t(b - 0xC0));
        d += b - 0xC0;
      } else {
        pixels[d++] = Byte(b ^ flip);
      }
    }
  }
  // Past the last decoded byte the planes stay 0, as rows without data do: the last
  // block stores may have left up to 64 bytes there. (d is at most 62 past the rows,
  // so at least 2 of the 64 spare bytes follow it.)
  const Int64 stale = std::min<Int64>(64, Int64(FPixels.size()) - d);
  if (stale > 0) std::memset(pixels + d, 0, std::size_t(stale));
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
