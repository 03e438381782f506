// tolvex-picture: loads a picture file by its extension through the registered picture
// formats and prints what it holds, or writes it as a PNG file.
//
//   tolvex-picture info FILE          size, pixel format, palette size (GIF: version)
//   tolvex-picture convert FILE OUT   the decoded picture as PNG
//
// Exit status: 0 done, 1 the file was refused (the reader's message on standard error),
// 2 wrong use.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "host/codecs/Gif.h"
#include "host/codecs/Icon.h"
#include "host/codecs/Jpeg.h"
#include "host/codecs/Metafile.h"
#include "host/codecs/Png.h"
#include "host/graphics/Picture.h"

namespace {

const char* PixelFormatName(TPixelFormat format) {
  switch (format) {
    case pfDevice: return "pfDevice";
    case pf1bit: return "pf1bit";
    case pf4bit: return "pf4bit";
    case pf8bit: return "pf8bit";
    case pf15bit: return "pf15bit";
    case pf16bit: return "pf16bit";
    case pf24bit: return "pf24bit";
    case pf32bit: return "pf32bit";
    default: return "pfCustom";
  }
}

const char* GifVersionName(TGIFVersion version) {
  switch (version) {
    case gv87a: return "GIF87a";
    case gv89a: return "GIF89a";
    default: return "Unknown";
  }
}

// The pixels of any graphic as a bitmap: a copy where the class can give one, else the
// graphic drawn on white at its size.
void ToBitmap(TGraphic* graphic, TBitmap& bitmap) {
  try {
    bitmap.Assign(graphic);
    return;
  } catch (const EConvertError&) {
  }
  bitmap.Assign(nullptr);
  bitmap.SetPixelFormat(pf24bit);
  bitmap.Canvas()->Brush()->SetColor(clWhite);
  bitmap.SetSize(graphic->Width(), graphic->Height());
  bitmap.Canvas()->Draw(0, 0, graphic);
}

int Usage() {
  std::fprintf(stderr,
               "usage: tolvex-picture info FILE\n"
               "       tolvex-picture convert FILE OUT.png\n");
  return 2;
}

int Info(const String& file, TPicture& picture) {
  TGraphic* graphic = picture.Graphic();
  std::printf("file: %s\n", file.c_str());
  std::printf("class: %s\n", ClassNameOf(graphic).c_str());
  std::printf("width: %d\n", graphic->Width());
  std::printf("height: %d\n", graphic->Height());
  if (dynamic_cast<TMetafile*>(graphic) != nullptr) {
    std::printf("pixel format: vector\n");
  } else {
    TBitmap bitmap;
    ToBitmap(graphic, bitmap);
    std::printf("pixel format: %s\n", PixelFormatName(bitmap.PixelFormat()));
  }
  std::printf("palette: %u\n", GetPaletteEntries(graphic->Palette(), 0, 0, nullptr));
  std::printf("transparent: %s\n", graphic->Transparent() ? "yes" : "no");
  if (auto* gif = dynamic_cast<TGIFImage*>(graphic)) {
    std::printf("gif version: %s\n", GifVersionName(gif->Version()));
    std::printf("gif bits per pixel: %d\n", gif->BitsPerPixel());
    std::printf("gif frames: %d\n", gif->FrameCount());
  }
  return 0;
}

int Convert(TPicture& picture, const String& out) {
  TGraphic* graphic = picture.Graphic();
  TPNGImage png;
  if (auto* source = dynamic_cast<TPNGImage*>(graphic)) {
    png.Assign(source);
  } else {
    TBitmap bitmap;
    ToBitmap(graphic, bitmap);
    png.Assign(&bitmap);
  }
  png.SaveToFile(out);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The host draws text offscreen; the tool needs no display.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (argc < 3) return Usage();
  const String command = argv[1];
  const String file = argv[2];
  if (command == "info" && argc != 3) return Usage();
  if (command == "convert" && argc != 4) return Usage();
  if (command != "info" && command != "convert") return Usage();

  TPicture picture;
  try {
    picture.LoadFromFile(file);
  } catch (const Exception& e) {
    std::fprintf(stderr, "tolvex-picture: %s: %s\n", file.c_str(), e.what());
    return 1;
  }
  if (picture.Graphic() == nullptr) {
    std::fprintf(stderr, "tolvex-picture: %s: no picture\n", file.c_str());
    return 1;
  }
  try {
    return command == "info" ? Info(file, picture) : Convert(picture, argv[3]);
  } catch (const Exception& e) {
    std::fprintf(stderr, "tolvex-picture: %s\n", e.what());
    return 1;
  }
}
