// The system clipboard: an image, a text and data of the program's own kinds (by MIME
// type), set together as one content.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "host/classes/Types.h"

namespace platform {

// 32-bit pixels 0xFFRRGGBB, rows top first without padding.
struct TImagePixels {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Pixels;
};

struct TClipboardContent {
  std::optional<TImagePixels> Image;
  std::optional<String> Text;
  std::map<String, std::vector<Byte>> Data;  // by MIME type
};

void SetClipboard(const TClipboardContent& content);
void ClearClipboard();
bool ClipboardHasImage();
bool ClipboardHasText();
bool ClipboardHasData(const String& mimeType);
// The clipboard's image; an image of more than `maxBytes` pixel bytes comes back with
// its size but no pixels. Nothing when the clipboard holds no image.
std::optional<TImagePixels> ClipboardImage(std::int64_t maxBytes);
String ClipboardText();
std::vector<Byte> ClipboardData(const String& mimeType);

}  // namespace platform
