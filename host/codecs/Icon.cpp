// Icon files: a directory of entries, each a device-independent bitmap without a file
// header (colour rows, then a one-bit mask, both bottom row first, with a height that
// counts both) or a complete PNG file. Every offset and size is checked against the
// file before it is used.
#include "host/codecs/Icon.h"

#include <algorithm>
#include <cstring>

#include "host/codecs/CodecPrivate.h"
#include "host/codecs/Png.h"

namespace {

// Loading reads the whole file, checks every directory entry and picks one. That entry goes to the
// bitmap or the PNG decoder, and the result is stored in the fields only after decoding succeeds,
// so a refused file leaves the earlier icon in place. The opacity in each pixel's fourth byte is
// what the rest builds on: drawing blends with it, and encoding derives the one-bit mask from it.
// Assigning a bitmap produces the same form, taking opacity from its alpha or its transparent
// colour.
constexpr char kFormat[] = "Icon";

[[noreturn]] void Refuse(const String& what) { throw EInvalidGraphic("Icon: " + what); }

// These readers assemble little-endian values byte by byte, so they work at odd offsets and on any
// host. They check no bounds; callers must do so first.
inline unsigned U16(const Byte* p) { return unsigned(p[0]) | (unsigned(p[1]) << 8); }
inline std::uint32_t U32(const Byte* p) {
  return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
         (std::uint32_t(p[3]) << 24);
}
// Signed reading matters for the height, where a negative value means the top row comes first.
inline std::int32_t S32(const Byte* p) { return std::int32_t(U32(p)); }

void Put16(std::vector<Byte>& out, unsigned v) {
  out.push_back(Byte(v));
  out.push_back(Byte(v >> 8));
}
void Put32(std::vector<Byte>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(Byte(v >> (8 * i)));
}

// One directory entry. Width, Height and BitCount serve only to choose among entries; the
// picture's real size comes from the embedded bitmap or PNG.
struct TEntry {
  int Width = 0, Height = 0, BitCount = 0;
  std::uint32_t Size = 0, Offset = 0;
  bool Png = false;
};

const Byte kPngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

// Decodes a bitmap entry (info header, colours, colour rows, mask) into a pf32bit
// bitmap with alpha, reporting the colour rows done.
std::unique_ptr<TBitmap> DecodeDib(const Byte* p, std::size_t size, int* bitCount,
                                   codecs::TPercentSteps& progress) {
  // The fixed fields read below all lie within these first 40 bytes.
  if (size < 40) Refuse("an entry is too short for its header");
  const std::uint32_t headerSize = U32(p);
  // Keeping headerSize within the entry also makes the colour masks inside larger headers readable
  // without another test.
  if (headerSize < 40 || headerSize > size) Refuse("an entry has a damaged header");
  const std::int32_t width = S32(p + 4), fullHeight = S32(p + 8);
  const unsigned bits = U16(p + 14);
  const std::uint32_t compression = U32(p + 16);
  const std::uint32_t colorsUsed = U32(p + 32);
  // INT32_MIN is excluded because its absolute value does not fit an int.
  if (width <= 0 || fullHeight == 0 || fullHeight == INT32_MIN) Refuse("an entry has no pixels");
  // The stored height covers colour rows and mask, so 64 means 32 rows, as does -64. A stored
  // height of 1 would halve to 0 and is taken as one row.
  const int height = int(std::abs(fullHeight) / 2 > 0 ? std::abs(fullHeight) / 2 : 1);
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
    Refuse("an entry has " + IntToStr(bits) + " bits per pixel");
  // Compression 3 means colour masks and is accepted only with 16 or 32 bits; everything else must
  // be uncompressed.
  if (compression != 0 && !(compression == 3 && (bits == 16 || bits == 32)))
    Refuse("compressed bitmap entries are not supported");
  *bitCount = int(bits);

  // Zero colours used stands for a full table, for example 16 entries at 4 bits. Deeper formats
  // have no table to look up.
  const Int64 colorCount = bits <= 8 ? (colorsUsed != 0 ? Int64(colorsUsed) : Int64(1) << bits) : 0;
  // Keeps the table within the 256 slots of lookup.
  if (colorCount > 256) Refuse("an entry has " + IntToStr(colorCount) + " colours");
  std::uint32_t masks[3] = {0, 0, 0};
  Int64 pos = headerSize;
  if (compression == 3) {
    // Bit fields follow a 40-byte header; larger headers hold them inside.
    if (headerSize == 40) {
      if (pos + 12 > Int64(size)) Refuse("an entry ends inside its colour masks");
      for (int i = 0; i < 3; ++i) masks[i] = U32(p + pos + 4 * i);
      pos += 12;
    } else if (headerSize >= 52) {
      for (int i = 0; i < 3; ++i) masks[i] = U32(p + 40 + 4 * i);
    }
  }
  const Byte* palette = p + pos;
  // The palette has not been checked yet at this point. The test on the colour rows below starts
  // from this position and so covers the palette too, before anything reads it.
  pos += colorCount * 4;
  const Int64 colorRowBytes = BytesPerScanline(width, int(bits));
  const Int64 maskRowBytes = BytesPerScanline(width, 1);
  codecs::CheckPixelBytes(Int64(width) * height * 4, width, height, kFormat);
  // The colour rows must lie inside the entry: that also bounds the picture by the file.
  if (pos + colorRowBytes * height > Int64(size))
    Refuse("an entry is shorter than its " + IntToStr(width) + " x " + IntToStr(height) + " pixels");
  const Byte* colorRows = p + pos;
  pos += colorRowBytes * height;
  const Byte* maskRows = p + pos;
  // Counts only complete mask rows. A missing or shortened mask is accepted, and pixels without a
  // mask row become opaque.
  const Int64 maskRowsPresent = pos >= Int64(size) ? 0 : (Int64(size) - pos) / maskRowBytes;
  const bool bottomUp = fullHeight > 0;

  // Starts as all zeros, so an index beyond a short palette gives black instead of reading past
  // the table.
  std::uint32_t lookup[256] = {};
  for (Int64 i = 0; i < colorCount; ++i)
    lookup[i] = U32(palette + 4 * i) & 0x00FFFFFFu;

  auto bitmap = std::make_unique<TBitmap>();
  std::vector<Byte*> rows = codecs::PrepareBitmap(*bitmap, width, height, pf32bit);
  bool anyAlpha = false;
  for (int y = 0; y < height; ++y) {
    // Picture row y counted from the top. With three rows stored bottom first, y = 0 reads file
    // row 2.
    const int fileRow = bottomUp ? height - 1 - y : y;
    const Byte* in = colorRows + colorRowBytes * fileRow;
    auto* out = reinterpret_cast<std::uint32_t*>(rows[std::size_t(y)]);
    for (int x = 0; x < width; ++x) {
      std::uint32_t v;
      // Each case yields 0x00RRGGBB; only 32-bit pixels bring a fourth byte of their own.
      switch (bits) {
        case 1: v = lookup[(in[x >> 3] >> (7 - (x & 7))) & 1]; break;
        case 4: v = lookup[(in[x >> 1] >> ((x & 1) ? 0 : 4)) & 15]; break;
        case 8: v = lookup[in[x]]; break;
        case 16: {
          const unsigned w = U16(in + 2 * x);
          // A green mask of 0x7E0 selects the layout with 5, 6 and 5 bits; otherwise each channel
          // has 5. Multiplying by 255 before dividing spreads the range: 31 becomes 255 and 16
          // becomes 131.
          if (compression == 3 && masks[1] == 0x7E0) {
            v = (((w >> 11) & 31) * 255 / 31) << 16 | (((w >> 5) & 63) * 255 / 63) << 8 | ((w & 31) * 255 / 31);
          } else {
            v = (((w >> 10) & 31) * 255 / 31) << 16 | (((w >> 5) & 31) * 255 / 31) << 8 | ((w & 31) * 255 / 31);
          }
          break;
        }
        case 24: v = std::uint32_t(in[3 * x]) | (std::uint32_t(in[3 * x + 1]) << 8) | (std::uint32_t(in[3 * x + 2]) << 16); break;
        default:
          v = U32(in + 4 * x);
          // Remembers whether a single pixel has a nonzero fourth byte, which decides below
          // between alpha channel and mask.
          anyAlpha |= (v >> 24) != 0;
          break;
      }
      out[x] = v;
    }
    progress.Done(y + 1, height);
  }
  // If all fourth bytes are zero the entry is treated as having no alpha, since otherwise the
  // whole icon would be invisible; the mask then decides.
  if (bits == 32 && anyAlpha) return bitmap;  // the alpha channel rules
  for (int y = 0; y < height; ++y) {
    const int fileRow = bottomUp ? height - 1 - y : y;
    auto* out = reinterpret_cast<std::uint32_t*>(rows[std::size_t(y)]);
    // The mask has the same row order as the colours, so presence is tested on the file row. In a
    // truncated bottom-up mask it is the upper picture rows that are missing.
    const bool hasMask = fileRow < maskRowsPresent;
    const Byte* mask = maskRows + maskRowBytes * fileRow;
    for (int x = 0; x < width; ++x) {
      // A set mask bit means see-through, the leftmost pixel being the highest bit.
      const bool clear = hasMask && ((mask[x >> 3] >> (7 - (x & 7))) & 1);
      out[x] = (out[x] & 0x00FFFFFFu) | (clear ? 0u : 0xFF000000u);
    }
  }
  return bitmap;
}

// Decodes a PNG entry, passing the PNG reader's running reports on.
std::unique_ptr<TBitmap> DecodePng(const Byte* p, std::size_t size, int* bitCount,
                                   codecs::TPercentSteps& progress) {
  TReadOnlyMemoryStream stream(p, Int64(size));
  TPNGImage png;
  // Only running reports pass through. The starting and ending ones come from LoadFromStream, so
  // listeners see one sequence.
  png.OnProgress = [&progress](TObject*, TProgressStage stage, Byte percent, bool, const TRect&, const String&) {
    if (stage == psRunning) progress.Done(percent, 100);
  };
  png.LoadFromStream(&stream);
  auto bitmap = std::make_unique<TBitmap>();
  // A copy is needed because the PNG object and its bitmap go away on return.
  bitmap->Assign(png.Bitmap());
  *bitCount = png.HasAlpha() ? 32 : ::BitsPerPixel(png.Bitmap()->PixelFormat());
  if (!png.HasAlpha()) {
    // Opacity from the PNG's transparent palette entries or transparent colour.
    const TBitmap& source = *png.Bitmap();
    const TPixelFormat format = source.PixelFormat();
    const int bits = ::BitsPerPixel(format);
    const bool indexed = format == pf1bit || format == pf4bit || format == pf8bit;
    const std::vector<Byte>& alpha = png.PaletteAlpha();
    const TColor key = png.TransparentKey() == clNone ? clNone : ColorToRGB(png.TransparentKey());
    // Conversion loses the palette indices, so the loop takes them from the PNG's own bitmap and
    // writes opacity into the converted one.
    bitmap->SetPixelFormat(pf32bit);
    for (int y = 0; y < bitmap->Height(); ++y) {
      const Byte* in = static_cast<const Byte*>(source.ScanLine(y));
      Byte* row = static_cast<Byte*>(bitmap->ScanLine(y));
      for (int x = 0; x < bitmap->Width(); ++x) {
        Byte a = 255;
        // Palette opacities take precedence; the transparent colour is tried only when the picture
        // is not indexed or has none.
        if (indexed && !alpha.empty()) {
          const unsigned index = bits == 8   ? in[x]
                                 : bits == 4 ? unsigned((in[x >> 1] >> ((x & 1) ? 0 : 4)) & 15)
                                             : unsigned((in[x >> 3] >> (7 - (x & 7))) & 1);
          // The opacity list may be shorter than the palette; later indices stay opaque.
          if (index < alpha.size()) a = alpha[index];
        } else if (key != clNone && source.PixelColor(x, y) == key) {
          a = 0;
        }
        row[4 * x + 3] = a;
      }
    }
  }
  return bitmap;
}

const TPictureFormatRegistration<TIcon> registration({"ico"}, "Icon");

}  // namespace

TIcon::TIcon() : TBitmapGraphic("icon") {}

TIcon::~TIcon() = default;

void TIcon::SetWidth(int) { throw EInvalidGraphicOperation("Cannot change the size of an icon"); }
void TIcon::SetHeight(int) { throw EInvalidGraphicOperation("Cannot change the size of an icon"); }

void TIcon::LoadFromStream(TStream* stream) {
  std::vector<Byte> data = codecs::ReadRest(stream, kFormat);
  const std::size_t size = data.size();
  const Byte* p = data.data();
  // Six bytes cover the header: a zero word, a type of 1 or 2, and the entry count.
  if (size < 6 || U16(p) != 0 || (U16(p + 2) != 1 && U16(p + 2) != 2)) Refuse("not an icon file");
  const int count = int(U16(p + 4));
  if (count == 0) Refuse("the file holds no entry");
  // Done once for the whole directory, so the loop can read each 16-byte entry unchecked. Three
  // entries need 6 + 3 * 16 = 54 bytes.
  if (6 + std::size_t(count) * 16 > size) Refuse("the directory runs past the end of the file");

  std::vector<TEntry> entries;
  for (int i = 0; i < count; ++i) {
    const Byte* d = p + 6 + 16 * i;
    TEntry e;
    // One byte cannot hold 256, so the format stores it as 0.
    e.Width = d[0] == 0 ? 256 : d[0];
    e.Height = d[1] == 0 ? 256 : d[1];
    e.BitCount = int(U16(d + 6));
    e.Size = U32(d + 8);
    e.Offset = U32(d + 12);
    // The sum is taken in 64 bits because two 32-bit values could wrap. The minimum of 8 bytes
    // allows the signature comparison below, and the offset must lie behind the directory. One bad
    // entry refuses the file, even if it would not have been chosen.
    if (Int64(e.Offset) + Int64(e.Size) > Int64(size) || e.Size < 8 ||
        e.Offset < 6 + std::uint32_t(count) * 16)
      Refuse("entry " + IntToStr(i) + " lies outside the file");
    e.Png = std::memcmp(p + e.Offset, kPngSignature, 8) == 0;
    // Some directories leave the depth at 0; the bitmap header has it at byte 14, and 16 bytes are
    // needed to read it. A PNG entry keeps 0 and so loses a tie against an entry of equal area
    // with a known depth.
    if (e.BitCount == 0 && !e.Png && e.Size >= 16) e.BitCount = int(U16(p + e.Offset + 14));
    entries.push_back(e);
  }
  int best = 0;
  // Area comes first, depth breaks ties: 48 x 48 at 32 bits beats 48 x 48 at 8. On a complete tie
  // the earlier entry stays.
  for (int i = 1; i < count; ++i) {
    const TEntry& a = entries[std::size_t(i)];
    const TEntry& b = entries[std::size_t(best)];
    const Int64 areaA = Int64(a.Width) * a.Height, areaB = Int64(b.Width) * b.Height;
    if (areaA > areaB || (areaA == areaB && a.BitCount > b.BitCount)) best = i;
  }
  const TEntry& chosen = entries[std::size_t(best)];
  int bitCount = 0;
  Progress(this, psStarting, 0, false, TRect{}, "");
  codecs::TPercentSteps progress([this](Byte percent) { Progress(this, psRunning, percent, false, TRect{}, ""); });
  std::unique_ptr<TBitmap> bitmap = chosen.Png ? DecodePng(p + chosen.Offset, chosen.Size, &bitCount, progress)
                                               : DecodeDib(p + chosen.Offset, chosen.Size, &bitCount, progress);
  FBitmap = std::move(bitmap);
  // Moved only now, after the decoders have finished reading through p.
  FData = std::move(data);
  FEntryCount = count;
  FEntryIndex = best;
  // The depth found while decoding, which may differ from the directory's.
  FEntryBitCount = bitCount;
  FEntryIsPng = chosen.Png;
  Progress(this, psEnding, 100, true, TRect{0, 0, FBitmap->Width(), FBitmap->Height()}, "");
  Changed(this);
}

// Writes a file with one entry: directory, 40-byte header, colour rows, mask. It reads four bytes
// per pixel, so FBitmap must be pf32bit.
void TIcon::Encode(TStream* stream) {
  const int width = FBitmap->Width(), height = FBitmap->Height();
  // The directory stores each side in one byte with 0 for 256, so larger sizes cannot be
  // expressed. The limit also keeps the 32-bit sizes below from overflowing.
  if (width > 256 || height > 256) throw EInvalidGraphicOperation("An icon is at most 256 x 256 pixels");
  const std::uint32_t colorBytes = std::uint32_t(width) * 4 * std::uint32_t(height);
  const std::uint32_t maskRow = std::uint32_t(BytesPerScanline(width, 1));
  // For 32 x 32 this is 40 + 4096 + 128 = 4264 bytes.
  const std::uint32_t entrySize = 40 + colorBytes + maskRow * std::uint32_t(height);
  std::vector<Byte> out;
  out.reserve(22 + entrySize);
  Put16(out, 0);
  Put16(out, 1);
  Put16(out, 1);
  out.push_back(Byte(width == 256 ? 0 : width));
  out.push_back(Byte(height == 256 ? 0 : height));
  out.push_back(0);
  out.push_back(0);
  Put16(out, 1);
  Put16(out, 32);
  Put32(out, entrySize);
  // The bitmap starts right after the 6-byte header and the single 16-byte entry.
  Put32(out, 22);
  Put32(out, 40);
  Put32(out, std::uint32_t(width));
  // Doubled because the height counts the mask rows as well; DecodeDib halves it again.
  Put32(out, std::uint32_t(height) * 2);
  Put16(out, 1);
  Put16(out, 32);
  // The last 24 bytes of the header: compression 0, the size of the colour rows, and four zeros.
  for (int i = 0; i < 6; ++i) Put32(out, i == 1 ? colorBytes : 0);
  // Rows go out bottom first, to match the positive height in the header.
  for (int y = height - 1; y >= 0; --y) {
    const Byte* row = static_cast<const Byte*>(FBitmap->ScanLine(y));
    out.insert(out.end(), row, row + std::size_t(width) * 4);
  }
  // The mask follows all colour rows in the same order. It has one bit per pixel, so opacity is
  // cut at 128: 127 sets the bit, 128 does not. Pixel 10 is bit 0x20 of byte 1.
  for (int y = height - 1; y >= 0; --y) {
    const Byte* row = static_cast<const Byte*>(FBitmap->ScanLine(y));
    std::vector<Byte> mask(maskRow, 0);
    for (int x = 0; x < width; ++x)
      if (row[4 * x + 3] < 128) mask[std::size_t(x >> 3)] |= Byte(0x80 >> (x & 7));
    out.insert(out.end(), mask.begin(), mask.end());
  }
  stream->WriteBuffer(out.data(), Int64(out.size()));
}

void TIcon::ResetFacts() {
  FEntryCount = 0;
  // No entry is chosen; 0 would name the first one.
  FEntryIndex = -1;
  FEntryBitCount = 0;
  FEntryIsPng = false;
}

bool TIcon::AssignPicture(const TBitmapGraphic& source) {
  const auto* icon = dynamic_cast<const TIcon*>(&source);
  if (icon == nullptr) return false;
  CopyPicture(*icon);
  FEntryCount = icon->FEntryCount;
  FEntryIndex = icon->FEntryIndex;
  FEntryBitCount = icon->FEntryBitCount;
  FEntryIsPng = icon->FEntryIsPng;
  return true;
}

void TIcon::AssignBitmap(const TBitmap& source) {
  auto copy = OpaqueCopy(source);
  // Must be asked before the conversion to pf32bit, while the copy still has its own format.
  const bool alpha = codecs::BitmapHasAlpha(*copy);
  // Alpha in the bitmap wins, and the transparent colour is then ignored.
  const bool keyed = !alpha && source.Transparent();
  const TColor key = keyed ? ColorToRGB(source.TransparentColor()) : clNone;
  if (copy->PixelFormat() != pf32bit) copy->SetPixelFormat(pf32bit);
  if (!alpha) {
    for (int y = 0; y < copy->Height(); ++y) {
      auto* row = static_cast<std::uint32_t*>(copy->ScanLine(y));
      for (int x = 0; x < copy->Width(); ++x) {
        const std::uint32_t p = row[x] & 0x00FFFFFFu;
        // The pixel is 0x00RRGGBB but TColor is 0x00BBGGRR, so red and blue are swapped for the
        // comparison: 0x00FF8000 becomes 0x000080FF.
        const TColor c = TColor(((p >> 16) & 255) | (p & 0xFF00) | ((p & 255) << 16));
        row[x] = p | (keyed && c == key ? 0u : 0xFF000000u);
      }
    }
  }
  FBitmap = std::move(copy);
  // Drops the bytes of a previously loaded file, which no longer describe this picture.
  FData.clear();
  FEntryCount = 1;
  FEntryIndex = 0;
  FEntryBitCount = 32;
  FEntryIsPng = false;
}

void TIcon::DrawBitmap(TCanvas* canvas, const TRect& rect) { codecs::DrawAlphaBitmap(canvas, rect, *FBitmap); }

void TIcon::LoadFromClipboardFormat(Word, THandle, HPALETTE) {
  throw EInvalidGraphicOperation("Icons cannot be pasted from the clipboard");
}

void TIcon::SaveToClipboardFormat(Word&, THandle&, HPALETTE&) {
  throw EInvalidGraphicOperation("Icons cannot be copied to the clipboard");
}
