// PNG pictures through libpng. Errors of the library return through setjmp in small
// functions that own no C++ objects, so nothing is skipped without its destructor.
#include "host/codecs/Png.h"

#include <png.h>

#include <algorithm>
#include <cstring>

#include "host/codecs/CodecPrivate.h"

namespace {

// Converts between PNG data and a bitmap held in memory, in both directions. Loading takes the
// rest of the stream into a buffer, lets libpng describe the picture through TPngHeader, prepares
// a bitmap of the matching layout, decodes into it and then swaps it in together with the facts
// about it. Saving fills a TPngWriteJob from the bitmap and the transparency fields, encodes into
// a vector and hands that to the stream in one piece. Library errors leave their text in the
// callback structure and make the setjmp functions return false, which their callers turn into
// exceptions. Transparency takes one of three forms, an alpha channel, a table of palette
// opacities or a single key colour, and loading, assigning, saving and drawing must agree on which
// is in use.
constexpr char kFormat[] = "PNG";

// The state the library's callbacks see. Plain data only.
struct TPngIo {
  // Borrowed from the buffer in LoadFromStream, which has to outlive the libpng reader.
  const Byte* Data = nullptr;
  std::size_t Size = 0;
  // Stays at or below Size, so Size - Pos cannot wrap around.
  std::size_t Pos = 0;
  char Message[256] = {};
};

void PngReadData(png_structp png, png_bytep out, png_size_t count) {
  auto* io = static_cast<TPngIo*>(png_get_io_ptr(png));
  // Comparing with what is left, rather than adding count to Pos, rules out overflow. png_error
  // does not return, so the copy below runs only when all the bytes are there.
  if (count > io->Size - io->Pos) png_error(png, "the file ends early");
  std::memcpy(out, io->Data + io->Pos, count);
  io->Pos += count;
}

// libpng requires that an error handler does not return. The jump lands in whichever of ReadHeader
// or ReadRows is running. The text is copied first, cut to 255 characters if need be, because it
// may lie in a stack frame that the jump abandons.
void OnError(png_structp png, png_const_charp message) {
  auto* io = static_cast<TPngIo*>(png_get_error_ptr(png));
  std::snprintf(io->Message, sizeof io->Message, "%s", message ? message : "error");
  png_longjmp(png, 1);
}

// Shared by reader and writer. Passing no handler at all would make libpng print its warnings to
// stderr.
void OnWarning(png_structp, png_const_charp) {}

// What the header tells, after the transformations are set up.
struct TPngHeader {
  png_uint_32 Width = 0, Height = 0;
  int BitDepth = 0, ColorType = 0, Interlace = 0;
  int Passes = 1;
  png_size_t RowBytes = 0;  // of the transformed rows
  int PaletteCount = 0;
  png_color Palette[256] = {};
  // May be smaller than PaletteCount: PNG treats palette entries without an opacity as opaque.
  int TransCount = 0;
  Byte TransAlpha[256] = {};
  // Still set after ReadHeader only if the caller has to apply the colour itself; where the
  // library turns it into an alpha channel, the flag is cleared again.
  bool HasTransColor = false;
  png_color_16 TransColor = {};
  // The layout of the rows as they are read.
  TPixelFormat Format = pf24bit;
  bool RepackTwoBit = false;  // 2-bit samples read as bytes, packed into nibbles
  bool Alpha = false;
};

// Reads up to the image data and chooses the row layout. The order matters: all transformations
// must be requested before png_read_update_info, and the row size asked for after it, or RowBytes
// would describe the file's rows instead of the transformed ones.
bool ReadHeader(png_structp png, png_infop info, TPngHeader* h) {
  // An error in any call below resumes here with a non-zero value. Locals changed since then would
  // be indeterminate, so results are kept behind the pointer h.
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  png_get_IHDR(png, info, &h->Width, &h->Height, &h->BitDepth, &h->ColorType, &h->Interlace,
               nullptr, nullptr);
  if (h->ColorType == PNG_COLOR_TYPE_PALETTE) {
    png_colorp palette = nullptr;
    int count = 0;
    if (png_get_PLTE(png, info, &palette, &count) && palette != nullptr) {
      h->PaletteCount = std::min(count, 256);
      std::memcpy(h->Palette, palette, sizeof(png_color) * std::size_t(h->PaletteCount));
    }
  }
  // For a palette picture this chunk gives a list of opacities, for grey and RGB a single colour
  // given in samples of the file's own depth.
  if (png_get_valid(png, info, PNG_INFO_tRNS)) {
    png_bytep alpha = nullptr;
    int count = 0;
    png_color_16p color = nullptr;
    png_get_tRNS(png, info, &alpha, &count, &color);
    if (h->ColorType == PNG_COLOR_TYPE_PALETTE && alpha != nullptr) {
      h->TransCount = std::clamp(count, 0, 256);
      std::memcpy(h->TransAlpha, alpha, std::size_t(h->TransCount));
    } else if (color != nullptr) {
      h->HasTransColor = true;
      h->TransColor = *color;
    }
  }

  const int depth = h->BitDepth;
  // Scales rather than dropping the low byte, so 65535 becomes 255. BitDepth keeps the value 16
  // although the rows now carry 8 bits, which is why later code limits it with std::min.
  if (depth == 16) png_set_scale_16(png);
  switch (h->ColorType) {
    case PNG_COLOR_TYPE_PALETTE:
      h->Format = depth == 1 ? pf1bit : depth == 8 ? pf8bit : pf4bit;
      // Two-bit samples go into a pf4bit bitmap. png_set_packing, when reading, spreads them to
      // one byte each, and LoadFromStream joins them in pairs afterwards.
      if (depth == 2) {
        png_set_packing(png);
        h->RepackTwoBit = true;
      }
      break;
    case PNG_COLOR_TYPE_GRAY:
      if (h->HasTransColor && depth == 16) {
        // Exact transparency needs the full sample: make it an alpha channel.
        png_set_tRNS_to_alpha(png);
        // Grey is widened to three equal channels, which with alpha makes the four bytes per pixel
        // of pf32bit. After scaling, the samples 0x1234 and 0x1235 would both be 0x12, so an
        // eight-bit key could not tell them apart.
        png_set_gray_to_rgb(png);
        png_set_bgr(png);
        h->Format = pf32bit;
        h->Alpha = true;
        h->HasTransColor = false;
      } else {
        h->Format = depth == 1 ? pf1bit : depth == 4 || depth == 2 ? pf4bit : pf8bit;
        if (depth == 2) {
          png_set_packing(png);
          h->RepackTwoBit = true;
        }
      }
      break;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
      png_set_gray_to_rgb(png);
      png_set_bgr(png);
      h->Format = pf32bit;
      h->Alpha = true;
      break;
    case PNG_COLOR_TYPE_RGB:
      // The file stores red first, the bitmap's rows blue first.
      png_set_bgr(png);
      if (h->HasTransColor && depth == 16) {
        png_set_tRNS_to_alpha(png);
        h->Format = pf32bit;
        h->Alpha = true;
        h->HasTransColor = false;
      } else {
        h->Format = pf24bit;
      }
      break;
    case PNG_COLOR_TYPE_RGB_ALPHA:
      png_set_bgr(png);
      h->Format = pf32bit;
      h->Alpha = true;
      break;
    default:
      png_error(png, "unknown colour type");
  }
  // Gives 7 for an interlaced picture and 1 otherwise. It must come before png_read_update_info,
  // and every pass has to be read over the full height.
  h->Passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  h->RowBytes = png_get_rowbytes(png, info);
  return true;
}

// Reads every pass into `rows`; `*done` counts the rows read.
bool ReadRows(png_structp png, Byte* const* rows, png_uint_32 height, int passes, long* done,
              codecs::TPercentSteps& progress) {
  // A fresh jump target is needed, as the one set in ReadHeader became invalid when that function
  // returned.
  if (setjmp(png_jmpbuf(png))) return false;
  for (int pass = 0; pass < passes; ++pass)
    for (png_uint_32 y = 0; y < height; ++y) {
      // Passing the row as the second argument makes each pass write just its own pixels, so the
      // same row memory must be kept from pass to pass.
      png_read_row(png, rows[y], nullptr);
      // Counted after the row has arrived, and through a pointer so that the value survives a
      // jump. It runs over all passes: 100 rows in 7 passes end at 700.
      ++*done;
      progress.Done(*done, Int64(height) * passes);
    }
  return true;
}

// Frees the library's structures on every way out, exceptions included. It is declared after the
// TPngIo they point to and so is destroyed before it. Info is still null if creating it failed.
struct TReadGuard {
  png_structp Png = nullptr;
  png_infop Info = nullptr;
  ~TReadGuard() {
    if (Png != nullptr) png_destroy_read_struct(&Png, Info ? &Info : nullptr, nullptr);
  }
};

struct TWriteGuard {
  png_structp Png = nullptr;
  png_infop Info = nullptr;
  ~TWriteGuard() {
    if (Png != nullptr) png_destroy_write_struct(&Png, Info ? &Info : nullptr);
  }
};

[[noreturn]] void Refuse(const String& what) { throw EInvalidGraphic("PNG picture: " + what); }

// --- writing ---

struct TPngOut {
  std::vector<Byte>* Out = nullptr;
  char Message[256] = {};
};

// Appends to the vector. A failed allocation is turned into a library error so that no C++
// exception has to pass through libpng's own frames.
void PngWriteData(png_structp png, png_bytep data, png_size_t count) {
  auto* out = static_cast<TPngOut*>(png_get_io_ptr(png));
  try {
    out->Out->insert(out->Out->end(), data, data + count);
  } catch (...) {
    png_error(png, "out of memory");
  }
}

// There is nothing to flush in memory, but a null pointer here would make libpng install its own
// flush for stdio files.
void PngFlushData(png_structp) {}

// The counterpart of OnError for writing. It casts to TPngOut, so the two handlers cannot be
// exchanged; the jump lands in WriteImage.
void OnWriteError(png_structp png, png_const_charp message) {
  auto* out = static_cast<TPngOut*>(png_get_error_ptr(png));
  std::snprintf(out->Message, sizeof out->Message, "%s", message ? message : "error");
  png_longjmp(png, 1);
}

// All that WriteImage needs, as plain data, so that the function with the setjmp owns nothing that
// needs a destructor. Bgr and StripFiller describe the rows handed in, the other fields the file.
struct TPngWriteJob {
  int Width = 0, Height = 0, BitDepth = 8, ColorType = PNG_COLOR_TYPE_RGB;
  bool Bgr = false, StripFiller = false;
  int PaletteCount = 0;
  png_color Palette[256] = {};
  int TransCount = 0;
  Byte TransAlpha[256] = {};
  bool HasTransColor = false;
  png_color_16 TransColor = {};
};

bool WriteImage(png_structp png, png_infop info, const TPngWriteJob* s, const Byte* const* rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, png_uint_32(s->Width), png_uint_32(s->Height), s->BitDepth, s->ColorType,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (s->ColorType == PNG_COLOR_TYPE_PALETTE) png_set_PLTE(png, info, s->Palette, s->PaletteCount);
  if (s->TransCount > 0)
    png_set_tRNS(png, info, s->TransAlpha, s->TransCount, nullptr);
  else if (s->HasTransColor)
    png_set_tRNS(png, info, nullptr, 0, &s->TransColor);
  png_write_info(png, info);
  // Both calls follow png_write_info because they describe the rows, not the header, and
  // png_set_filler looks at the colour type which that call has put in place. With the filler the
  // library takes four bytes per pixel and drops the fourth.
  if (s->Bgr) png_set_bgr(png);
  if (s->StripFiller) png_set_filler(png, 0, PNG_FILLER_AFTER);
  for (int y = 0; y < s->Height; ++y) png_write_row(png, rows[y]);
  png_write_end(png, info);
  return true;
}

const TPictureFormatRegistration<TPNGImage> registration({"png"}, "Portable Network Graphics");

}  // namespace

TPNGImage::TPNGImage() : TBitmapGraphic("PNG picture") {}

TPNGImage::~TPNGImage() = default;

// Everything is built in local variables and moved into the fields at the end, so a file refused
// on the way leaves the earlier picture in place.
void TPNGImage::LoadFromStream(TStream* stream) {
  std::vector<Byte> data = codecs::ReadRest(stream, kFormat);
  // The length is tested first because the signature check reads eight bytes.
  if (data.size() < 8 || png_sig_cmp(data.data(), 0, 8) != 0) Refuse("not a PNG file");

  // The chunks are walked before the library sees them: a chunk that claims more bytes
  // than the file has left would make it allocate that much. Such a chunk ends the file
  // here, except image data, which keeps the bytes it has (rows decode from them).
  std::size_t size = data.size();
  // Each chunk is a four-byte length, a four-byte type, the data and a four-byte checksum, hence
  // the step of 12 plus the length. A first chunk of 13 data bytes takes pos from 8 to 33. The
  // condition guarantees that length and type can be read.
  for (std::size_t pos = 8; pos + 8 <= size;) {
    const std::uint32_t length = (std::uint32_t(data[pos]) << 24) | (std::uint32_t(data[pos + 1]) << 16) |
                                 (std::uint32_t(data[pos + 2]) << 8) | data[pos + 3];
    const bool idat = std::memcmp(&data[pos + 4], "IDAT", 4) == 0;
    const std::size_t left = size - pos - 8;
    // Only the data is measured against the file, so a chunk missing just its checksum still
    // passes. The second limit is the largest length PNG permits.
    if (length > left || length > 0x7FFFFFFFu) {
      if (idat && left > 0) {
        // Writes the shortened length back, high byte first: with 1200 bytes left the field
        // becomes 00 00 04 B0. The reader then decodes those bytes and meets the end of the data
        // at the checksum, which leaves a partial picture.
        data[pos] = Byte(left >> 24);
        data[pos + 1] = Byte(left >> 16);
        data[pos + 2] = Byte(left >> 8);
        data[pos + 3] = Byte(left);
      } else {
        // Hides this chunk and what follows from the reader. If the image data came before it, the
        // picture can still be complete, since ReadRows does not ask for the chunks after it.
        size = pos;
      }
      break;
    }
    if (std::memcmp(&data[pos + 4], "IEND", 4) == 0) break;
    pos += 12 + std::size_t(length);
  }

  TPngIo io;
  io.Data = data.data();
  io.Size = size;
  TReadGuard guard;
  // The same TPngIo serves as error pointer here and as read pointer below, so both callbacks work
  // on one state.
  guard.Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &io, OnError, OnWarning);
  if (guard.Png == nullptr) throw EOutOfResources("PNG reader could not start");
  guard.Info = png_create_info_struct(guard.Png);
  if (guard.Info == nullptr) throw EOutOfResources("PNG reader could not start");
  png_set_read_fn(guard.Png, &io, PngReadData);
  // Bounds against hostile files: sizes, the number of ancillary chunks kept, and the
  // memory any one chunk may take (compressed text and profiles are inflated).
  png_set_user_limits(guard.Png, 1u << 20, 1u << 20);
  // These limits have to be in place before ReadHeader, which already reads the ancillary chunks
  // in front of the image data.
  png_set_chunk_cache_max(guard.Png, 256);
  png_set_chunk_malloc_max(guard.Png, 8u << 20);
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
  // In such builds a wrong checksum is ignored, so that altered input still reaches the decoding
  // code.
  png_set_crc_action(guard.Png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
#endif

  auto header = std::make_unique<TPngHeader>();
  if (!ReadHeader(guard.Png, guard.Info, header.get())) Refuse(io.Message);
  const TPngHeader& h = *header;
  const int width = int(h.Width), height = int(h.Height);
  // The bitmap's rows and the library's rows can differ in size: 100 two-bit samples arrive as 100
  // bytes but need 50 as nibbles. The larger total is checked, before either buffer is allocated.
  const Int64 stored = Int64(BytesPerScanline(width, BitsPerPixel(h.Format))) * height;
  const Int64 read = Int64(h.RowBytes) * height;
  codecs::CheckPixelBytes(std::max(stored, read), width, height, kFormat);
  // Deflate packs at most about 1032 bytes into one: more rows than the file can hold
  // are a forgery.
  const int channels = h.ColorType == PNG_COLOR_TYPE_RGB_ALPHA ? 4
                       : h.ColorType == PNG_COLOR_TYPE_RGB      ? 3
                       : h.ColorType == PNG_COLOR_TYPE_GRAY_ALPHA ? 2
                                                                  : 1;
  const Int64 raw = (Int64(h.Width) * h.BitDepth * channels + 7) / 8 + 1;
  // raw is one packed row plus its filter byte, so 1000 RGB pixels of 8 bits give 3001. With 1000
  // such rows a file of 2844 bytes is refused and one of 2845 accepted. The constant 65536 gives
  // small pictures some slack.
  if (raw * height > Int64(data.size()) * 1032 + 65536)
    Refuse("the image data cannot fill " + IntToStr(width) + " x " + IntToStr(height) + " pixels");

  Progress(this, psStarting, 0, false, TRect{}, "");
  std::vector<TRGBQuad> colors;
  if (h.ColorType == PNG_COLOR_TYPE_PALETTE) {
    for (int i = 0; i < h.PaletteCount; ++i)
      colors.push_back(TRGBQuad{h.Palette[i].blue, h.Palette[i].green, h.Palette[i].red, 0});
    // Without palette entries a grey ramp stands in, so that the indexed bitmap still has colours.
    if (colors.empty()) colors = codecs::GreyColors(1 << std::min(h.BitDepth, 8));
  } else if (h.Format != pf24bit && h.Format != pf32bit) {
    colors = codecs::GreyColors(1 << std::min(h.BitDepth, 8));
  }

  auto bitmap = std::make_unique<TBitmap>();
  // Rows of whole-byte pixels without interlacing are each written once; passes of an
  // interlaced picture fill in pixels of rows already there, and the reader keeps the
  // bits past the last pixel of a row of smaller pixels.
  const bool rowsWrittenOnce = h.Passes == 1 && BitsPerPixel(h.Format) >= 8 && !h.RepackTwoBit;
  std::vector<Byte*> rows = rowsWrittenOnce ? codecs::PrepareRowsToWrite(*bitmap, width, height, h.Format, colors)
                                            : codecs::PrepareBitmap(*bitmap, width, height, h.Format, colors);
  std::vector<Byte> twoBit;  // rows of byte samples, packed into nibbles afterwards
  std::vector<Byte*> readRows = rows;
  if (h.RepackTwoBit) {
    // One byte per sample, zeroed so that samples which are not reached become index 0. The
    // bitmap's own rows are filled from here after decoding.
    twoBit.assign(std::size_t(width) * std::size_t(height), 0);
    for (int y = 0; y < height; ++y) readRows[std::size_t(y)] = twoBit.data() + std::size_t(y) * width;
  } else if (h.RowBytes > std::size_t(bitmap->RowBytes())) {
    // The library writes RowBytes into each row, so a longer row would run past the bitmap's
    // memory.
    Refuse("unexpected row layout");
  }

  long done = 0;
  codecs::TPercentSteps progress([this](Byte percent) { Progress(this, psRunning, percent, false, TRect{}, ""); });
  const bool complete = ReadRows(guard.Png, readRows.data(), h.Height, h.Passes, &done, progress);
  // An error after at least one row is accepted and recorded in FPartial; with no row at all there
  // is nothing to show.
  if (!complete && done == 0) Refuse(io.Message);

  if (h.RepackTwoBit) {
    for (int y = 0; y < height; ++y) {
      const Byte* in = readRows[std::size_t(y)];
      Byte* out = rows[std::size_t(y)];
      // The left pixel goes into the high nibble. Samples 3, 1, 2 become 0x31 and 0x20, the
      // missing right neighbour of an odd width counting as 0.
      for (int x = 0; x < width; x += 2)
        out[x >> 1] = Byte(((in[x] & 15) << 4) | (x + 1 < width ? (in[x + 1] & 15) : 0));
    }
  }
  // Here done is a plain row count, because this case has a single pass.
  if (rowsWrittenOnce) codecs::ClearUnwritten(*bitmap, rows, int(done), h.RowBytes);

  // Commit: the new picture replaces the old one only now.
  FBitmap = std::move(bitmap);
  // Depth and colour type are the file's, not the bitmap's: 16-bit grey with alpha reports 16 and
  // 4 although its pixels are pf32bit.
  FBitDepth = h.BitDepth;
  FColorType = h.ColorType;
  FInterlaced = h.Interlace != PNG_INTERLACE_NONE;
  FHasAlpha = h.Alpha;
  FPartial = !complete;
  // Cleared first, so that no transparency of the previous picture remains when none of the cases
  // below applies.
  FPaletteAlpha.clear();
  FTransparentKey = clNone;
  if (h.ColorType == PNG_COLOR_TYPE_PALETTE && h.TransCount > 0) {
    FPaletteAlpha.assign(h.TransAlpha, h.TransAlpha + h.TransCount);
  } else if (h.HasTransColor && h.ColorType == PNG_COLOR_TYPE_GRAY) {
    // The grey sample is an index into the grey ramp.
    const int count = 1 << h.BitDepth;
    // The chunk's field is 16 bits wide and may exceed the ramp, so it is clamped. For 4-bit grey
    // with transparent sample 5 the table gets 16 entries of 255, with entry 5 set to 0.
    // Sixteen-bit grey does not get here, its key having become alpha.
    const int index = std::min<int>(h.TransColor.gray, count - 1);
    FPaletteAlpha.assign(std::size_t(count), 255);
    FPaletteAlpha[std::size_t(index)] = 0;
  } else if (h.HasTransColor && h.ColorType == PNG_COLOR_TYPE_RGB) {
    // TColor holds red in the low byte: red 255, green 128, blue 0 give 0x0080FF.
    FTransparentKey = TColor((h.TransColor.red & 255) | ((h.TransColor.green & 255) << 8) |
                             ((h.TransColor.blue & 255) << 16));
  }
  SetTransparent(FHasAlpha || !FPaletteAlpha.empty() || FTransparentKey != clNone);
  Progress(this, psEnding, 100, true, TRect{0, 0, width, height}, "");
  Changed(this);
}

// Encodes the current pixels, not the facts read from a file: samples come out with at most 8 bits
// and rows are not interlaced. FBitmap must exist. The stream is touched only after the whole
// picture has been encoded, so a library error writes nothing to it.
void TPNGImage::Encode(TStream* stream) {
  // Formats PNG has no rows for are written through a 24-bit copy.
  TBitmap converted;
  const TBitmap* source = FBitmap.get();
  const TPixelFormat format = FBitmap->PixelFormat();
  if (format == pf15bit || format == pf16bit) {
    converted.Assign(FBitmap.get());
    converted.SetPixelFormat(pf24bit);
    source = &converted;
  }

  auto job = std::make_unique<TPngWriteJob>();
  job->Width = source->Width();
  job->Height = source->Height();
  const TPixelFormat f = source->PixelFormat();
  if (f == pf1bit || f == pf4bit || f == pf8bit) {
    const int bits = BitsPerPixel(f);
    const auto& colors = source->Colors();
    job->BitDepth = bits;
    // Grey is chosen only if the colours equal the full ramp for this depth and no opacities are
    // set. A grey picture with a transparent sample is therefore written with a palette, where its
    // opacity table can go.
    if (colors == codecs::GreyColors(1 << bits) && FPaletteAlpha.empty()) {
      job->ColorType = PNG_COLOR_TYPE_GRAY;
    } else {
      job->ColorType = PNG_COLOR_TYPE_PALETTE;
      // Every index the rows can hold gets an entry (black past the bitmap's colours,
      // as such pixels show), so that the writer never meets a stray index.
      job->PaletteCount = 1 << bits;
      for (int i = 0; i < job->PaletteCount; ++i) {
        const TRGBQuad q = std::size_t(i) < colors.size() ? colors[std::size_t(i)] : TRGBQuad{};
        job->Palette[i] = png_color{q.rgbRed, q.rgbGreen, q.rgbBlue};
      }
      // The table may not have more entries than the palette; this also keeps the copy within the
      // 256 bytes of TransAlpha.
      job->TransCount = std::min<int>(int(FPaletteAlpha.size()), job->PaletteCount);
      std::copy_n(FPaletteAlpha.begin(), job->TransCount, job->TransAlpha);
    }
  } else if (f == pf24bit) {
    job->ColorType = PNG_COLOR_TYPE_RGB;
    job->Bgr = true;
    if (FTransparentKey != clNone) {
      job->HasTransColor = true;
      const TColor c = ColorToRGB(FTransparentKey);
      job->TransColor.red = png_uint_16(c & 255);
      job->TransColor.green = png_uint_16((c >> 8) & 255);
      job->TransColor.blue = png_uint_16((c >> 16) & 255);
    }
  } else {
    job->Bgr = true;
    if (FHasAlpha) {
      job->ColorType = PNG_COLOR_TYPE_RGB_ALPHA;
    } else {
      job->ColorType = PNG_COLOR_TYPE_RGB;
      // The rows have four bytes per pixel but the fourth carries no alpha, so it is left out of
      // the file.
      job->StripFiller = true;
    }
  }

  std::vector<const Byte*> rows(std::size_t(job->Height));
  for (int y = 0; y < job->Height; ++y) rows[std::size_t(y)] = static_cast<const Byte*>(source->ScanLine(y));

  std::vector<Byte> out;
  // Half the raw size is just a starting guess; the vector grows if the result is larger.
  out.reserve(std::size_t(source->RowBytes()) * std::size_t(job->Height) / 2 + 1024);
  TPngOut sink;
  sink.Out = &out;
  TWriteGuard guard;
  guard.Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, OnWriteError, OnWarning);
  if (guard.Png == nullptr) throw EOutOfResources("PNG writer could not start");
  guard.Info = png_create_info_struct(guard.Png);
  if (guard.Info == nullptr) throw EOutOfResources("PNG writer could not start");
  png_set_write_fn(guard.Png, &sink, PngWriteData, PngFlushData);
  if (!WriteImage(guard.Png, guard.Info, job.get(), rows.data()))
    throw EInvalidGraphicOperation(String("PNG picture could not be written: ") + sink.Message);
  stream->WriteBuffer(out.data(), Int64(out.size()));
}

// Resets every field this class adds to the base. A new field about the picture belongs here and
// also in LoadFromStream, AssignPicture and AssignBitmap.
void TPNGImage::ResetFacts() {
  FPaletteAlpha.clear();
  FTransparentKey = clNone;
  FHasAlpha = FPartial = FInterlaced = false;
  FBitDepth = FColorType = 0;
}

// Returns false, with nothing changed, if the source is not a PNG picture.
bool TPNGImage::AssignPicture(const TBitmapGraphic& source) {
  const auto* png = dynamic_cast<const TPNGImage*>(&source);
  if (png == nullptr) return false;
  CopyPicture(*png);
  FBitDepth = png->FBitDepth;
  FColorType = png->FColorType;
  FInterlaced = png->FInterlaced;
  FHasAlpha = png->FHasAlpha;
  FPartial = png->FPartial;
  FPaletteAlpha = png->FPaletteAlpha;
  FTransparentKey = png->FTransparentKey;
  // Taken over separately from the facts, because a picture with alpha may have had its
  // transparency switched off. The qualified name calls the base version without virtual dispatch.
  TGraphic::SetTransparent(png->Transparent());
  return true;
}

// The copy is made before any field changes. Pixels and colours are then read from the copy, the
// transparent colour from the bitmap passed in.
void TPNGImage::AssignBitmap(const TBitmap& bitmap) {
  auto copy = OpaqueCopy(bitmap);
  const TPixelFormat f = copy->PixelFormat();
  FPaletteAlpha.clear();
  FTransparentKey = clNone;
  FHasAlpha = false;
  FPartial = false;
  FInterlaced = false;
  if (f == pf1bit || f == pf4bit || f == pf8bit) {
    FBitDepth = BitsPerPixel(f);
    FColorType = PNG_COLOR_TYPE_PALETTE;
    if (bitmap.Transparent()) {
      const TColor key = ColorToRGB(bitmap.TransparentColor());
      const auto& colors = copy->Colors();
      for (std::size_t i = 0; i < colors.size(); ++i) {
        const TColor c = TColor(colors[i].rgbRed | (colors[i].rgbGreen << 8) | (colors[i].rgbBlue << 16));
        if (c == key) {
          // The table is created at the first match and left alone by later ones, so it stays
          // empty, meaning opaque, if no entry has the key colour. Duplicates all become
          // transparent: matches at 3 and 7 of 16 colours give 16 entries with zeros at 3 and 7.
          FPaletteAlpha.resize(colors.size(), 255);
          FPaletteAlpha[i] = 0;
        }
      }
    }
  } else if (f == pf24bit || f == pf15bit || f == pf16bit) {
    FBitDepth = 8;
    FColorType = PNG_COLOR_TYPE_RGB;
    if (bitmap.Transparent()) FTransparentKey = ColorToRGB(bitmap.TransparentColor());
  } else {
    FBitDepth = 8;
    FHasAlpha = codecs::BitmapHasAlpha(*copy);
    FColorType = FHasAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB;
  }
  FBitmap = std::move(copy);
  SetTransparent(FHasAlpha || !FPaletteAlpha.empty() || FTransparentKey != clNone);
}

void TPNGImage::AssignTo(TPersistent* Dest) {
  TBitmapGraphic::AssignTo(Dest);
  auto* bitmap = dynamic_cast<TBitmap*>(Dest);
  if (bitmap == nullptr) return;
  // A single transparent colour carries over as the bitmap's transparent colour.
  TColor key = FTransparentKey;
  if (key == clNone && !FPaletteAlpha.empty()) {
    // Only a fully transparent entry can become a key colour, and the first one is taken; an
    // opacity such as 128 is not carried over. The index is checked because the table's length is
    // independent of the number of colours.
    const auto zero = std::find(FPaletteAlpha.begin(), FPaletteAlpha.end(), Byte(0));
    const std::size_t index = std::size_t(zero - FPaletteAlpha.begin());
    if (zero != FPaletteAlpha.end() && index < FBitmap->Colors().size()) {
      const TRGBQuad q = FBitmap->Colors()[index];
      key = TColor(q.rgbRed | (q.rgbGreen << 8) | (q.rgbBlue << 16));
    }
  }
  if (key != clNone) {
    bitmap->SetTransparentColor(key);
    bitmap->SetTransparent(true);
  }
}

// Picks the drawing route by the form of transparency, alpha channel first, then palette
// opacities, then key colour. With Transparent off, all three are drawn opaque by the last branch.
void TPNGImage::DrawBitmap(TCanvas* canvas, const TRect& rect) {
  if (Transparent() && FHasAlpha) {
    codecs::DrawAlphaBitmap(canvas, rect, *FBitmap);
  } else if (Transparent() && !FPaletteAlpha.empty()) {
    codecs::DrawIndexedAlpha(canvas, rect, *FBitmap, FPaletteAlpha);
  } else {
    const bool keyed = Transparent() && FTransparentKey != clNone;
    if (keyed) FBitmap->SetTransparentColor(FTransparentKey);
    // Set in both directions, since FBitmap keeps the flag from an earlier draw.
    FBitmap->SetTransparent(keyed);
    canvas->StretchDraw(rect, FBitmap.get());
  }
}
