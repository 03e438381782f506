// Reading and writing BMP files. The reader takes every file as hostile: all sizes are
// worked out in 64 bits before anything is allocated, the decoded picture is bounded,
// and no byte is read outside what the stream holds or written outside the bitmap.
#include <algorithm>
#include <span>
#include <cstring>
#include <vector>

#include "host/codecs/BmpFormat.h"
#include "host/codecs/CodecPrivate.h"

namespace {

// The decoded picture as 32-bit pixels may take at most this many bytes.
// Uncompressed pixel data may be cut short (what is there is shown, the rest stays
// zero), but the file must hold at least this fraction of it.
constexpr Int64 kMaxShortfall = 16;
// Compressed data must be enough for at least one pixel in this many.
constexpr Int64 kMaxRlePixelsPerByte = 1024;

constexpr std::uint32_t BI_RGB = 0, BI_RLE8 = 1, BI_RLE4 = 2, BI_BITFIELDS = 3, BI_JPEG = 4,
                        BI_PNG = 5, BI_ALPHABITFIELDS = 6;

[[noreturn]] void Invalid(const String& reason) {
  throw EInvalidGraphic("Bitmap image is not valid: " + reason);
}

// Bytes of the stream, read at offsets from where the bitmap starts.
class TSource {
 public:
  explicit TSource(TStream* stream) : FStream(stream) {
    FStart = stream->Position();
    FAvailable = std::max<Int64>(0, stream->Size() - FStart);
  }
  Int64 Available() const { return FAvailable; }

  // Up to `count` bytes from `offset`: fewer where the stream ends.
  std::vector<Byte> Read(Int64 offset, Int64 count) {
    std::vector<Byte> bytes;
    if (offset < 0 || offset >= FAvailable || count <= 0) return bytes;
    count = std::min(count, FAvailable - offset);
    bytes.resize(std::size_t(count));
    FStream->SetPosition(FStart + offset);
    bytes.resize(std::size_t(std::max<Int64>(0, FStream->Read(bytes.data(), count))));
    return bytes;
  }
  // The same bytes without a copy where the stream keeps them in memory; `buffer`
  // holds them otherwise. Valid while the stream and `buffer` live.
  std::span<const Byte> View(Int64 offset, Int64 count, std::vector<Byte>& buffer) {
    if (auto* memory = dynamic_cast<TCustomMemoryStream*>(FStream)) {
      if (offset < 0 || offset >= FAvailable || count <= 0) return {};
      count = std::min(count, FAvailable - offset);
      return {memory->Memory() + FStart + offset, std::size_t(count)};
    }
    buffer = Read(offset, count);
    return buffer;
  }
  void Finish(Int64 offset) { FStream->SetPosition(FStart + std::clamp<Int64>(offset, 0, FAvailable)); }

 private:
  TStream* FStream;
  Int64 FStart = 0;
  Int64 FAvailable = 0;
};

std::uint32_t U16(const std::vector<Byte>& b, std::size_t at) {
  return at + 2 <= b.size() ? std::uint32_t(b[at] | (b[at + 1] << 8)) : 0;
}
std::uint32_t U32(const std::vector<Byte>& b, std::size_t at) {
  return at + 4 <= b.size() ? std::uint32_t(b[at]) | (std::uint32_t(b[at + 1]) << 8) |
                                  (std::uint32_t(b[at + 2]) << 16) | (std::uint32_t(b[at + 3]) << 24)
                            : 0;
}

// One colour channel of a bit-field pixel in 8 bits: narrower channels repeat their bits
// (as 5- and 6-bit channels do everywhere), wider ones are scaled and rounded.
struct TChannel {
  int Shift = 0;
  int Bits = 0;
  std::uint32_t Mask = 0;  // after the shift

  explicit TChannel(std::uint32_t mask) {
    if (mask == 0) return;
    while (((mask >> Shift) & 1) == 0) ++Shift;
    Mask = mask >> Shift;
    for (std::uint32_t m = Mask; m != 0; m >>= 1) ++Bits;
  }
  std::uint32_t Get(std::uint32_t pixel) const {
    if (Bits == 0) return 0;
    const std::uint32_t v = (pixel >> Shift) & Mask;
    if (Bits == 8) return v;
    if (Bits > 8) return std::uint32_t((std::uint64_t(v) * 255 + Mask / 2) / Mask);
    std::uint32_t out = 0;
    int filled = 0;
    while (filled < 8) {
      out = (out << Bits) | v;
      filled += Bits;
    }
    return out >> (filled - 8);
  }
};

struct THeader {
  Int64 HeaderSize = 0;
  bool Os2Core = false;  // the 12-byte header: three-byte colour table entries
  bool Os2 = false;      // an OS/2 2.x header of 16 to 64 bytes
  Int64 Width = 0;
  Int64 Height = 0;
  bool TopDown = false;
  int Planes = 0;
  int BitCount = 0;
  std::uint32_t Compression = BI_RGB;
  std::uint32_t ColorsUsed = 0;
  std::uint32_t Masks[4] = {0, 0, 0, 0};  // red, green, blue, alpha
  Int64 MaskBytes = 0;                    // masks stored after a 40-byte header
};

bool KnownHeaderSize(Int64 size) {
  return size == 12 || (size >= 16 && size <= 64) || size == 108 || size == 124;
}

THeader ReadHeader(TSource& source, std::uint32_t& offBits) {
  if (source.Available() < 18) Invalid("the file is too short");
  const std::vector<Byte> start = source.Read(0, 18);
  if (start.size() < 18) Invalid("the file is too short");
  if (start[0] != 'B' || start[1] != 'M') Invalid("the file does not start with \"BM\"");
  offBits = U32(start, 10);

  THeader h;
  h.HeaderSize = U32(start, 14);
  if (!KnownHeaderSize(h.HeaderSize)) Invalid("unknown header size " + IntToStr(h.HeaderSize));
  if (14 + h.HeaderSize > source.Available()) Invalid("the header runs past the end of the file");
  const std::vector<Byte> b = source.Read(14, h.HeaderSize);
  if (Int64(b.size()) < h.HeaderSize) Invalid("the header runs past the end of the file");

  h.Os2Core = h.HeaderSize == 12;
  h.Os2 = !h.Os2Core && h.HeaderSize != 40 && h.HeaderSize != 52 && h.HeaderSize != 56 &&
          h.HeaderSize != 108 && h.HeaderSize != 124;
  if (h.Os2Core) {
    h.Width = U16(b, 4);
    h.Height = U16(b, 6);
    h.Planes = int(U16(b, 8));
    h.BitCount = int(U16(b, 10));
  } else {
    h.Width = std::int32_t(U32(b, 4));
    const Int64 height = std::int32_t(U32(b, 8));
    h.TopDown = height < 0;
    h.Height = height < 0 ? -height : height;
    h.Planes = int(U16(b, 12));
    h.BitCount = int(U16(b, 14));
    if (h.HeaderSize >= 20) h.Compression = U32(b, 16);
    if (h.HeaderSize >= 36) h.ColorsUsed = U32(b, 32);
    if (h.HeaderSize >= 52 && !h.Os2) {
      h.Masks[0] = U32(b, 40);
      h.Masks[1] = U32(b, 44);
      h.Masks[2] = U32(b, 48);
    }
    if (h.HeaderSize >= 56 && !h.Os2) h.Masks[3] = U32(b, 52);
  }

  if (h.Planes != 1) Invalid("the number of planes is " + IntToStr(h.Planes) + ", not 1");
  if (h.Os2 && h.Compression == 3) Invalid("Huffman-compressed OS/2 bitmaps are not supported");
  if (h.Os2 && h.Compression == 4) Invalid("RLE24-compressed OS/2 bitmaps are not supported");
  if (h.Compression == BI_JPEG) Invalid("JPEG data inside a bitmap is not supported");
  if (h.Compression == BI_PNG) Invalid("PNG data inside a bitmap is not supported");
  if (h.Compression > BI_ALPHABITFIELDS) Invalid("unknown compression " + IntToStr(h.Compression));
  switch (h.BitCount) {
    case 1: case 2: case 4: case 8: case 16: case 24: case 32: break;
    default: Invalid("unsupported number of bits per pixel " + IntToStr(h.BitCount));
  }
  if (h.Width <= 0) Invalid("the width is not positive");
  if (h.Height <= 0) Invalid("the height is zero");
  if (h.Width > kMaxPictureBytes || h.Height > kMaxPictureBytes ||
      h.Width * h.Height > kMaxPictureBytes / 4)
    Invalid("the picture is too large (" + IntToStr(h.Width) + " x " + IntToStr(h.Height) + ")");

  const bool rle = h.Compression == BI_RLE8 || h.Compression == BI_RLE4;
  if (h.Compression == BI_RLE8 && h.BitCount != 8) Invalid("RLE8 compression needs 8 bits per pixel");
  if (h.Compression == BI_RLE4 && h.BitCount != 4) Invalid("RLE4 compression needs 4 bits per pixel");
  if (rle && h.TopDown) Invalid("a top-down bitmap cannot be compressed");

  if (h.Compression == BI_BITFIELDS || h.Compression == BI_ALPHABITFIELDS) {
    if (h.BitCount != 16 && h.BitCount != 32) Invalid("bit fields need 16 or 32 bits per pixel");
    if (h.HeaderSize == 40) {
      // The masks follow the header: red, green and blue, and alpha with ALPHABITFIELDS.
      const int count = h.Compression == BI_ALPHABITFIELDS ? 4 : 3;
      const std::vector<Byte> m = source.Read(14 + 40, 4 * count);
      if (Int64(m.size()) < 4 * count) Invalid("the colour masks run past the end of the file");
      for (int i = 0; i < count; ++i) h.Masks[i] = U32(m, std::size_t(4 * i));
      h.MaskBytes = 4 * count;
    } else if (h.HeaderSize < 52) {
      Invalid("the header is too short for bit fields");
    }
    if (h.BitCount == 16)
      for (auto& mask : h.Masks) mask &= 0xFFFF;
  } else if (h.BitCount == 16) {
    h.Masks[0] = 0x7C00; h.Masks[1] = 0x03E0; h.Masks[2] = 0x001F; h.Masks[3] = 0;
  } else if (h.BitCount == 32) {
    h.Masks[0] = 0xFF0000; h.Masks[1] = 0xFF00; h.Masks[2] = 0xFF; h.Masks[3] = 0;
  }
  return h;
}

// The pixel format a file decodes to, and whether its rows copy over unchanged.
TPixelFormat TargetFormat(const THeader& h, bool& sameLayout) {
  sameLayout = false;
  const auto& m = h.Masks;
  switch (h.BitCount) {
    case 1: sameLayout = true; return pf1bit;
    case 2: return pf4bit;  // two-bit indices widen to four
    case 4: sameLayout = true; return pf4bit;
    case 8: sameLayout = true; return pf8bit;
    case 16:
      if (m[3] == 0 && m[0] == 0x7C00 && m[1] == 0x03E0 && m[2] == 0x001F) {
        sameLayout = true;
        return pf15bit;
      }
      if (m[3] == 0 && m[0] == 0xF800 && m[1] == 0x07E0 && m[2] == 0x001F) {
        sameLayout = true;
        return pf16bit;
      }
      return pf32bit;
    case 24: sameLayout = true; return pf24bit;
    default: return pf32bit;
  }
}

void PutIndex(Byte* row, Int64 x, unsigned value, int bits) {
  if (bits == 8) {
    row[x] = Byte(value);
  } else {  // four bits, the first pixel in the high nibble
    Byte& b = row[x >> 1];
    b = (x & 1) ? Byte((b & 0xF0) | (value & 15)) : Byte((b & 0x0F) | ((value & 15) << 4));
  }
}

// What a row holds where the data gives nothing: index 0 or black. Black of a 32-bit
// picture without an alpha channel is opaque like the rest of it.
class TBlankRow {
 public:
  TBlankRow(TPixelFormat format, std::uint32_t alphaMask, Int64 rowBytes)
      : FRow(std::size_t(rowBytes), 0), FOpaque(format == pf32bit && alphaMask == 0) {
    if (FOpaque)
      for (std::size_t x = 3; x < FRow.size(); x += 4) FRow[x] = 0xFF;
  }
  void Put(Byte* row) const {
    if (FOpaque)
      std::memcpy(row, FRow.data(), FRow.size());
    else
      std::memset(row, 0, FRow.size());
  }

 private:
  std::vector<Byte> FRow;
  bool FOpaque;
};

// Turns one stored row of uncompressed data into a bitmap row, writing every byte of
// it: a copy where the layouts agree, otherwise pixel by pixel.
class TRowConverter {
 public:
  TRowConverter(const THeader& h, TPixelFormat format, bool sameLayout, Int64 lineBytes, Int64 outBytes)
      : FWidth(h.Width), FBitCount(h.BitCount), FSameLayout(sameLayout),
        FCopied(std::min(lineBytes, outBytes)), FOutBytes(outBytes),
        FChannels{TChannel(h.Masks[0]), TChannel(h.Masks[1]), TChannel(h.Masks[2]), TChannel(h.Masks[3])},
        FHasAlpha(format == pf32bit && h.Masks[3] != 0),
        FPlain32(h.BitCount == 32 && h.Masks[0] == 0xFF0000 && h.Masks[1] == 0xFF00 && h.Masks[2] == 0xFF &&
                 (h.Masks[3] == 0 || h.Masks[3] == 0xFF000000)) {}

  void operator()(const Byte* line, Byte* out) {
    if (FSameLayout) {
      std::memcpy(out, line, std::size_t(FCopied));
      std::memset(out + FCopied, 0, std::size_t(FOutBytes - FCopied));
    } else if (FBitCount == 2) {
      WidenTwoBits(line, out);
    } else if (FPlain32) {
      CopyPlain32(line, reinterpret_cast<std::uint32_t*>(out));
    } else {
      ConvertBitFields(line, reinterpret_cast<std::uint32_t*>(out));
    }
  }
  // An alpha mask over nothing but zeros so far.
  bool AlphaOverZeros() const { return FHasAlpha && !FAnyAlpha; }

 private:
  // Two-bit indices widen to four, two to a byte, the first in the high nibble.
  void WidenTwoBits(const Byte* line, Byte* out) const {
    std::memset(out, 0, std::size_t(FOutBytes));
    for (Int64 x = 0; x < FWidth; ++x) {
      const unsigned index = (line[x >> 2] >> (6 - 2 * (x & 3))) & 3;
      out[x >> 1] = Byte(out[x >> 1] | (index << ((x & 1) ? 0 : 4)));
    }
  }
  // Eight bits per channel where the bitmap keeps them: only the alpha byte may change.
  void CopyPlain32(const Byte* line, std::uint32_t* pixels) {
    const std::uint32_t opaque = FHasAlpha ? 0 : 0xFF000000u;
    std::uint32_t alphas = 0;
    for (Int64 x = 0; x < FWidth; ++x) {
      std::uint32_t v;
      std::memcpy(&v, line + 4 * x, 4);
      alphas |= v;
      pixels[x] = v | opaque;
    }
    FAnyAlpha = FAnyAlpha || (alphas >> 24) != 0;
  }
  void ConvertBitFields(const Byte* line, std::uint32_t* pixels) {
    const bool alpha = FChannels[3].Bits != 0;
    for (Int64 x = 0; x < FWidth; ++x) {
      const Byte* s = line + (FBitCount == 16 ? 2 * x : 4 * x);
      const std::uint32_t v = FBitCount == 16
                                  ? std::uint32_t(s[0] | (s[1] << 8))
                                  : std::uint32_t(s[0]) | (std::uint32_t(s[1]) << 8) |
                                        (std::uint32_t(s[2]) << 16) | (std::uint32_t(s[3]) << 24);
      const std::uint32_t a = alpha ? FChannels[3].Get(v) : 0xFFu;
      FAnyAlpha = FAnyAlpha || a != 0;
      pixels[x] = (a << 24) | (FChannels[0].Get(v) << 16) | (FChannels[1].Get(v) << 8) | FChannels[2].Get(v);
    }
  }

  Int64 FWidth;
  int FBitCount;
  bool FSameLayout;
  Int64 FCopied;  // bytes of a stored row that a copy takes
  Int64 FOutBytes;
  TChannel FChannels[4];
  bool FHasAlpha;
  bool FPlain32;
  bool FAnyAlpha = false;
};

// Decodes RLE8 or RLE4 data into the rows (bottom row first in the data). Runs and
// deltas that leave the picture are clipped; what the data does not reach stays as it
// is. Returns the number of bytes used.
std::size_t DecodeRle(const std::vector<Byte>& d, bool rle8, Int64 width, Int64 height,
                      std::vector<Byte*>& rows) {
  const int bits = rle8 ? 8 : 4;
  const std::size_t n = d.size();
  Int64 x = 0, y = 0;
  std::size_t p = 0;
  auto put = [&](Int64 px, unsigned value) {
    if (px < width && y < height) PutIndex(rows[std::size_t(height - 1 - y)], px, value, bits);
  };
  while (p + 1 < n && y < height) {
    const unsigned count = d[p], value = d[p + 1];
    p += 2;
    if (count != 0) {  // a run of one index, or of two alternating ones
      const Int64 last = std::min<Int64>(x + count, width);
      for (Int64 i = 0; x + i < last; ++i)
        put(x + i, rle8 ? value : ((i & 1) ? (value & 15) : (value >> 4)));
      x += count;
    } else if (value == 0) {  // end of line
      x = 0;
      ++y;
    } else if (value == 1) {  // end of bitmap
      break;
    } else if (value == 2) {  // delta
      if (p + 1 >= n) break;
      x += d[p];
      y += d[p + 1];
      p += 2;
    } else {  // `value` indices given one by one, padded to a whole word
      const std::size_t bytes = rle8 ? value : (value + 1) / 2;
      for (unsigned i = 0; i < value && x + i < width; ++i) {
        const std::size_t at = p + (rle8 ? i : i / 2);
        if (at >= n) break;
        put(x + i, rle8 ? d[at] : ((i & 1) ? (d[at] & 15) : (d[at] >> 4)));
      }
      x += value;
      p += (bytes + 1) & ~std::size_t(1);
    }
  }
  return std::min(p, n);
}

}  // namespace

// The picture's progress reports; they come from the bitmap being loaded, as the
// other formats' come from their picture.
void Report(TBitmap& bitmap, TProgressStage stage, Byte percent, const TRect& r = TRect{}) {
  if (bitmap.OnProgress) bitmap.OnProgress(&bitmap, stage, percent, stage == psEnding, r, "");
}

void LoadBmpFromStream(TStream* stream, TBitmap& bitmap) {
  TSource source(stream);
  if (source.Available() == 0) {  // no data: an empty bitmap, as an empty one is written
    TBitmap empty;
    empty.SetPixelFormat(bitmap.PixelFormat());
    bitmap.Assign(&empty);
    return;
  }
  std::uint32_t offBits = 0;
  const THeader h = ReadHeader(source, offBits);
  const Int64 available = source.Available();
  const bool indexed = h.BitCount <= 8;

  // The colour table follows the header (and the masks), up to the pixel data.
  const Int64 tableStart = 14 + h.HeaderSize + h.MaskBytes;
  const Int64 entrySize = h.Os2Core ? 3 : 4;
  Int64 tableEntries = h.ColorsUsed;
  if (indexed) {
    const Int64 full = Int64(1) << h.BitCount;
    tableEntries = (h.ColorsUsed == 0 || h.Os2Core) ? full : std::min<Int64>(h.ColorsUsed, full);
  }
  Int64 dataStart = offBits;
  const bool offsetSane = offBits >= tableStart && offBits < available;
  if (!offsetSane) {
    if (offBits >= available) Invalid("the pixel data would start past the end of the file");
    // An offset inside the header: the pixels follow the colour table.
    dataStart = tableStart + tableEntries * entrySize;
    if (dataStart >= available) Invalid("the pixel data would start past the end of the file");
  }

  std::vector<TRGBQuad> colors;
  if (indexed) {
    const Int64 room = std::max<Int64>(0, (offsetSane ? dataStart : available) - tableStart);
    const Int64 count = std::min(tableEntries, room / entrySize);
    const std::vector<Byte> table = source.Read(tableStart, count * entrySize);
    for (std::size_t i = 0; i + std::size_t(entrySize) <= table.size(); i += std::size_t(entrySize))
      colors.push_back(TRGBQuad{table[i], table[i + 1], table[i + 2], 0});
    if (colors.empty()) colors.push_back(TRGBQuad{});  // indices without colours show black
  }

  bool sameLayout = false;
  const TPixelFormat format = TargetFormat(h, sameLayout);
  const Int64 width = h.Width, height = h.Height;
  const Int64 present = available - dataStart;
  const bool rle = h.Compression == BI_RLE8 || h.Compression == BI_RLE4;
  const Int64 rowBytes = ((width * h.BitCount + 31) / 32) * 4;
  if (rle) {
    if (width * height > present * kMaxRlePixelsPerByte)
      Invalid("too little compressed data for " + IntToStr(width) + " x " + IntToStr(height) + " pixels");
  } else if (rowBytes * height > present * kMaxShortfall) {
    Invalid("the file holds only " + IntToStr(present) + " of the " + IntToStr(rowBytes * height) +
            " bytes of pixel data");
  }

  Report(bitmap, psStarting, 0);
  codecs::TPercentSteps progress([&bitmap](Byte percent) { Report(bitmap, psRunning, percent); });
  TBitmap result;
  result.SetPixelFormat(format);
  if (indexed) result.SetColors(colors);
  // The rows are not filled as the size is set: the decoder writes or clears each one.
  // An error or a throwing progress handler drops `result`, so no unwritten row shows.
  result.SetSizeUncleared(int(width), int(height));
  TBlankRow blank(format, h.Masks[3], result.RowBytes());
  std::vector<Byte*> rows(static_cast<std::size_t>(height));
  for (Int64 y = 0; y < height; ++y) rows[std::size_t(y)] = static_cast<Byte*>(result.ScanLine(int(y)));

  Int64 end = dataStart;
  if (rle) {
    for (Byte* row : rows) blank.Put(row);  // what the runs do not reach stays blank
    // No sound encoding needs more than two bytes per pixel and four per row.
    const Int64 limit = 2 * width * height + 4 * height + 1024;
    const std::vector<Byte> data = source.Read(dataStart, std::min(present, limit));
    end += Int64(DecodeRle(data, h.Compression == BI_RLE8, width, height, rows));
  } else {
    std::vector<Byte> copied;
    const std::span<const Byte> data = source.View(dataStart, std::min(present, rowBytes * height), copied);
    end += Int64(data.size());
    TRowConverter convert(h, format, sameLayout, rowBytes, result.RowBytes());
    std::vector<Byte> partial;  // the row that the data ends in, filled up with 0
    for (Int64 i = 0; i < height; ++i) {
      Byte* out = rows[std::size_t(h.TopDown ? i : height - 1 - i)];
      const Int64 at = i * rowBytes;
      if (at >= Int64(data.size())) {  // cut short: the rest stays blank
        blank.Put(out);
        continue;
      }
      const Byte* line = data.data() + at;
      if (at + rowBytes > Int64(data.size())) {
        partial.assign(std::size_t(rowBytes), 0);
        std::memcpy(partial.data(), line, data.size() - std::size_t(at));
        line = partial.data();
      }
      progress.Done(i + 1, height);
      convert(line, out);
    }
    if (convert.AlphaOverZeros())
      // An alpha mask over nothing but zeros: the writer kept no alpha, the picture is opaque.
      for (Int64 y = 0; y < height; ++y)
        for (Int64 x = 0; x < width; ++x) rows[std::size_t(y)][4 * x + 3] = 0xFF;
  }

  result.SetTransparent(bitmap.Transparent());
  if (bitmap.TransparentMode() == tmFixed) result.SetTransparentColor(bitmap.TransparentColor());
  bitmap.TakeOver(result);
  const Int64 fileSize = U32(source.Read(2, 4), 0);
  source.Finish(fileSize >= end && fileSize <= available ? fileSize : end);
  Report(bitmap, psEnding, 100, TRect{0, 0, int(width), int(height)});
}

namespace {

void Put16(std::vector<Byte>& b, std::uint32_t v) {
  b.push_back(Byte(v));
  b.push_back(Byte(v >> 8));
}
void Put32(std::vector<Byte>& b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

}  // namespace

void SaveBmpToStream(TStream* stream, const TBitmap& bitmap) {
  if (bitmap.Empty()) return;  // nothing to write; reading nothing gives an empty bitmap
  const TPixelFormat format = bitmap.PixelFormat();
  int bits = 32;
  switch (format) {
    case pf1bit: bits = 1; break;
    case pf4bit: bits = 4; break;
    case pf8bit: bits = 8; break;
    case pf15bit:
    case pf16bit: bits = 16; break;
    case pf24bit: bits = 24; break;
    default: bits = 32; break;
  }
  std::vector<TRGBQuad> colors;
  if (bits <= 8) {
    colors = bitmap.Colors();
    const std::size_t full = std::size_t(1) << bits;
    if (colors.size() > full) colors.resize(full);
    if (colors.empty()) colors.resize(full);  // a table must be there: all black
  }
  const bool bitFields = format == pf16bit;
  const std::uint32_t width = std::uint32_t(bitmap.Width()), height = std::uint32_t(bitmap.Height());
  const std::uint32_t rowBytes = std::uint32_t(BytesPerScanline(int(width), bits));
  const std::uint32_t offBits = 14 + 40 + (bitFields ? 12 : 0) + 4 * std::uint32_t(colors.size());
  const std::uint32_t imageSize = rowBytes * height;

  std::vector<Byte> head;
  head.push_back('B');
  head.push_back('M');
  Put32(head, offBits + imageSize);
  Put32(head, 0);
  Put32(head, offBits);
  Put32(head, 40);
  Put32(head, width);
  Put32(head, height);  // positive: the bottom row comes first
  Put16(head, 1);
  Put16(head, std::uint32_t(bits));
  Put32(head, bitFields ? BI_BITFIELDS : BI_RGB);
  Put32(head, imageSize);
  Put32(head, 0);
  Put32(head, 0);
  Put32(head, std::uint32_t(colors.size()));
  Put32(head, 0);
  if (bitFields) {
    Put32(head, 0xF800);
    Put32(head, 0x07E0);
    Put32(head, 0x001F);
  }
  for (const TRGBQuad& c : colors) {
    head.push_back(c.rgbBlue);
    head.push_back(c.rgbGreen);
    head.push_back(c.rgbRed);
    head.push_back(0);
  }
  stream->WriteBuffer(head.data(), Int64(head.size()));

  const std::size_t stored = std::size_t(bitmap.RowBytes());
  std::vector<Byte> line(rowBytes, 0);
  for (std::uint32_t i = 0; i < height; ++i) {
    const auto* row = static_cast<const Byte*>(bitmap.ScanLine(int(height - 1 - i)));
    std::memcpy(line.data(), row, std::min<std::size_t>(stored, rowBytes));
    if (bits == 32)
      for (std::uint32_t x = 0; x < width; ++x) line[4 * x + 3] = 0;  // reserved
    stream->WriteBuffer(line.data(), rowBytes);
  }
}

bool ReadBmpLayout(const void* data, std::size_t size, int& width, int& height, TPixelFormat& format) {
  try {
    TReadOnlyMemoryStream stream(data, Int64(size));
    TSource source(&stream);
    std::uint32_t offBits = 0;
    const THeader h = ReadHeader(source, offBits);
    bool sameLayout = false;
    format = TargetFormat(h, sameLayout);
    width = int(h.Width);
    height = int(h.Height);
    return true;
  } catch (const EInvalidGraphic&) {
    return false;
  }
}
