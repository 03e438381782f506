/*
 * Moves pictures, palettes and text between the program and the platform clipboard. Outgoing
 * formats gather in one pending content, which is published when the outermost Close brings the
 * open count to zero; text skips that stage and is published at once. Images are named by numeric
 * handles into a map held here, since the format calls pass only a handle. Setting data consumes
 * the caller's handle, while getting data lends one that the clipboard frees later.
 */
#include "host/graphics/Clipboard.h"

#include <map>
#include <memory>

#include "host/graphics/Bitmap.h"
#include "host/graphics/ClipboardPrivate.h"
#include "host/graphics/Picture.h"
#include "host/platform/Clipboard.h"

namespace {

// Palettes travel beside the image as their entries (red, green, blue, flags).
constexpr char kPaletteMime[] = "application/x-tolvex-palette";

// Function-local statics are built on first use, so a handle can be stored even while other units'
// globals are still being initialised.
std::map<THandle, platform::TImagePixels>& Images() {
  static std::map<THandle, platform::TImagePixels> images;
  return images;
}

// Counting starts at 1 because 0 means "no image" to GetClipboardData and FreeHandedImage.
THandle& NextImageHandle() {
  static THandle next = 1;
  return next;
}

// The content being put together between Open and Close.
std::unique_ptr<platform::TClipboardContent>& Pending() {
  static std::unique_ptr<platform::TClipboardContent> pending;
  return pending;
}

// The handles the clipboard handed out last, one per format: they stay valid until the
// clipboard changes or the same format is asked for again.
THandle gHandedImage = 0;
HPALETTE gHandedPalette = nullptr;

// Zeroing the handle makes a second call harmless, so callers need not check whether an image was
// handed out.
void FreeHandedImage() {
  if (gHandedImage != 0) ReleaseClipboardImage(gHandedImage);
  gHandedImage = 0;
}

void FreeHandedPalette() {
  if (gHandedPalette != nullptr) DeleteObject(gHandedPalette);
  gHandedPalette = nullptr;
}


}  // namespace

THandle StoreClipboardImage(platform::TImagePixels image) {
  const THandle handle = NextImageHandle()++;
  Images().emplace(handle, std::move(image));
  return handle;
}

// The pointer leads into the map's own node: storing other images leaves it valid, releasing this
// handle does not.
const platform::TImagePixels* ClipboardImage(THandle handle) {
  const auto found = Images().find(handle);
  return found == Images().end() ? nullptr : &found->second;
}

void ReleaseClipboardImage(THandle handle) { Images().erase(handle); }

TClipboard* Clipboard() {
  static TClipboard clipboard;
  return &clipboard;
}

void TClipboard::Open() {
  // Only the outermost Open resets FEmptied; a nested one must not, or the next format would
  // discard those already gathered.
  if (FOpenCount++ == 0) FEmptied = false;
}

void TClipboard::Close() {
  // A Close without an Open is ignored, and a nested one merely lowers the count, say from 2 to 1,
  // without publishing.
  if (FOpenCount == 0 || --FOpenCount != 0) return;
  if (Pending()) {
    FreeHandedImage();
    FreeHandedPalette();
    // Moving the content out leaves Pending null, so a later Open and Close with no data in
    // between publishes nothing.
    const std::unique_ptr<platform::TClipboardContent> content = std::move(Pending());
    platform::SetClipboard(*content);
  }
}

// Its own Open and Close let it work alone or nested: alone the count goes 0, 1, 0 and the format
// is published; inside a caller's Open it goes 1, 2, 1 and the format waits.
void TClipboard::SetClipboardData(Word format, THandle data) {
  Open();
  if (!FEmptied) {  // the first format of this opening replaces what was there
    Pending() = std::make_unique<platform::TClipboardContent>();
    FEmptied = true;
  }
  platform::TClipboardContent* content = Pending().get();
  switch (format) {
    case CF_BITMAP:
    case CF_DIB:
      // The pixels are copied before the handle is released; an unknown handle leaves the image
      // unset.
      if (const platform::TImagePixels* image = ClipboardImage(data)) content->Image = *image;
      ReleaseClipboardImage(data);
      break;
    case CF_PALETTE: {
      auto palette = reinterpret_cast<HPALETTE>(data);
      std::vector<Byte> bytes;
      for (const TPaletteEntry& e : PaletteEntries(palette)) bytes.insert(bytes.end(), {e.peRed, e.peGreen, e.peBlue, e.peFlags});
      content->Data[kPaletteMime] = std::move(bytes);
      if (palette != nullptr) DeleteObject(palette);
      break;
    }
    default:
      break;  // formats the clipboard does not carry are dropped
  }
  Close();
}

THandle TClipboard::GetClipboardData(Word format) {
  switch (format) {
    case CF_BITMAP:
    case CF_DIB: {
      std::optional<platform::TImagePixels> image = platform::ClipboardImage(kMaxPictureBytes);
      // The old handle is freed only once a new image has arrived, so a failed request leaves the
      // earlier one usable.
      if (!image) return 0;
      FreeHandedImage();
      gHandedImage = StoreClipboardImage(std::move(*image));
      return gHandedImage;
    }
    case CF_PALETTE: {
      if (!platform::ClipboardHasData(kPaletteMime)) return 0;
      const std::vector<Byte> bytes = platform::ClipboardData(kPaletteMime);
      std::vector<TPaletteEntry> entries;
      // Four bytes make one entry and an incomplete tail is dropped: 10 bytes give two entries.
      // Reading stops at 256 entries.
      for (std::size_t i = 0; i + 3 < bytes.size() && entries.size() < 256; i += 4)
        entries.push_back({Byte(bytes[i]), Byte(bytes[i + 1]), Byte(bytes[i + 2]), Byte(bytes[i + 3])});
      if (entries.empty()) return 0;
      FreeHandedPalette();
      gHandedPalette = CreatePalette(entries.data(), int(entries.size()));
      return reinterpret_cast<THandle>(gHandedPalette);
    }
    default:
      return 0;
  }
}

// Text is reported here but is fetched through AsText; GetClipboardData returns 0 for the text
// formats.
bool TClipboard::HasFormat(Word format) const {
  switch (format) {
    case CF_BITMAP:
    case CF_DIB: return platform::ClipboardHasImage();
    case CF_PALETTE: return platform::ClipboardHasData(kPaletteMime);
    case CF_TEXT:
    case CF_UNICODETEXT: return platform::ClipboardHasText();
    default: return false;
  }
}

void TClipboard::Clear() {
  FreeHandedImage();
  FreeHandedPalette();
  platform::ClearClipboard();
}

String TClipboard::AsText() const { return platform::ClipboardText(); }

// Handed-out handles end here because the content they came from is being replaced.
void TClipboard::SetAsText(const String& value) {
  FreeHandedImage();
  FreeHandedPalette();
  platform::TClipboardContent content;
  content.Text = value;
  platform::SetClipboard(content);
}

void TClipboard::Assign(TPersistent* Source) {
  if (auto* picture = dynamic_cast<TPicture*>(Source)) {
    if (picture->Graphic() == nullptr) {
      Clear();  // an empty picture leaves nothing to paste
      return;
    }
    Source = picture->Graphic();
  }
  if (auto* graphic = dynamic_cast<TGraphic*>(Source)) {
    Word format = 0;
    THandle data = 0;
    HPALETTE palette = nullptr;
    // The graphic fills in the format and handles; SetClipboardData then takes them over, so
    // nothing is freed here.
    graphic->SaveToClipboardFormat(format, data, palette);
    // This outer Open keeps image and palette in one content; without it the palette would replace
    // the image.
    Open();
    SetClipboardData(format, data);
    if (palette != nullptr) SetClipboardData(CF_PALETTE, reinterpret_cast<THandle>(palette));
    Close();
    return;
  }
  TPersistent::Assign(Source);
}

void TClipboard::AssignTo(TPersistent* Dest) {
  if (auto* bitmap = dynamic_cast<TBitmap*>(Dest)) {
    const THandle data = GetClipboardData(CF_BITMAP);
    // Zero when no palette is present, which reaches the bitmap as a null HPALETTE. Both handles
    // remain the clipboard's.
    const THandle palette = GetClipboardData(CF_PALETTE);
    bitmap->LoadFromClipboardFormat(CF_BITMAP, data, reinterpret_cast<HPALETTE>(palette));
    return;
  }
  if (auto* picture = dynamic_cast<TPicture*>(Dest)) {
    // Tested first so that a missing image raises an error before the picture is touched.
    if (!HasFormat(CF_BITMAP)) throw EInvalidGraphic("Invalid clipboard format");
    TBitmap bitmap;
    AssignTo(&bitmap);
    picture->Assign(&bitmap);
    return;
  }
  TPersistent::AssignTo(Dest);
}
