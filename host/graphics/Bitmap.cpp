// TBitmap: pixels kept in their pixel format, rows top first, each padded to 32 bits.
// Bitmaps of 32 bits draw on their stored rows directly; the other formats draw on a
// 32-bit copy, which is written back (to the nearest palette colour for indexed
// formats) when the stored rows are next read.
#include "host/graphics/Bitmap.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <unordered_map>
#include <utility>

#include "host/codecs/BmpFormat.h"
#include "host/graphics/CanvasPrivate.h"
#include "host/graphics/Resources.h"

// Keeps two views of a picture in step: the packed rows in FStorage and, for formats below 32
// bits, the 32-bit copy in FSurfacePixels. Drawing gets its pixels from DrawingSurface and marks
// the rows as behind; SyncStorageFromSurface later encodes the copy back, with TRowCodec
// translating both ways. FStorageCurrent and FSurfaceCurrent record which side can be read. A
// bitmap loaded from a resource has only its size and format until Realize decodes it, so Realize
// has to run before rows or colours are used. Assigned bitmaps share rows until
// TPixelStorage::Write makes a private copy.
int BitsPerPixel(TPixelFormat format) {
  switch (format) {
    case pf1bit: return 1;
    case pf4bit: return 4;
    case pf8bit: return 8;
    case pf15bit:
    case pf16bit: return 16;
    case pf24bit: return 24;
    default: return 32;
  }
}

// Rounds the bits of a row up to whole 32-bit words: 3 pixels of 24 bits are 72 bits, (72 + 31) /
// 32 = 3 words, so 12 bytes. The product is taken in 64 bits because a wide row at 32 bits per
// pixel can exceed an int before the division.
int BytesPerScanline(int width, int bitsPerPixel) {
  return int(((std::int64_t(width) * bitsPerPixel + 31) / 32) * 4);
}

namespace {

bool IsIndexed(TPixelFormat f) { return f == pf1bit || f == pf4bit || f == pf8bit; }
bool IsDirect32(TPixelFormat f) { return BitsPerPixel(f) == 32; }
// Formats that cannot hold every colour: drawn pixels change when they are stored.
bool IsLossy(TPixelFormat f) { return IsIndexed(f) || f == pf15bit || f == pf16bit; }

TRGBQuad Quad(int r, int g, int b) { return TRGBQuad{Byte(b), Byte(g), Byte(r), 0}; }

// The palette a new bitmap of an indexed format starts with.
std::vector<TRGBQuad> DefaultColors(TPixelFormat format) {
  static const TRGBQuad vga[16] = {
      Quad(0, 0, 0),     Quad(128, 0, 0),   Quad(0, 128, 0),   Quad(128, 128, 0),
      Quad(0, 0, 128),   Quad(128, 0, 128), Quad(0, 128, 128), Quad(192, 192, 192),
      Quad(128, 128, 128), Quad(255, 0, 0), Quad(0, 255, 0),   Quad(255, 255, 0),
      Quad(0, 0, 255),   Quad(255, 0, 255), Quad(0, 255, 255), Quad(255, 255, 255)};
  switch (format) {
    case pf1bit: return {Quad(0, 0, 0), Quad(255, 255, 255)};
    case pf4bit: return {vga, vga + 16};
    // 16 + 216 + 24 colours fill the 256 entries exactly. Black and white occur in both the first
    // sixteen and the cube; an exact match found by Nearest takes the earlier index.
    case pf8bit: {
      // The sixteen standard colours, a 6 x 6 x 6 colour cube and a grey ramp.
      std::vector<TRGBQuad> colors(vga, vga + 16);
      for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
          for (int b = 0; b < 6; ++b) colors.push_back(Quad(r * 51, g * 51, b * 51));
      for (int i = 0; i < 24; ++i) {
        const int v = 8 + i * 10;
        colors.push_back(Quad(v, v, v));
      }
      return colors;
    }
    default: return {};
  }
}

inline std::uint32_t QuadToPixel(const TRGBQuad& q) {
  return kOpaque | (std::uint32_t(q.rgbRed) << 16) | (std::uint32_t(q.rgbGreen) << 8) | q.rgbBlue;
}

// Repeats the top bits in the freed low bits so that the full range is reached: 31 becomes 248 | 7
// = 255 and 16 becomes 128 | 4 = 132. Shifting the result right by 3 gives the original value
// back, so decoding and encoding again changes nothing.
inline std::uint32_t Expand5(std::uint32_t c) { return (c << 3) | (c >> 2); }
inline std::uint32_t Expand6(std::uint32_t c) { return (c << 2) | (c >> 4); }

// Reads and writes the stored rows of one pixel format as 0xAARRGGBB pixels.
class TRowCodec {
 public:
  // Table slots past the given colours stay at kOpaque, so a stored index without a colour decodes
  // as black. FColorCount keeps the real number of colours, which stops Encode from choosing or
  // keeping such a slot.
  TRowCodec(TPixelFormat format, const std::vector<TRGBQuad>& colors) : FFormat(format) {
    if (!IsIndexed(format)) return;  // direct colours need no table
    FLookup.fill(kOpaque);
    for (std::size_t i = 0; i < colors.size() && i < 256; ++i) FLookup[i] = QuadToPixel(colors[i]);
    FColorCount = int(std::min<std::size_t>(colors.size(), 256));
  }

  void Decode(const Byte* in, std::uint32_t* out, int width) const {
    switch (FFormat) {
      case pf1bit:
        // The leftmost pixel is the highest bit of its byte: pixel 10 is in byte 1, shifted right
        // by 7 - 2 = 5.
        for (int x = 0; x < width; ++x) out[x] = FLookup[(in[x >> 3] >> (7 - (x & 7))) & 1];
        break;
      case pf4bit:
        // An even pixel is the high half of its byte, an odd one the low half.
        for (int x = 0; x < width; ++x) out[x] = FLookup[(in[x >> 1] >> ((x & 1) ? 0 : 4)) & 15];
        break;
      case pf8bit:
        for (int x = 0; x < width; ++x) out[x] = FLookup[in[x]];
        break;
      case pf15bit:
        for (int x = 0; x < width; ++x) {
          // Two-byte pixels are put together low byte first, whatever the byte order of the
          // machine.
          const std::uint32_t v = in[2 * x] | (in[2 * x + 1] << 8);
          out[x] = kOpaque | (Expand5((v >> 10) & 31) << 16) | (Expand5((v >> 5) & 31) << 8) |
                   Expand5(v & 31);
        }
        break;
      case pf16bit:
        for (int x = 0; x < width; ++x) {
          const std::uint32_t v = in[2 * x] | (in[2 * x + 1] << 8);
          out[x] = kOpaque | (Expand5((v >> 11) & 31) << 16) | (Expand6((v >> 5) & 63) << 8) |
                   Expand5(v & 31);
        }
        break;
      case pf24bit:
        for (int x = 0; x < width; ++x)
          out[x] = kOpaque | (std::uint32_t(in[3 * x + 2]) << 16) |
                   (std::uint32_t(in[3 * x + 1]) << 8) | in[3 * x];
        break;
      default:
        std::memcpy(out, in, std::size_t(width) * 4);
        break;
    }
  }

  // Writes `in` into the stored row `out`. For indexed formats a pixel that still shows
  // the colour of its stored index keeps that index, so that palettes with repeated
  // colours survive drawing; other pixels take the nearest palette colour.
  void Encode(const std::uint32_t* in, Byte* out, int width) {
    switch (FFormat) {
      case pf1bit:
      case pf4bit:
      case pf8bit: {
        const int bits = BitsPerPixel(FFormat);
        const int perByte = 8 / bits;
        const unsigned mask = (1u << bits) - 1;
        for (int x = 0; x < width; ++x) {
          Byte& b = out[x / perByte];
          // Counts from the high end of the byte: with 4 bits, pixel 2 gets 8 - 4 * 1 = 4 and
          // pixel 3 gets 8 - 4 * 2 = 0. This has to match the bit order in Decode.
          const int shift = 8 - bits * (x % perByte + 1);
          const unsigned old = (b >> shift) & mask;
          const std::uint32_t p = in[x] | kOpaque;
          // The count test matters because an unused slot also looks black: without it, a black
          // pixel could keep an index that has no colour.
          const unsigned index = (int(old) < FColorCount && FLookup[old] == p) ? old : Nearest(p);
          b = Byte((b & ~(mask << shift)) | ((index & mask) << shift));
        }
        break;
      }
      case pf15bit:
        for (int x = 0; x < width; ++x) {
          const std::uint32_t p = in[x];
          // The low three bits of each channel are dropped, not rounded: red 200 is stored as 25
          // and reads back as 206.
          const unsigned v = (((p >> 19) & 31) << 10) | (((p >> 11) & 31) << 5) | ((p >> 3) & 31);
          out[2 * x] = Byte(v);
          out[2 * x + 1] = Byte(v >> 8);
        }
        break;
      case pf16bit:
        for (int x = 0; x < width; ++x) {
          const std::uint32_t p = in[x];
          const unsigned v = (((p >> 19) & 31) << 11) | (((p >> 10) & 63) << 5) | ((p >> 3) & 31);
          out[2 * x] = Byte(v);
          out[2 * x + 1] = Byte(v >> 8);
        }
        break;
      case pf24bit:
        for (int x = 0; x < width; ++x) {
          out[3 * x] = Byte(in[x]);
          out[3 * x + 1] = Byte(in[x] >> 8);
          out[3 * x + 2] = Byte(in[x] >> 16);
        }
        break;
      default:
        std::memcpy(out, in, std::size_t(width) * 4);
        break;
    }
  }

  // Finds the colour with the smallest sum of squared channel differences and remembers the answer
  // per colour, since drawn areas repeat few colours and each search may walk 256 entries. The
  // cache is valid only for this codec's table, so a changed palette needs a new codec. An empty
  // table gives index 0.
  unsigned Nearest(std::uint32_t p) {
    if (FColorCount == 0) return 0;
    const auto found = FNearest.find(p);
    if (found != FNearest.end()) return found->second;
    const int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
    unsigned best = 0;
    // Larger than any possible distance, which is at most 3 * 255 * 255 = 195075, so the first
    // entry is taken to begin with.
    int bestDistance = 1 << 30;
    for (int i = 0; i < FColorCount; ++i) {
      const std::uint32_t q = FLookup[std::size_t(i)];
      const int dr = int((q >> 16) & 255) - r, dg = int((q >> 8) & 255) - g, db = int(q & 255) - b;
      const int distance = dr * dr + dg * dg + db * db;
      // The strict comparison leaves the lowest index in place when two colours are equally near.
      if (distance < bestDistance) {
        bestDistance = distance;
        best = unsigned(i);
        if (distance == 0) break;
      }
    }
    FNearest.emplace(p, best);
    return best;
  }

 private:
  TPixelFormat FFormat;
  std::array<std::uint32_t, 256> FLookup;  // filled only for indexed formats
  int FColorCount = 0;
  std::unordered_map<std::uint32_t, unsigned> FNearest;
};

}  // namespace

// The canvas of a bitmap draws on the bitmap's surface and tells the bitmap of changes.
class TBitmapCanvas : public TCanvas {
 public:
  explicit TBitmapCanvas(TBitmap* bitmap) : FBitmap(bitmap) {}

 protected:
  TSurface* AcquireSurface() override { return FBitmap->DrawingSurface(); }
  // Realize sets FStorageCurrent to true when it decodes, so running it after the flag is cleared
  // would hide the drawing. Formats of 32 bits keep the flag, because their drawing goes into the
  // stored rows themselves.
  void Changing() override {
    FBitmap->Realize();  // before the stored rows are marked as behind the drawing
    if (!IsDirect32(FBitmap->FPixelFormat)) FBitmap->FStorageCurrent = false;
    TCanvas::Changing();
  }
  void Changed() override {
    TCanvas::Changed();
    FBitmap->Changed(FBitmap);
  }

 private:
  TBitmap* FBitmap;
};

// Copies the rows when another bitmap holds them too, so that the write stays private. Ask for the
// pointer again after the bitmap has been assigned to another one: an older pointer would write
// into rows that are now shared. Returns null when there are no rows.
unsigned char* TPixelStorage::Write() {
  if (!FRows) return nullptr;
  if (FRows.use_count() > 1) FRows = std::make_shared<TPixelBuffer>(*FRows);
  return FRows->data();
}

// Makes a new buffer instead of refilling the old one, so bitmaps that share the old rows keep
// their picture.
void TPixelStorage::Assign(std::size_t bytes, unsigned char value) {
  FRows = std::make_shared<TPixelBuffer>(bytes, value);
}

void TPixelStorage::Take(TPixelBuffer&& rows) { FRows = std::make_shared<TPixelBuffer>(std::move(rows)); }

TBitmap::TBitmap() : FCanvas(std::make_unique<TBitmapCanvas>(this)) {}

TBitmap::TBitmap(int width, int height, TPixelFormat format) : TBitmap() {
  // The format is set while the bitmap is still empty, so no pixels are converted and the rows are
  // allocated once, in their final format.
  SetPixelFormat(format);
  SetSize(width, height);
}

TBitmap::~TBitmap() {
  if (FPalette != nullptr) DeleteObject(FPalette);
}

TCanvas* TBitmap::Canvas() { return FCanvas.get(); }

// Needs no Realize: the size of a bitmap still waiting for its decoding is already known from the
// header.
bool TBitmap::GetEmpty() const { return FWidth == 0 || FHeight == 0; }

int TBitmap::RowBytes() const { return BytesPerScanline(FWidth, BitsPerPixel(FPixelFormat)); }

// Returns null for an empty bitmap. The surface is a member that each call refills, and its pixel
// pointer holds only until the rows or the copy are replaced, so fetch it again after a resize,
// conversion or assignment.
TSurface* TBitmap::DrawingSurface() {
  if (FWidth == 0 || FHeight == 0) return nullptr;
  Realize();
  if (IsDirect32(FPixelFormat)) {
    // Write separates shared rows here, before the canvas gets a pointer it can draw through.
    FSurface = {reinterpret_cast<std::uint32_t*>(FStorage.Write()), FWidth, FHeight, FWidth};
    return &FSurface;
  }
  if (FSurfaceCurrent && !FStorageCurrent && IsLossy(FPixelFormat)) {
    // What was drawn takes the colours the format can hold before anything reads or
    // draws again, as drawing on such a bitmap does on the platform.
    SyncStorageFromSurface();
    // Forces the decoding below, which brings the rounded colours into the copy. Formats of 24
    // bits skip this, as their encoding keeps all three channels unchanged.
    FSurfaceCurrent = false;
  }
  if (!FSurfaceCurrent) {
    FSurfacePixels.resize(std::size_t(FWidth) * FHeight);
    const TRowCodec codec(FPixelFormat, FColors);
    const int rowBytes = RowBytes();
    for (int y = 0; y < FHeight; ++y)
      codec.Decode(FStorage.Read() + std::size_t(y) * rowBytes,
                   FSurfacePixels.data() + std::size_t(y) * FWidth, FWidth);
    FSurfaceCurrent = true;
  }
  FSurface = {FSurfacePixels.data(), FWidth, FHeight, FWidth};
  return &FSurface;
}

// Does nothing while the rows are current; otherwise the copy must hold the newest pixels. It is
// const because reading a bitmap can trigger it, and it changes only how the picture is held.
void TBitmap::SyncStorageFromSurface() const {
  Realize();
  if (FStorageCurrent) return;
  TRowCodec codec(FPixelFormat, FColors);
  const int rowBytes = RowBytes();
  // Fetched once for all rows. A private copy made here still contains the old indices, which
  // Encode compares with.
  unsigned char* rows = FStorage.Write();
  for (int y = 0; y < FHeight; ++y)
    codec.Encode(FSurfacePixels.data() + std::size_t(y) * FWidth, rows + std::size_t(y) * rowBytes, FWidth);
  FStorageCurrent = true;
}

// Drawing is written back first, so the caller sees the newest pixels. For formats below 32 bits
// the row pointer goes stale once the canvas draws again: the next write-back encodes over the
// row, so ask for it anew after drawing.
void* TBitmap::ScanLine(int row) {
  if (row < 0 || row >= FHeight) throw EInvalidGraphicOperation("Scan line index out of range");
  SyncStorageFromSurface();
  if (!IsDirect32(FPixelFormat)) FSurfaceCurrent = false;  // the caller may write the row
  return FStorage.Write() + std::size_t(row) * RowBytes();
}

const void* TBitmap::ScanLine(int row) const {
  if (row < 0 || row >= FHeight) throw EInvalidGraphicOperation("Scan line index out of range");
  SyncStorageFromSurface();
  // Read leaves shared rows shared, unlike the writable version, which may copy the whole picture.
  return FStorage.Read() + std::size_t(row) * RowBytes();
}

// Gives -1 outside the bitmap. A drawn pixel of a lossy format is first written back, so the
// answer is the colour the format holds; a 24-bit pixel is read from the copy without encoding the
// whole picture.
TColor TBitmap::PixelColor(int x, int y) const {
  if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) return -1;
  Realize();
  if (!IsDirect32(FPixelFormat) && FSurfaceCurrent && !FStorageCurrent) {
    if (IsLossy(FPixelFormat))
      SyncStorageFromSurface();
    else
      return PixelToColor(FSurfacePixels[std::size_t(y) * FWidth + x]);
  }
  const Byte* row = FStorage.Read() + std::size_t(y) * RowBytes();
  if (IsIndexed(FPixelFormat)) {  // one index, looked up: no codec needed
    const int bits = BitsPerPixel(FPixelFormat);
    const int perByte = 8 / bits;
    const unsigned index =
        (row[x / perByte] >> (8 - bits * (x % perByte + 1))) & ((1u << bits) - 1);
    // The same answer as the codec gives for an index past the end of the colour table.
    if (index >= FColors.size()) return clBlack;
    const TRGBQuad& q = FColors[index];
    return RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
  }
  std::uint32_t pixel;
  const TRowCodec codec(FPixelFormat, FColors);
  const int bytes = BitsPerPixel(FPixelFormat) / 8;
  // The pointer is moved to the pixel and one pixel is decoded: at 16 bits, x = 5 starts at byte
  // 10. This works because the formats that reach this line use whole bytes.
  codec.Decode(row + std::size_t(x) * bytes, &pixel, 1);
  return PixelToColor(pixel);
}

std::vector<TColor> TBitmap::PixelColors() const {
  std::vector<TColor> colors(std::size_t(FWidth) * std::size_t(FHeight));
  if (colors.empty()) return colors;
  Realize();
  // As PixelColor reads: the newest pixels, through the colours the format holds.
  if (!IsDirect32(FPixelFormat) && FSurfaceCurrent && !FStorageCurrent && IsLossy(FPixelFormat))
    SyncStorageFromSurface();
  // Evaluated after the write-back above, which makes it false for lossy formats; only 24-bit
  // drawing is still read from the copy.
  const bool fromSurface = !IsDirect32(FPixelFormat) && FSurfaceCurrent && !FStorageCurrent;
  const TRowCodec codec(FPixelFormat, FColors);
  // One row long and reused for each row; it stays empty when the copy is read directly.
  std::vector<std::uint32_t> decoded(fromSurface ? 0 : std::size_t(FWidth));
  const int rowBytes = RowBytes();
  for (int y = 0; y < FHeight; ++y) {
    const std::uint32_t* row = decoded.data();
    if (fromSurface)
      row = FSurfacePixels.data() + std::size_t(y) * FWidth;
    else
      codec.Decode(FStorage.Read() + std::size_t(y) * rowBytes, decoded.data(), FWidth);
    TColor* out = colors.data() + std::size_t(y) * FWidth;
    for (int x = 0; x < FWidth; ++x) out[x] = PixelToColor(row[x]);
  }
  return colors;
}

// Builds the new rows completely before replacing the old ones, so a refused size or a failed
// allocation leaves the bitmap at its old size. It does not call Changed; the callers do.
void TBitmap::Resize(int width, int height, bool fillWithBrush) {
  if (width < 0 || height < 0) throw EInvalidGraphic("Invalid bitmap size");
  const int bits = BitsPerPixel(FPixelFormat);
  const std::int64_t rowBytes = BytesPerScanline(width, bits);
  const std::int64_t total = rowBytes * height;
  // The limit is 2^30 bytes: 20000 x 20000 pixels at 32 bits need 1.6 billion and are refused. The
  // total is held in 64 bits so that the comparison itself cannot wrap.
  if (total > (std::int64_t(1) << 30)) throw EOutOfResources("Not enough storage is available to process this command");
  // The kept pixels are copied from the stored rows, so drawing that exists only in the 32-bit
  // copy must reach them first.
  SyncStorageFromSurface();

  // The new area shows the canvas brush colour: a uniform colour fills the buffer as
  // it is made (one pass over fresh memory), others are copied in row by row.
  TPixelBuffer storage;
  if (!fillWithBrush) {
    storage.resize(static_cast<std::size_t>(total));  // written by the caller
  } else if (total > 0) {
    std::uint32_t brush = ColorToPixel(FCanvas->Brush()->Color());
    std::vector<Byte> row(static_cast<std::size_t>(rowBytes));
    TRowCodec codec(FPixelFormat, FColors);
    std::vector<std::uint32_t> line(std::size_t(width), brush);
    // Encodes a single row as the pattern for all others, so the nearest colour is searched only
    // once. The row starts as zeros, which gives Encode defined old indices.
    codec.Encode(line.data(), row.data(), width);
    // Padding counts too: at 8 bits with brush index 15, a width of 4 gives four equal bytes,
    // while a width of 3 gives 15, 15, 15, 0 and takes the row-by-row path.
    const bool uniform = std::all_of(row.begin(), row.end(), [&](Byte b) { return b == row[0]; });
    storage.assign(static_cast<std::size_t>(total), uniform && !row.empty() ? row[0] : Byte(0));
    if (!uniform)
      for (int y = 0; y < height; ++y) std::memcpy(storage.data() + y * rowBytes, row.data(), row.size());
  } else {
    storage.assign(static_cast<std::size_t>(total), Byte(0));
  }
  // Kept pixels: whole bytes first, then the pixels of a partly kept byte one by one.
  const int keepW = std::min(width, FWidth), keepH = std::min(height, FHeight);
  if (keepW > 0 && keepH > 0) {
    const int oldRowBytes = RowBytes();
    const int wholeBytes = int(std::int64_t(keepW) * bits / 8);
    for (int y = 0; y < keepH; ++y) {
      const Byte* src = FStorage.Read() + std::size_t(y) * oldRowBytes;
      Byte* dst = storage.data() + std::size_t(y) * rowBytes;
      std::memcpy(dst, src, std::size_t(wholeBytes));
      // Can be above zero only below 8 bits per pixel. Keeping 11 pixels at 1 bit copies one whole
      // byte and leaves 3 pixels; the mask is then the low byte of 0xFF00 >> 3, which is 0xE0, the
      // three leftmost bits. The other bits keep the new area's contents.
      const int rest = keepW - wholeBytes * 8 / bits;
      if (rest > 0) {
        const unsigned keepMask = Byte(0xFF00 >> (rest * bits));
        dst[wholeBytes] = Byte((src[wholeBytes] & keepMask) | (dst[wholeBytes] & ~keepMask));
      }
    }
  }
  FStorage.Take(std::move(storage));
  FWidth = width;
  FHeight = height;
  // The copy was laid out for the old width, so it is dropped and decoded again when needed.
  FSurfaceCurrent = false;
  FStorageCurrent = true;
  FSurfacePixels.clear();
}

void TBitmap::SetSize(int width, int height) {
  if (width == FWidth && height == FHeight) return;
  Resize(width, height, true);
  Changed(this);
}

void TBitmap::SetSizeUncleared(int width, int height) {
  if (width == FWidth && height == FHeight) return;
  Resize(width, height, false);
  Changed(this);
}

void TBitmap::SetWidth(int value) { SetSize(value, FHeight); }
void TBitmap::SetHeight(int value) { SetSize(FWidth, value); }

// Takes the picture through 32-bit pixels: decoded with the old format and colours, then encoded
// with the new ones. It sends no notification, so callers must call Changed themselves or through
// SetColors.
void TBitmap::ConvertFormat(TPixelFormat format) {
  if (format == pfCustom) format = pfDevice;
  Realize();
  std::vector<std::uint32_t> pixels;
  if (!GetEmpty()) {
    // Must run before the format and colours change, since the stored rows can only be read with
    // the old ones. The pixels are then copied out because the rows and the surface copy are both
    // replaced below.
    DrawingSurface();
    pixels = FSurface.Bits == FSurfacePixels.data()
                 ? FSurfacePixels
                 : std::vector<std::uint32_t>(FSurface.Bits, FSurface.Bits + std::size_t(FWidth) * FHeight);
  }
  // A table of exactly the right size is kept: an 8-bit bitmap given 16 colours keeps them when it
  // becomes 4-bit, instead of taking the standard ones.
  const bool keepColors = IsIndexed(format) && FColors.size() == (std::size_t(1) << BitsPerPixel(format));
  FPixelFormat = format;
  if (!keepColors) FColors = DefaultColors(format);
  if (FPalette != nullptr) {
    DeleteObject(FPalette);
    FPalette = nullptr;
  }
  const int rowBytes = RowBytes();
  // Zeroed rows give Encode index 0 as the old value, so a pixel in the first colour of the table
  // keeps index 0.
  FStorage.Assign(std::size_t(rowBytes) * FHeight, 0);
  TRowCodec codec(format, FColors);
  unsigned char* rows = FStorage.Write();
  for (int y = 0; y < FHeight; ++y)
    codec.Encode(pixels.data() + std::size_t(y) * FWidth, rows + std::size_t(y) * rowBytes, FWidth);
  FStorageCurrent = true;
  FSurfaceCurrent = false;
  FSurfacePixels.clear();
}

void TBitmap::SetPixelFormat(TPixelFormat value) {
  if (value == pfCustom) value = pfDevice;
  // The colours of a waiting resource are empty until decoded; without this call the test below
  // would mistake that for a missing table and convert needlessly.
  Realize();
  // An indexed bitmap without colours is converted even to its own format, which gives it the
  // default table.
  if (value == FPixelFormat && (!IsIndexed(value) || !FColors.empty())) return;
  ConvertFormat(value);
  Changed(this);
}

// The order counts: a 1-bit bitmap with white first and black second is not monochrome here.
bool TBitmap::Monochrome() const {
  Realize();
  return FPixelFormat == pf1bit && FColors.size() == 2 && FColors[0] == Quad(0, 0, 0) &&
         FColors[1] == Quad(255, 255, 255);
}

void TBitmap::SetMonochrome(bool value) {
  if (value == Monochrome()) return;
  if (value) {
    if (FPixelFormat != pf1bit) ConvertFormat(pf1bit);
    // Needed after the conversion too, because ConvertFormat may have kept a two-colour table. On
    // a bitmap that is already 1-bit, only the table changes: the stored indices stay, so index 1
    // turns white whatever it showed before.
    SetColors(DefaultColors(pf1bit));
  } else {
    SetPixelFormat(pfDevice);
  }
}

void TBitmap::SetColors(const std::vector<TRGBQuad>& colors) {
  if (!IsIndexed(FPixelFormat)) return;
  // Drawn pixels must become indices under the old table before it goes. After that the indices
  // stay and the picture takes on the new colours.
  SyncStorageFromSurface();
  const std::size_t max = std::size_t(1) << BitsPerPixel(FPixelFormat);
  // Extra colours are cut off. A shorter list stays short, and indices past its end show as black.
  FColors.assign(colors.begin(), colors.begin() + std::min(colors.size(), max));
  for (auto& c : FColors) c.rgbReserved = 0;
  if (FPalette != nullptr) {
    DeleteObject(FPalette);
    FPalette = nullptr;
  }
  FSurfaceCurrent = false;
  SetPaletteModified(true);
  Changed(this);
}

// Builds the handle on first use and caches it; it remains the bitmap's, so callers must not
// delete it. A bitmap with direct colours returns the handle it was given, or null.
HPALETTE TBitmap::GetPalette() const {
  Realize();
  if (FPalette == nullptr && IsIndexed(FPixelFormat) && !FColors.empty()) {
    std::vector<TPaletteEntry> entries;
    for (const auto& q : FColors) entries.push_back({q.rgbRed, q.rgbGreen, q.rgbBlue, 0});
    FPalette = CreatePalette(entries.data(), int(entries.size()));
  }
  return FPalette;
}

void TBitmap::SetPalette(HPALETTE value) {
  // Without this test, setting the present handle again would delete it and then keep it.
  if (value == FPalette) return;
  Realize();
  const auto entries = PaletteEntries(value);
  if (FPalette != nullptr) DeleteObject(FPalette);
  // Cleared before SetColors, which would otherwise delete the same handle a second time.
  FPalette = nullptr;
  if (IsIndexed(FPixelFormat) && !entries.empty()) {
    std::vector<TRGBQuad> colors;
    for (const auto& e : entries) colors.push_back(Quad(e.peRed, e.peGreen, e.peBlue));
    SetColors(colors);  // drops the cached handle
  }
  // Has to come after SetColors, which deletes whatever handle is stored and would destroy the new
  // one. With direct colours the handle is only kept; the pixels do not change.
  FPalette = value;  // the bitmap owns the handle it was given
  SetPaletteModified(true);
  Changed(this);
}

HPALETTE TBitmap::ReleasePalette() {
  const HPALETTE palette = GetPalette();
  // Gives up the handle without deleting it. The colour table remains, so an indexed bitmap makes
  // a fresh handle at the next GetPalette.
  FPalette = nullptr;
  return palette;
}

TColor TBitmap::TransparentColor() const {
  if (FTransparentMode == tmFixed) return FTransparentColor;
  if (GetEmpty()) return clDefault;
  return PixelColor(0, FHeight - 1);  // automatic: the bottom-left pixel
}

// Keeps mode and colour tied together: clDefault goes with tmAuto, any other colour with tmFixed.
// An unchanged colour therefore means an unchanged mode, and the early return loses no
// notification.
void TBitmap::SetTransparentColor(TColor value) {
  FTransparentMode = value == clDefault ? tmAuto : tmFixed;
  if (FTransparentColor == value) return;
  FTransparentColor = value;
  Changed(this);
}

void TBitmap::SetTransparentMode(TTransparentMode value) {
  if (value == FTransparentMode) return;
  if (value == tmAuto)
    SetTransparentColor(clDefault);
  else
    SetTransparentColor(TransparentColor());
}

void TBitmap::Changed(TObject* Sender) { TGraphic::Changed(Sender); }

void TBitmap::Assign(TPersistent* Source) {
  // Assigning null removes the pixels and any waiting resource, but keeps the pixel format,
  // colours, palette and transparency.
  if (Source == nullptr) {
    FPending.reset();
    FStorage.Clear();
    FSurfacePixels.clear();
    FWidth = FHeight = 0;
    FStorageCurrent = true;
    FSurfaceCurrent = false;
    Changed(this);
    return;
  }
  auto* source = dynamic_cast<TBitmap*>(Source);
  if (source == nullptr) return TGraphic::Assign(Source);
  if (source == this) return;
  // A source still waiting for its decoding hands the wait on.
  if (!source->FPending) source->SyncStorageFromSurface();
  FPending = source->FPending;
  FWidth = source->FWidth;
  FHeight = source->FHeight;
  FPixelFormat = source->FPixelFormat;
  FColors = source->FColors;
  FStorage = source->FStorage;  // shared until one of the two writes
  FSurfacePixels.clear();
  FStorageCurrent = true;
  FSurfaceCurrent = false;
  if (FPalette != nullptr) DeleteObject(FPalette);
  FPalette = nullptr;
  // An indexed bitmap needs no copy, since GetPalette rebuilds the handle from the colours. With
  // direct colours the handle is the only source, and each bitmap must own one to delete.
  if (source->FPalette != nullptr && !IsIndexed(FPixelFormat)) FPalette = CopyPalette(source->FPalette);
  FTransparentMode = source->FTransparentMode;
  FTransparentColor = source->FTransparentColor;
  TGraphic::SetTransparent(source->Transparent());
  Changed(this);
}

// The source keeps its pixel format and its own canvas but loses its size, rows, colours and
// palette handle. Only the receiving bitmap sends a change notification.
void TBitmap::TakeOver(TBitmap& source) {
  if (&source == this) return;
  if (!source.FPending) source.SyncStorageFromSurface();
  FPending = std::move(source.FPending);
  FWidth = std::exchange(source.FWidth, 0);
  FHeight = std::exchange(source.FHeight, 0);
  FPixelFormat = source.FPixelFormat;
  FColors = std::move(source.FColors);
  FStorage.Swap(source.FStorage);
  // After the swap the source holds this bitmap's former rows; clearing releases them now instead
  // of when the source is destroyed.
  source.FStorage.Clear();
  FSurfacePixels.clear();
  source.FSurfacePixels.clear();
  FStorageCurrent = source.FStorageCurrent = true;
  FSurfaceCurrent = source.FSurfaceCurrent = false;
  if (FPalette != nullptr) DeleteObject(FPalette);
  FPalette = std::exchange(source.FPalette, nullptr);
  FTransparentMode = source.FTransparentMode;
  FTransparentColor = source.FTransparentColor;
  TGraphic::SetTransparent(source.Transparent());
  Changed(this);
}

// Stretches the whole bitmap into `rect`, reading through its own canvas, so a waiting resource is
// decoded here at the latest. The canvas copy mode applies only when the bitmap is not
// transparent.
void TBitmap::Draw(TCanvas* canvas, const TRect& rect) {
  if (GetEmpty() || canvas == nullptr) return;
  if (Transparent())
    TransparentStretchBlt(canvas, rect.Left, rect.Top, rect.Width(), rect.Height(), FCanvas.get(), 0, 0,
                          FWidth, FHeight, TransparentColor());
  else
    StretchBlt(canvas, rect.Left, rect.Top, rect.Width(), rect.Height(), FCanvas.get(), 0, 0, FWidth,
               FHeight, canvas->CopyMode());
}

void TBitmap::LoadFromStream(TStream* stream) { LoadBmpFromStream(stream, *this); }

void TBitmap::SaveToStream(TStream* stream) { SaveBmpToStream(stream, *this); }

// One waiting resource, held jointly by the bitmaps assigned from one another before decoding. It
// goes away when the last of them has been decoded, reloaded or destroyed.
struct TBitmap::TPendingDecode {
  TResourceData Resource;            // the program's own bytes, there while it runs
  std::unique_ptr<TBitmap> Decoded;  // made by the first sharing bitmap that needs it
};

void TBitmap::LoadFromResourceName(const String& name) {
  // The lookup comes before any change, so an unknown name leaves the present picture alone.
  const TResourceData data = FindResourceData(name);
  if (data.Data == nullptr) throw EResNotFound("Resource " + name + " not found");
  int width = 0, height = 0;
  TPixelFormat format = pfDevice;
  if (!ReadBmpLayout(data.Data, data.Size, width, height, format)) {
    // A header the reader refuses: decoding now reports why, and the bitmap stays.
    TReadOnlyMemoryStream stream(data.Data, Int64(data.Size));
    LoadFromStream(&stream);
    return;
  }
  // From here until Realize, the bitmap has a size and format but no rows and no colours; reading
  // rows without Realize would start from a null pointer.
  FPending = std::make_shared<TPendingDecode>(TPendingDecode{data, nullptr});
  FWidth = width;
  FHeight = height;
  FPixelFormat = format;
  FColors.clear();
  FStorage.Clear();
  FSurfacePixels.clear();
  FStorageCurrent = true;
  FSurfaceCurrent = false;
  if (FPalette != nullptr) DeleteObject(FPalette);
  FPalette = nullptr;
  Changed(this);
}

void TBitmap::Realize() const {
  if (!FPending) return;
  // Moving the pointer out first makes nested Realize calls return at once and means a failed
  // decoding is not tried again by this bitmap. The local copy keeps the shared record alive until
  // the end.
  const std::shared_ptr<TPendingDecode> pending = std::move(FPending);
  TBitmap& self = const_cast<TBitmap&>(*this);
  // Only the first of the sharing bitmaps decodes. If that fails, Decoded stays null and each
  // other bitmap makes its own attempt.
  if (!pending->Decoded) {
    auto decoded = std::make_unique<TBitmap>();
    TReadOnlyMemoryStream stream(pending->Resource.Data, Int64(pending->Resource.Size));
    try {
      LoadBmpFromStream(&stream, *decoded);
    } catch (...) {
      // A resource whose header read well but whose pixels do not: nothing to show.
      self.FWidth = self.FHeight = 0;
      throw;
    }
    pending->Decoded = std::move(decoded);
  }
  // The decoded rows are shared, as between bitmaps assigned from one another; events,
  // transparency and the canvas stay this bitmap's own.
  const TBitmap& decoded = *pending->Decoded;
  self.FWidth = decoded.FWidth;
  self.FHeight = decoded.FHeight;
  self.FPixelFormat = decoded.FPixelFormat;
  self.FColors = decoded.FColors;
  // The record's bitmap holds these rows as well, so a write while others still wait makes a
  // private copy. Once the record is gone and nobody else shares them, writing happens in place.
  // No Changed is sent, because the picture is the one already announced at loading.
  self.FStorage = decoded.FStorage;
  self.FSurfacePixels.clear();
  self.FStorageCurrent = true;
  self.FSurfaceCurrent = false;
}
