// JPEG pictures through libjpeg(-turbo). The library's errors return through setjmp in
// small functions that own no C++ objects; rows decode straight into the bitmap.
#include "host/codecs/Jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

#include <jpeglib.h>

#include "host/codecs/CodecPrivate.h"

namespace {

// Loading runs in two library steps: ReadHeader fetches size and colour space so that
// LoadFromStream can check them and allocate the bitmap, then ReadRows fills it row by row. The
// object's fields are replaced after decoding has succeeded, so a refused file leaves the former
// picture in place. Encode goes the other way: WriteRows compresses the bitmap's rows into a
// memory buffer, which is then written to the stream. ReadHeader, ReadRows and WriteRows each arm
// the jump buffer first, because the error handlers leave the library by jumping to it.
constexpr char kFormat[] = "JPEG";
// A progressive file can have any number of scans, each a pass over the whole picture.
constexpr int kMaxScans = 1000;

struct TJpegError {
  // First member, so that the pointer in cinfo->err can be cast back to the whole struct.
  jpeg_error_mgr Mgr;
  std::jmp_buf Jump;
  char Message[JMSG_LENGTH_MAX] = {};
  int Warnings = 0;
};

void OnErrorExit(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<TJpegError*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, err->Message);
  // libjpeg does not expect error_exit to return. The jump makes whichever function armed Jump
  // last return false, with Message left for the caller's exception.
  std::longjmp(err->Jump, 1);
}

void OnEmitMessage(j_common_ptr cinfo, int level) {
  auto* err = reinterpret_cast<TJpegError*>(cinfo->err);
  // The library passes -1 for damaged data and 0 or more for trace messages, which are dropped
  // here.
  if (level < 0) {
    ++err->Warnings;
    // Damaged data: a file of nothing but warnings is refused rather than ground through.
    if (err->Warnings > 10000) {
      std::snprintf(err->Message, sizeof err->Message, "too much damaged data");
      std::longjmp(err->Jump, 1);
    }
  }
}

// Replaces the standard handler, which would print to stderr.
void OnOutputMessage(j_common_ptr) {}

// The library's progress monitor, extended by the picture's percent reports. A report
// handler that throws cannot unwind through the library's frames: its exception is
// kept, the decoding stops through the error jump, and the caller throws it again.
struct TJpegProgress {
  jpeg_progress_mgr Mgr{};  // first: the library hands back a pointer to it
  codecs::TPercentSteps* Steps = nullptr;
  std::exception_ptr Failure;
};

void OnScanProgress(j_common_ptr cinfo) {
  if (!cinfo->is_decompressor) return;
  auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
  auto* err = reinterpret_cast<TJpegError*>(cinfo->err);
  if (d->input_scan_number > kMaxScans) {
    std::snprintf(err->Message, sizeof err->Message, "too many scans");
    std::longjmp(err->Jump, 1);
  }
  auto* progress = reinterpret_cast<TJpegProgress*>(cinfo->progress);
  const jpeg_progress_mgr& m = progress->Mgr;
  if (progress->Steps == nullptr || m.pass_limit <= 0 || m.total_passes <= 0) return;
  // With one of two passes completed and 50 of 100 units done in the current one, Done gets 150 of
  // 200.
  try {
    // Each pass counts alike; progressive files announce more passes as they go.
    progress->Steps->Done(Int64(m.completed_passes) * m.pass_limit + m.pass_counter,
                          Int64(m.total_passes) * m.pass_limit);
  } catch (...) {
    progress->Failure = std::current_exception();
    std::snprintf(err->Message, sizeof err->Message, "stopped by the progress report");
    std::longjmp(err->Jump, 1);
  }
}

struct TJpegHeader {
  int Width = 0, Height = 0, Components = 0;
  J_COLOR_SPACE Space = JCS_UNKNOWN;
  bool Adobe = false;
};

bool ReadHeader(jpeg_decompress_struct* cinfo, TJpegError* err, const Byte* data, std::size_t size,
                TJpegHeader* h) {
  if (setjmp(err->Jump)) return false;
  // This call clears the struct except for a few fields such as err, so the caller sets err before
  // it and progress after it.
  jpeg_create_decompress(cinfo);
  cinfo->mem->max_memory_to_use = long(kMaxPictureBytes);
  // The library reads from this memory without copying it, so the bytes must stay in place until
  // ReadRows has returned.
  jpeg_mem_src(cinfo, data, static_cast<unsigned long>(size));
  jpeg_read_header(cinfo, TRUE);
  h->Width = int(cinfo->image_width);
  h->Height = int(cinfo->image_height);
  h->Components = cinfo->num_components;
  h->Space = cinfo->jpeg_color_space;
  h->Adobe = cinfo->saw_Adobe_marker;
  return true;
}

// Decodes into `rows`; CMYK rows go through `cmyk` (width * 4 bytes) and are converted.
bool ReadRows(jpeg_decompress_struct* cinfo, TJpegError* err, Byte* const* rows, int height,
              Byte* cmyk, bool inverted, int* done) {
  // Armed again because ReadHeader has returned and its jump target went with it.
  if (setjmp(err->Jump)) return false;
  // For a progressive file the library reads all the scans in this call, before the first row
  // comes out.
  jpeg_start_decompress(cinfo);
  const int width = int(cinfo->output_width);
  // The row count is kept through a pointer into the caller's frame, so it survives a jump out of
  // the library and tells how many rows are complete.
  while (int(cinfo->output_scanline) < height) {
    const int y = int(cinfo->output_scanline);
    JSAMPROW target = cmyk != nullptr ? cmyk : rows[y];
    if (jpeg_read_scanlines(cinfo, &target, 1) != 1) break;
    if (cmyk != nullptr) {
      Byte* out = rows[y];
      for (int x = 0; x < width; ++x) {
        unsigned c = cmyk[4 * x], m = cmyk[4 * x + 1], yy = cmyk[4 * x + 2], k = cmyk[4 * x + 3];
        // From here on the four values mean light left over, not ink laid down. Inks 0, 255, 255,
        // 0 become 255, 0, 0, 255, which gives pure red.
        if (!inverted) {
          c = 255 - c; m = 255 - m; yy = 255 - yy; k = 255 - k;
        }
        // Written in the order blue, green, red. Adding 127 rounds to nearest: 200 * 150 / 255 is
        // 117.6 and gives 118.
        out[3 * x] = Byte((yy * k + 127) / 255);
        out[3 * x + 1] = Byte((m * k + 127) / 255);
        out[3 * x + 2] = Byte((c * k + 127) / 255);
      }
    }
    *done = y + 1;
  }
  // If the loop broke off early, the library raises an error here and the function returns false,
  // with the finished rows still counted.
  jpeg_finish_decompress(cinfo);
  return true;
}

struct TDecompressGuard {
  jpeg_decompress_struct* Info = nullptr;
  ~TDecompressGuard() {
    if (Info != nullptr) jpeg_destroy_decompress(Info);
  }
};

struct TJpegWriteJob {
  int Width = 0, Height = 0, Quality = 90;
  bool Grey = false;
};

bool WriteRows(jpeg_compress_struct* cinfo, TJpegError* err, const TJpegWriteJob* s,
               const Byte* const* rows, unsigned char** out, unsigned long* outSize) {
  if (setjmp(err->Jump)) return false;
  jpeg_create_compress(cinfo);
  jpeg_mem_dest(cinfo, out, outSize);
  cinfo->image_width = JDIMENSION(s->Width);
  cinfo->image_height = JDIMENSION(s->Height);
  cinfo->input_components = s->Grey ? 1 : 3;
  cinfo->in_color_space = s->Grey ? JCS_GRAYSCALE : JCS_EXT_BGR;
  // The defaults depend on in_color_space and include a quality of their own, so this call stands
  // between the two settings.
  jpeg_set_defaults(cinfo);
  jpeg_set_quality(cinfo, s->Quality, TRUE);
  jpeg_start_compress(cinfo, TRUE);
  while (int(cinfo->next_scanline) < s->Height) {
    JSAMPROW row = const_cast<JSAMPROW>(rows[cinfo->next_scanline]);
    jpeg_write_scanlines(cinfo, &row, 1);
  }
  jpeg_finish_compress(cinfo);
  return true;
}

// jpeg_std_error fills in the whole table, so the replacements must follow it. format_message
// stays the standard one, which OnErrorExit calls.
void InitError(TJpegError& err) {
  jpeg_std_error(&err.Mgr);
  err.Mgr.error_exit = OnErrorExit;
  err.Mgr.emit_message = OnEmitMessage;
  err.Mgr.output_message = OnOutputMessage;
}

const TPictureFormatRegistration<TJPEGImage> registration({"jpg", "jpeg"}, "JPEG Image File");

}  // namespace

TJPEGImage::TJPEGImage() : TBitmapGraphic("JPEG picture") {}

TJPEGImage::~TJPEGImage() = default;

// Values out of range are clamped: 0 becomes 1 and 150 becomes 100. FData stays, so a loaded file
// is not encoded anew just because of this.
void TJPEGImage::SetCompressionQuality(int value) {
  FCompressionQuality = value < 1 ? 1 : value > 100 ? 100 : value;
}

void TJPEGImage::Compress() { FData.clear(); }

void TJPEGImage::LoadFromStream(TStream* stream) {
  std::vector<Byte> data = codecs::ReadRest(stream, kFormat);
  if (data.size() < 3 || data[0] != 0xFF || data[1] != 0xD8)
    throw EInvalidGraphic("JPEG picture: not a JPEG file");

  // make_unique zeroes the struct, so it can be destroyed even if ReadHeader fails early.
  auto cinfo = std::make_unique<jpeg_decompress_struct>();
  auto err = std::make_unique<TJpegError>();
  InitError(*err);
  cinfo->err = &err->Mgr;
  TJpegProgress progress;
  progress.Mgr.progress_monitor = OnScanProgress;
  // Declared after cinfo and therefore destroyed before it, while the struct still exists.
  TDecompressGuard guard;
  TJpegHeader h;
  guard.Info = cinfo.get();
  const bool headerRead = ReadHeader(cinfo.get(), err.get(), data.data(), data.size(), &h);
  if (!headerRead) throw EInvalidGraphic(String("JPEG picture: ") + err->Message);
  cinfo->progress = &progress.Mgr;

  const bool grey = h.Components == 1;
  // The library turns YCCK into CMYK itself, so both take the same path through cmykRow.
  const bool cmyk = h.Space == JCS_CMYK || h.Space == JCS_YCCK;
  const TPixelFormat format = grey ? pf8bit : pf24bit;
  const Int64 stored = Int64(BytesPerScanline(h.Width, grey ? 8 : 24)) * h.Height;
  // Both size checks come before the bitmap is allocated. The second one lets a file of 1000 bytes
  // claim at most 5,144,576 pixels.
  codecs::CheckPixelBytes(stored, h.Width, h.Height, kFormat);
  // Huffman coding packs at most a few hundred pixels into a byte.
  if (Int64(h.Width) * h.Height > Int64(data.size()) * 4096 + (Int64(1) << 20))
    throw EInvalidGraphic("JPEG picture: the image data cannot fill " + IntToStr(h.Width) + " x " +
                          IntToStr(h.Height) + " pixels");
  if (grey) {
    cinfo->out_color_space = JCS_GRAYSCALE;
  } else if (cmyk) {
    cinfo->out_color_space = JCS_CMYK;
  } else if (h.Components == 3) {
    cinfo->out_color_space = JCS_EXT_BGR;
  } else {
    throw EInvalidGraphic("JPEG picture: " + IntToStr(h.Components) + " colour components are not supported");
  }

  Progress(this, psStarting, 0, false, TRect{}, "");
  auto bitmap = std::make_unique<TBitmap>();
  std::vector<Byte*> rows = codecs::PrepareRowsToWrite(*bitmap, h.Width, h.Height, format,
                                                       grey ? codecs::GreyColors(256) : std::vector<TRGBQuad>{});
  std::vector<Byte> cmykRow(cmyk ? std::size_t(h.Width) * 4 : 0);
  int done = 0;
  codecs::TPercentSteps steps([this](Byte percent) { Progress(this, psRunning, percent, false, TRect{}, ""); });
  progress.Steps = &steps;
  const bool complete = ReadRows(cinfo.get(), err.get(), rows.data(), h.Height,
                                 cmyk ? cmykRow.data() : nullptr, h.Adobe, &done);
  // Comes before the test of complete, so that a handler's own exception is not reported as a
  // damaged picture.
  if (progress.Failure) std::rethrow_exception(progress.Failure);
  // One finished row is enough to accept the picture.
  if (!complete && done == 0) throw EInvalidGraphic(String("JPEG picture: ") + err->Message);
  codecs::ClearUnwritten(*bitmap, rows, done, std::size_t(h.Width) * (grey ? 1 : 3));

  FBitmap = std::move(bitmap);
  FData = std::move(data);
  FGrayscale = grey;
  // A decode that broke off counts as one more warning.
  FWarnings = err->Warnings + (complete ? 0 : 1);
  Progress(this, psEnding, 100, true, TRect{0, 0, h.Width, h.Height}, "");
  Changed(this);
}

void TJPEGImage::Encode(TStream* stream) {
  TBitmap converted;
  const TBitmap* source = FBitmap.get();
  // The sample bytes can go out as grey values only if the colour table is exactly this ramp;
  // other 8-bit bitmaps are converted to 24 bits first.
  const bool grey = FBitmap->PixelFormat() == pf8bit && FBitmap->Colors() == codecs::GreyColors(256);
  if (!grey && FBitmap->PixelFormat() != pf24bit) {
    converted.Assign(FBitmap.get());
    converted.SetPixelFormat(pf24bit);
    source = &converted;
  }
  TJpegWriteJob job;
  job.Width = source->Width();
  job.Height = source->Height();
  job.Quality = FCompressionQuality;
  job.Grey = grey;
  // These pointers lead into FBitmap or converted, so neither may change until WriteRows is done.
  std::vector<const Byte*> rows(std::size_t(job.Height));
  for (int y = 0; y < job.Height; ++y) rows[std::size_t(y)] = static_cast<const Byte*>(source->ScanLine(y));

  auto cinfo = std::make_unique<jpeg_compress_struct>();
  auto err = std::make_unique<TJpegError>();
  InitError(*err);
  cinfo->err = &err->Mgr;
  // Given a null buffer, the library allocates one with malloc, hence std::free below.
  unsigned char* out = nullptr;
  unsigned long outSize = 0;
  const bool ok = WriteRows(cinfo.get(), err.get(), &job, rows.data(), &out, &outSize);
  jpeg_destroy_compress(cinfo.get());
  if (!ok || out == nullptr) {
    std::free(out);
    throw EInvalidGraphicOperation(String("JPEG picture could not be written: ") + err->Message);
  }
  try {
    stream->WriteBuffer(out, Int64(outSize));
  } catch (...) {
    std::free(out);
    throw;
  }
  std::free(out);
}

void TJPEGImage::ResetFacts() {
  FGrayscale = false;
  FWarnings = 0;
}

bool TJPEGImage::AssignPicture(const TBitmapGraphic& source) {
  const auto* jpeg = dynamic_cast<const TJPEGImage*>(&source);
  if (jpeg == nullptr) return false;
  CopyPicture(*jpeg);
  FGrayscale = jpeg->FGrayscale;
  FCompressionQuality = jpeg->FCompressionQuality;
  FWarnings = jpeg->FWarnings;
  return true;
}

void TJPEGImage::AssignBitmap(const TBitmap& source) {
  auto copy = OpaqueCopy(source);
  // The same test as in Encode, so the flag agrees with what a save will write.
  FGrayscale = copy->PixelFormat() == pf8bit && copy->Colors() == codecs::GreyColors(256);
  FBitmap = std::move(copy);
  FData.clear();
  FWarnings = 0;
}
