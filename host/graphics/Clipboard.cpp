#include "host/graphics/Clipboard.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QString>
#include <map>
#include <memory>

#include "host/graphics/Bitmap.h"
#include "host/graphics/ClipboardPrivate.h"
#include "host/graphics/HostApplication.h"
#include "host/graphics/Picture.h"

namespace {

// Palettes travel beside the image as their entries (red, green, blue, flags).
constexpr char kPaletteMime[] = "application/x-tolvex-palette";

std::map<THandle, QImage>& Images() {
  static std::map<THandle, QImage> images;
  return images;
}

THandle& NextImageHandle() {
  static THandle next = 1;
  return next;
}

// The content being put together between Open and Close.
std::unique_ptr<QMimeData>& Pending() {
  static std::unique_ptr<QMimeData> pending;
  return pending;
}

// The handles the clipboard handed out last, one per format: they stay valid until the
// clipboard changes or the same format is asked for again.
THandle gHandedImage = 0;
HPALETTE gHandedPalette = nullptr;

void FreeHandedImage() {
  if (gHandedImage != 0) ReleaseClipboardImage(gHandedImage);
  gHandedImage = 0;
}

void FreeHandedPalette() {
  if (gHandedPalette != nullptr) DeleteObject(gHandedPalette);
  gHandedPalette = nullptr;
}

QClipboard* QtClipboard() {
  EnsureQtApplication();
  return QGuiApplication::clipboard();
}

const QMimeData* Content() { return QtClipboard()->mimeData(); }

}  // namespace

THandle StoreClipboardImage(const QImage& image) {
  const THandle handle = NextImageHandle()++;
  Images().emplace(handle, image);
  return handle;
}

const QImage* ClipboardImage(THandle handle) {
  const auto found = Images().find(handle);
  return found == Images().end() ? nullptr : &found->second;
}

void ReleaseClipboardImage(THandle handle) { Images().erase(handle); }

TClipboard* Clipboard() {
  static TClipboard clipboard;
  return &clipboard;
}

void TClipboard::Open() {
  if (FOpenCount++ == 0) FEmptied = false;
}

void TClipboard::Close() {
  if (FOpenCount == 0 || --FOpenCount != 0) return;
  if (Pending()) {
    FreeHandedImage();
    FreeHandedPalette();
    QtClipboard()->setMimeData(Pending().release());
  }
}

void TClipboard::SetClipboardData(Word format, THandle data) {
  Open();
  if (!FEmptied) {  // the first format of this opening replaces what was there
    Pending() = std::make_unique<QMimeData>();
    FEmptied = true;
  }
  QMimeData* content = Pending().get();
  switch (format) {
    case CF_BITMAP:
    case CF_DIB:
      if (const QImage* image = ClipboardImage(data)) content->setImageData(*image);
      ReleaseClipboardImage(data);
      break;
    case CF_PALETTE: {
      auto palette = reinterpret_cast<HPALETTE>(data);
      QByteArray bytes;
      for (const TPaletteEntry& e : PaletteEntries(palette)) {
        bytes.append(char(e.peRed));
        bytes.append(char(e.peGreen));
        bytes.append(char(e.peBlue));
        bytes.append(char(e.peFlags));
      }
      content->setData(kPaletteMime, bytes);
      if (palette != nullptr) DeleteObject(palette);
      break;
    }
    default:
      break;  // formats the clipboard does not carry are dropped
  }
  Close();
}

THandle TClipboard::GetClipboardData(Word format) {
  const QMimeData* content = Content();
  if (content == nullptr) return 0;
  switch (format) {
    case CF_BITMAP:
    case CF_DIB: {
      if (!content->hasImage()) return 0;
      const QImage image = qvariant_cast<QImage>(content->imageData());
      if (image.isNull()) return 0;
      FreeHandedImage();
      gHandedImage = StoreClipboardImage(image);
      return gHandedImage;
    }
    case CF_PALETTE: {
      if (!content->hasFormat(kPaletteMime)) return 0;
      const QByteArray bytes = content->data(kPaletteMime);
      std::vector<TPaletteEntry> entries;
      for (qsizetype i = 0; i + 3 < bytes.size() && entries.size() < 256; i += 4)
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

bool TClipboard::HasFormat(Word format) const {
  const QMimeData* content = Content();
  if (content == nullptr) return false;
  switch (format) {
    case CF_BITMAP:
    case CF_DIB: return content->hasImage();
    case CF_PALETTE: return content->hasFormat(kPaletteMime);
    case CF_TEXT:
    case CF_UNICODETEXT: return content->hasText();
    default: return false;
  }
}

void TClipboard::Clear() {
  FreeHandedImage();
  FreeHandedPalette();
  QtClipboard()->clear();
}

String TClipboard::AsText() const { return QtClipboard()->text().toStdString(); }

void TClipboard::SetAsText(const String& value) {
  FreeHandedImage();
  FreeHandedPalette();
  QtClipboard()->setText(QString::fromStdString(value));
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
    graphic->SaveToClipboardFormat(format, data, palette);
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
    const THandle palette = GetClipboardData(CF_PALETTE);
    bitmap->LoadFromClipboardFormat(CF_BITMAP, data, reinterpret_cast<HPALETTE>(palette));
    return;
  }
  if (auto* picture = dynamic_cast<TPicture*>(Dest)) {
    if (!HasFormat(CF_BITMAP)) throw EInvalidGraphic("Invalid clipboard format");
    TBitmap bitmap;
    AssignTo(&bitmap);
    picture->Assign(&bitmap);
    return;
  }
  TPersistent::AssignTo(Dest);
}
