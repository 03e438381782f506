// GIF pictures through giflib's record-level interface: the first frame is decoded line
// by line onto the logical screen; later frames are only walked (their descriptors are
// checked, their data skipped), which is how a picture of forged extents is caught.
#include "host/codecs/Gif.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>

#include "host/codecs/CodecPrivate.h"

namespace {

// Loading pulls the rest of the stream into memory and gives giflib a read cursor over it, then
// walks the records in one loop. That loop keeps its results in locals, and the fields are set
// only after it ends, so a refused file leaves the earlier picture in place. Damage found before
// the first decoded frame throws, while damage after it just ends the walk. Encoding runs the
// other way: giflib writes into a byte vector, which reaches the stream only once closing has
// succeeded. The assign methods replace the bitmap and must set the GIF facts along with it,
// because drawing and encoding both use the transparent index.
constexpr char kFormat[] = "GIF";
// LZW with 12-bit codes yields at most 4096 pixels from a code of 12 bits.
constexpr Int64 kMaxPixelsPerByte = 4096;

// Read cursor that giflib gets as its user data. Pos never passes Size, so the subtraction in
// ReadGif cannot wrap.
struct TGifIo {
  const Byte* Data = nullptr;
  std::size_t Size = 0;
  std::size_t Pos = 0;
};

// Input callback for giflib. Near the end of the data it returns fewer bytes than asked, which
// giflib takes as a read failure, so a truncated file surfaces as an ordinary GIF_ERROR.
int ReadGif(GifFileType* gif, GifByteType* out, int count) {
  auto* io = static_cast<TGifIo*>(gif->UserData);
  // A negative count becomes 0 before the cast; cast directly it would turn into a huge unsigned
  // number.
  const std::size_t n = std::min<std::size_t>(std::size_t(std::max(count, 0)), io->Size - io->Pos);
  std::memcpy(out, io->Data + io->Pos, n);
  io->Pos += n;
  return int(n);
}

// Closes the decoder on every way out of LoadFromStream, including the exceptions thrown by
// Refuse.
struct TGifCloser {
  GifFileType* Gif = nullptr;
  ~TGifCloser() {
    if (Gif != nullptr) {
      int error = 0;
      DGifCloseFile(Gif, &error);
    }
  }
};

// GifErrorString gives null for a code it does not know, and the number is shown instead, as in
// "error 7".
String GifMessage(int code) {
  const char* text = GifErrorString(code);
  return text != nullptr ? String(text) : "error " + IntToStr(code);
}

[[noreturn]] void Refuse(const String& what) { throw EInvalidGraphic("GIF picture: " + what); }

// The screen shows the frames; one far larger than any file of this size could cover is a
// forgery, whether the file states it or a frame placed far out makes it.
void RefuseScreenBeyondFile(int screenW, int screenH, Int64 fileBytes) {
  // The product is taken in 64 bits. A file of 1000 bytes allows 1000 * 4096 + 1048576 = 5144576
  // pixels: 2000 x 2000 passes, 3000 x 2000 is refused. The added 2^20 keeps tiny files with a
  // screen of up to 1024 x 1024 loadable.
  if (Int64(screenW) * screenH > fileBytes * kMaxPixelsPerByte + (Int64(1) << 20))
    Refuse("logical screen too large for the file (" + IntToStr(screenW) + " x " + IntToStr(screenH) + ")");
}

// Rows of an interlaced frame arrive in four passes.
std::vector<int> FrameRowOrder(int height, bool interlaced) {
  // Element i is the picture row that the i-th decoded line belongs to.
  std::vector<int> order;
  order.reserve(std::size_t(height));
  if (!interlaced) {
    for (int y = 0; y < height; ++y) order.push_back(y);
    return order;
  }
  static const int start[4] = {0, 4, 2, 1}, step[4] = {8, 8, 4, 2};
  // For a height of 10 the passes give 0 8, then 4, then 2 6, then 1 3 5 7 9. Each row turns up
  // exactly once, and a pass whose start lies beyond the height adds nothing.
  for (int pass = 0; pass < 4; ++pass)
    for (int y = start[pass]; y < height; y += step[pass]) order.push_back(y);
  return order;
}

// Turns a giflib colour map into bitmap colours, swapping to the blue, green, red order of
// TRGBQuad. A missing map gives an empty vector, which the loader replaces with a grey ramp.
std::vector<TRGBQuad> ColorsOf(const ColorMapObject* map) {
  std::vector<TRGBQuad> colors;
  if (map == nullptr || map->Colors == nullptr) return colors;
  const int count = std::clamp(map->ColorCount, 0, 256);
  for (int i = 0; i < count; ++i)
    colors.push_back(TRGBQuad{map->Colors[i].Blue, map->Colors[i].Green, map->Colors[i].Red, 0});
  return colors;
}

// --- writing ---

struct TGifOut {
  std::vector<Byte>* Out = nullptr;
};

// Output callback for giflib. An exception must not travel through the C library's frames, so a
// failed allocation is reported as 0 bytes written, which giflib turns into a write error.
int WriteGif(GifFileType* gif, const GifByteType* data, int count) {
  auto* out = static_cast<TGifOut*>(gif->UserData);
  try {
    out->Out->insert(out->Out->end(), data, data + count);
  } catch (...) {
    return 0;
  }
  return count;
}

const TPictureFormatRegistration<TGIFImage> registration({"gif"}, "GIF Image");

}  // namespace

TGIFImage::TGIFImage() : TBitmapGraphic("GIF picture") {}

TGIFImage::~TGIFImage() = default;

// The transparent index resets to -1 because 0 is a valid palette index.
void TGIFImage::ResetFacts() {
  FVersion = gvNone;
  FBitsPerPixel = FColorResolution = FBackgroundIndex = FFrameCount = 0;
  FTransparentIndex = -1;
  FInterlaced = FPartial = false;
}

void TGIFImage::LoadFromStream(TStream* stream) {
  std::vector<Byte> data = codecs::ReadRest(stream, kFormat);
  // The length test comes first, since the signature and version comparisons read six bytes.
  if (data.size() < 6 || std::memcmp(data.data(), "GIF", 3) != 0) Refuse("not a GIF file");
  // An unknown version is no reason to refuse: a file starting "GIF88a" goes on with gvNone.
  TGIFVersion version = gvNone;
  if (std::memcmp(data.data() + 3, "87a", 3) == 0) version = gv87a;
  if (std::memcmp(data.data() + 3, "89a", 3) == 0) version = gv89a;

  // giflib keeps the address of io, so io and the data it points to are declared before the closer
  // and outlive the handle.
  TGifIo io;
  io.Data = data.data();
  io.Size = data.size();
  int error = 0;
  TGifCloser closer;
  closer.Gif = DGifOpen(&io, ReadGif, &error);
  if (closer.Gif == nullptr) Refuse(GifMessage(error));
  GifFileType* gif = closer.Gif;

  const Int64 fileBytes = Int64(data.size());
  int screenW = gif->SWidth, screenH = gif->SHeight;
  // The absolute limit is tested first, then the one relative to the file's size. Both come before
  // any pixel memory is allocated.
  if (Int64(screenW) * screenH > kMaxPictureBytes)
    Refuse("logical screen too large (" + IntToStr(screenW) + " x " + IntToStr(screenH) + ")");
  RefuseScreenBeyondFile(screenW, screenH, fileBytes);

  auto bitmap = std::make_unique<TBitmap>();
  std::vector<Byte*> rows;
  std::vector<TRGBQuad> colors;
  int transparent = -1;     // of the graphic control extension before the first frame
  // Holds the value of the latest graphic control extension until a frame uses it up. Keeping it
  // apart from transparent stops extensions of later frames from changing the picture already
  // decoded.
  int pendingTransparent = -1;
  int frames = 0;
  bool interlaced = false, partial = false, decoded = false;
  int bits = 0;

  for (bool more = true; more;) {
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif, &type) == GIF_ERROR) {
      if (decoded) break;  // damage after the first frame: the picture stands
      Refuse(GifMessage(gif->Error));
    }
    switch (type) {
      case EXTENSION_RECORD_TYPE: {
        int code = 0;
        GifByteType* block = nullptr;
        if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) {
          if (decoded) { more = false; break; }
          Refuse(GifMessage(gif->Error));
        }
        // block[0] is the length of the sub-block, so it must be at least 4 before block[4], the
        // transparent index, is read. Bit 0 of block[1] says whether that index counts; when it is
        // clear, an earlier pending index is dropped.
        if (code == GRAPHICS_EXT_FUNC_CODE && block != nullptr && block[0] >= 4)
          pendingTransparent = (block[1] & 1) ? int(block[4]) : -1;
        // All sub-blocks must be read up to the terminator, where giflib sets block to null.
        // Otherwise the next record type would be read from the middle of the extension.
        while (block != nullptr) {
          if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) {
            // This break leaves only the inner loop; clearing more is what ends the walk.
            if (decoded) { more = false; break; }
            Refuse(GifMessage(gif->Error));
          }
        }
        break;
      }
      case IMAGE_DESC_RECORD_TYPE: {
        if (DGifGetImageDesc(gif) == GIF_ERROR) {
          if (decoded) { more = false; break; }
          Refuse(GifMessage(gif->Error));
        }
        // A reference into the decoder's state, which the next DGifGetImageDesc overwrites.
        const GifImageDesc& d = gif->Image;
        // Frames count as soon as their descriptor is read, so those without pixels are included.
        ++frames;
        const Int64 frameArea = Int64(d.Width) * d.Height;
        // The smallest area from the origin that holds both screen and frame. A 10 x 10 frame at
        // (60000, 60000) on a 100 x 100 screen makes 60010 x 60010, so a small frame placed far
        // out is measured by its position too.
        const Int64 extentW = std::max<Int64>(screenW, Int64(d.Left) + d.Width);
        const Int64 extentH = std::max<Int64>(screenH, Int64(d.Top) + d.Height);
        if (extentW * extentH > kMaxPictureBytes)
          Refuse("a frame reaches far beyond the logical screen (" + IntToStr(d.Left) + ", " +
                 IntToStr(d.Top) + ", " + IntToStr(d.Width) + " x " + IntToStr(d.Height) + ")");
        // No allowance is added here, unlike the screen test: a frame's pixels must come from the
        // file's own data.
        if (frameArea > fileBytes * kMaxPixelsPerByte)
          Refuse("the image data cannot fill a frame of " + IntToStr(d.Width) + " x " +
                 IntToStr(d.Height) + " pixels");
        if (decoded || frameArea == 0) {
          // Later frames, and frames without pixels: skip their data.
          int codeSize = 0;
          GifByteType* block = nullptr;
          // Fetches the compressed blocks without decoding them. As with extensions, they must be
          // read to the end to reach the next record.
          if (DGifGetCode(gif, &codeSize, &block) == GIF_ERROR) { more = false; break; }
          while (block != nullptr)
            if (DGifGetCodeNext(gif, &block) == GIF_ERROR) { more = false; break; }
          // An extension applies to the one frame after it, so a skipped frame uses it up as well.
          pendingTransparent = -1;
          break;
        }

        // The first frame.
        transparent = pendingTransparent;
        interlaced = d.Interlace;
        if (screenW <= 0 || screenH <= 0) {
          // No logical screen: the frame's extent serves.
          screenW = int(std::min<Int64>(Int64(d.Left) + d.Width, 65535));
          screenH = int(std::min<Int64>(Int64(d.Top) + d.Height, 65535));
          RefuseScreenBeyondFile(screenW, screenH, fileBytes);
        }
        if (screenW <= 0 || screenH <= 0) Refuse("the picture has no pixels");
        // The frame's own colour table takes precedence over the global one.
        const ColorMapObject* map = d.ColorMap != nullptr ? d.ColorMap : gif->SColorMap;
        colors = ColorsOf(map);
        bits = map != nullptr ? std::clamp(map->BitsPerPixel, 1, 8) : 8;
        if (colors.empty()) colors = codecs::GreyColors(256);
        rows = codecs::PrepareBitmap(*bitmap, screenW, screenH, pf8bit, colors);
        // Whatever the frame does not cover, or a truncated file does not deliver, keeps this
        // index: see-through if there is a transparent colour, otherwise the background.
        const int fill = transparent >= 0 ? transparent : gif->SBackGroundColor;
        for (Byte* row : rows) std::memset(row, fill & 255, std::size_t(screenW));

        Progress(this, psStarting, 0, false, TRect{}, "");
        // As wide as the frame, not the screen, because giflib writes d.Width pixels even where
        // the frame sticks out.
        std::vector<GifPixelType> line(std::size_t(std::max(d.Width, 1)));
        const std::vector<int> order = FrameRowOrder(d.Height, d.Interlace);
        // Screen columns the frame covers, x1 excluded. With Left 5, Width 10 and a screen 12 wide
        // they are 5 to 11, read from line[0] to line[6].
        const int x0 = std::max(d.Left, 0), x1 = std::min(d.Left + d.Width, screenW);
        int done = 0;
        codecs::TPercentSteps progress(
            [this](Byte percent) { Progress(this, psRunning, percent, false, TRect{}, ""); });
        for (int i = 0; i < d.Height; ++i) {
          // A failed line ends decoding but keeps the rows before it.
          if (DGifGetLine(gif, line.data(), d.Width) == GIF_ERROR) {
            partial = true;
            break;
          }
          ++done;
          progress.Done(done, d.Height);
          const int y = d.Top + order[std::size_t(i)];
          // Rows outside the screen are dropped only after being read, since the compressed data
          // is sequential and the following rows depend on it.
          if (y < 0 || y >= screenH || x0 >= x1) continue;
          Byte* out = rows[std::size_t(y)];
          for (int x = x0; x < x1; ++x) {
            const Byte p = line[std::size_t(x - d.Left)];
            if (int(p) != transparent) out[x] = p;
          }
        }
        // At least one complete row is needed for a partial picture; with none the file is refused
        // with giflib's message.
        if (partial && done == 0 && d.Height > 0) Refuse(GifMessage(gif->Error));
        decoded = true;
        pendingTransparent = -1;
        // After a failed line the decoder no longer stands at a record boundary, so nothing
        // further is read.
        if (partial) more = false;
        break;
      }
      case TERMINATE_RECORD_TYPE:
        more = false;
        break;
      default:
        if (decoded) {
          more = false;
          break;
        }
        Refuse("unknown record");
    }
  }
  if (!decoded) Refuse("the file holds no frame");

  // From here on the new picture replaces the old one. The closer still holds the decoder open, so
  // its screen fields can be read below.
  FBitmap = std::move(bitmap);
  FData = std::move(data);
  FVersion = version;
  FBitsPerPixel = bits;
  FColorResolution = gif->SColorResolution;
  FBackgroundIndex = gif->SBackGroundColor;
  FTransparentIndex = transparent;
  FFrameCount = frames;
  FInterlaced = interlaced;
  FPartial = partial;
  // Index 0 is a real transparent colour, hence the comparison with >= 0.
  SetTransparent(transparent >= 0);
  Progress(this, psEnding, 100, true, TRect{0, 0, FBitmap->Width(), FBitmap->Height()}, "");
  Changed(this);
}

// Writes the bitmap as a single frame that is not interlaced. Bitmaps that are not indexed go
// through a temporary pf8bit copy, leaving FBitmap untouched.
void TGIFImage::Encode(TStream* stream) {
  TBitmap converted;
  const TBitmap* source = FBitmap.get();
  const TPixelFormat f = FBitmap->PixelFormat();
  if (f != pf1bit && f != pf4bit && f != pf8bit) {
    converted.Assign(FBitmap.get());
    converted.SetPixelFormat(pf8bit);
    source = &converted;
  }
  const int width = source->Width(), height = source->Height();
  const int bitsPer = ::BitsPerPixel(source->PixelFormat());
  std::vector<TRGBQuad> colors = source->Colors();
  // giflib accepts only colour maps whose size is a power of two. Five colours give mapBits 3 and
  // a table of 8, the added entries being black; the minimum is two entries.
  int mapBits = 1;
  while ((1 << mapBits) < int(colors.size())) ++mapBits;
  colors.resize(std::size_t(1) << mapBits);
  std::vector<GifColorType> entries(colors.size());
  for (std::size_t i = 0; i < colors.size(); ++i)
    entries[i] = GifColorType{colors[i].rgbRed, colors[i].rgbGreen, colors[i].rgbBlue};

  std::vector<Byte> out;
  TGifOut sink{&out};
  int error = 0;
  GifFileType* gif = EGifOpen(&sink, WriteGif, &error);
  if (gif == nullptr) throw EInvalidGraphicOperation("GIF picture could not be written: " + GifMessage(error));
  ColorMapObject* map = GifMakeMapObject(int(entries.size()), entries.data());
  // Each later step runs only while ok holds, so after a failure control falls through to the
  // clean-up rather than leaving early and leaking gif or map.
  bool ok = map != nullptr;
  // Must precede the screen descriptor, because that call writes the signature with the version.
  EGifSetGifVersion(gif, true);
  ok = ok && EGifPutScreenDesc(gif, width, height, mapBits, 0, map) != GIF_ERROR;
  // The index must fall inside the padded table; otherwise no extension is written and the file is
  // opaque. The extension has to come before the image descriptor it applies to.
  if (ok && FTransparentIndex >= 0 && FTransparentIndex < int(colors.size())) {
    GraphicsControlBlock gcb{};
    gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
    gcb.TransparentColor = FTransparentIndex;
    GifByteType ext[4];
    const size_t len = EGifGCBToExtension(&gcb, ext);
    ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(len), ext) != GIF_ERROR;
  }
  // The null map makes the frame use the global table written with the screen descriptor.
  ok = ok && EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) != GIF_ERROR;
  std::vector<GifPixelType> line(static_cast<std::size_t>(width));
  for (int y = 0; ok && y < height; ++y) {
    const Byte* in = static_cast<const Byte*>(source->ScanLine(y));
    // Unpacks to one index per byte. The leftmost pixel sits in the high bits: with 4 bits x = 0
    // is the upper half of byte 0, and with 1 bit x = 10 is bit 5 of byte 1.
    for (int x = 0; x < width; ++x)
      line[std::size_t(x)] = bitsPer == 8 ? in[x]
                             : bitsPer == 4 ? Byte((in[x >> 1] >> ((x & 1) ? 0 : 4)) & 15)
                                            : Byte((in[x >> 3] >> (7 - (x & 7))) & 1);
    ok = EGifPutLine(gif, line.data(), width) != GIF_ERROR;
  }
  // Read before closing, which frees the handle.
  const int gifError = gif->Error;
  // Closing also writes the trailer, so it can fail by itself and is checked even when all rows
  // went through.
  if (EGifCloseFile(gif, &error) == GIF_ERROR) ok = false;
  // giflib made its own copy for the screen descriptor, so this map still belongs to this method.
  if (map != nullptr) GifFreeMapObject(map);
  if (!ok) throw EInvalidGraphicOperation("GIF picture could not be written: " + GifMessage(gifError ? gifError : error));
  stream->WriteBuffer(out.data(), Int64(out.size()));
}

// Returns false without changing anything when the source is not a GIF picture.
bool TGIFImage::AssignPicture(const TBitmapGraphic& source) {
  const auto* gif = dynamic_cast<const TGIFImage*>(&source);
  if (gif == nullptr) return false;
  CopyPicture(*gif);
  FVersion = gif->FVersion;
  FBitsPerPixel = gif->FBitsPerPixel;
  FColorResolution = gif->FColorResolution;
  FBackgroundIndex = gif->FBackgroundIndex;
  FTransparentIndex = gif->FTransparentIndex;
  FFrameCount = gif->FFrameCount;
  FInterlaced = gif->FInterlaced;
  FPartial = gif->FPartial;
  // Copies the current setting, not one derived from the index, so a source whose transparency was
  // switched off stays that way.
  TGraphic::SetTransparent(gif->Transparent());
  return true;
}

void TGIFImage::AssignBitmap(const TBitmap& source) {
  auto copy = OpaqueCopy(source);
  if (copy->PixelFormat() != pf1bit && copy->PixelFormat() != pf4bit && copy->PixelFormat() != pf8bit)
    copy->SetPixelFormat(pf8bit);
  // Stays -1, meaning opaque, when no palette entry equals the key colour. The first of several
  // equal entries is taken. TColor keeps red in the low byte, so pure red compares as 0x0000FF.
  int index = -1;
  if (source.Transparent()) {
    const TColor key = ColorToRGB(source.TransparentColor());
    const auto& colors = copy->Colors();
    for (std::size_t i = 0; i < colors.size() && index < 0; ++i)
      if (TColor(colors[i].rgbRed | (colors[i].rgbGreen << 8) | (colors[i].rgbBlue << 16)) == key)
        index = int(i);
  }
  // Smallest number of bits that can index the palette, at least 1: 16 colours give 4, 17 give 5.
  int bits = 1;
  while ((std::size_t(1) << bits) < copy->Colors().size()) ++bits;
  // Clears the facts of the previous picture first, so those not set below, such as the background
  // index and the partial flag, do not survive.
  ResetFacts();
  FBitmap = std::move(copy);
  // The loaded bytes no longer match the bitmap and must not be saved in its place.
  FData.clear();
  FVersion = gv89a;
  FBitsPerPixel = bits;
  FColorResolution = bits;
  FTransparentIndex = index;
  FFrameCount = 1;
  TGraphic::SetTransparent(index >= 0);
}

// After the base class has done its part, a target bitmap also gets the transparent index
// translated into a colour, since TBitmap marks transparency by colour.
void TGIFImage::AssignTo(TPersistent* Dest) {
  TBitmapGraphic::AssignTo(Dest);
  auto* bitmap = dynamic_cast<TBitmap*>(Dest);
  if (bitmap == nullptr) return;
  const auto& colors = FBitmap->Colors();
  if (FTransparentIndex >= 0 && std::size_t(FTransparentIndex) < colors.size()) {
    const TRGBQuad q = colors[std::size_t(FTransparentIndex)];
    bitmap->SetTransparentColor(TColor(q.rgbRed | (q.rgbGreen << 8) | (q.rgbBlue << 16)));
    bitmap->SetTransparent(true);
  }
}

void TGIFImage::DrawBitmap(TCanvas* canvas, const TRect& rect) {
  if (Transparent() && FTransparentIndex >= 0) {
    // One opacity per palette index, ending at the transparent one: index 3 gives 255, 255, 255,
    // 0.
    std::vector<Byte> alpha(std::size_t(FTransparentIndex) + 1, 255);
    alpha[std::size_t(FTransparentIndex)] = 0;
    codecs::DrawIndexedAlpha(canvas, rect, *FBitmap, alpha);
    return;
  }
  TBitmapGraphic::DrawBitmap(canvas, rect);
}
