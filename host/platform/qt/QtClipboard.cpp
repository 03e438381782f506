// The clipboard on QClipboard and QMimeData.
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "host/platform/Application.h"
#include "host/platform/Clipboard.h"
#include "host/platform/qt/QtPlatform.h"

namespace platform {

namespace {

// Moves text, pictures and raw bytes between the toolkit's types and the system clipboard. Each
// access passes through here, which creates the application first because QGuiApplication owns the
// clipboard. The setter builds one QMimeData holding all the formats and hands it over whole,
// while the readers fetch the current content anew on each call.
QClipboard* Clipboard() {
  EnsureApplication();
  return QGuiApplication::clipboard();
}

// The clipboard owns the result, and it may change with the next clipboard change, so use it at
// once and do not store it. It can be null.
const QMimeData* Content() { return Clipboard()->mimeData(); }

}  // namespace

void SetClipboard(const TClipboardContent& content) {
  auto data = std::make_unique<QMimeData>();
  if (content.Image) {
    const TImagePixels& p = *content.Image;
    QImage image(p.Width, p.Height, QImage::Format_RGB32);
    // Rows are copied one by one because QImage sets its own row length. Pixels must hold at least
    // Width * Height values of four bytes, with no gap between rows.
    for (int y = 0; y < p.Height; ++y)
      std::memcpy(image.scanLine(y), p.Pixels.data() + std::size_t(y) * std::size_t(p.Width),
                  std::size_t(p.Width) * 4);
    data->setImageData(image);
  }
  if (content.Text) data->setText(ToQString(*content.Text));
  // Raw formats go in last, so an entry named text/plain would replace the text set above.
  for (const auto& [mime, bytes] : content.Data)
    data->setData(ToQString(mime), QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
  // The clipboard becomes the owner of the data, hence release.
  Clipboard()->setMimeData(data.release());
}

void ClearClipboard() { Clipboard()->clear(); }

bool ClipboardHasImage() {
  const QMimeData* c = Content();
  return c != nullptr && c->hasImage();
}

bool ClipboardHasText() {
  const QMimeData* c = Content();
  return c != nullptr && c->hasText();
}

bool ClipboardHasData(const String& mimeType) {
  const QMimeData* c = Content();
  return c != nullptr && c->hasFormat(ToQString(mimeType));
}

// There are three outcomes: nullopt for no usable picture, a size with empty Pixels for one over
// the limit, and size with pixels otherwise.
std::optional<TImagePixels> ClipboardImage(std::int64_t maxBytes) {
  const QMimeData* c = Content();
  if (c == nullptr || !c->hasImage()) return std::nullopt;
  const QImage source = qvariant_cast<QImage>(c->imageData());
  if (source.isNull()) return std::nullopt;
  TImagePixels result;
  result.Width = source.width();
  result.Height = source.height();
  // The product is taken in 64 bits and before any conversion or allocation. A 1000 by 1000
  // picture needs 4000000 bytes: it passes with that limit and comes back as a bare size with
  // 3999999.
  if (std::int64_t(result.Width) * result.Height * 4 > maxBytes) return result;
  // Whatever the source format, each pixel is now four bytes, as the row copy below expects.
  const QImage image = source.convertToFormat(QImage::Format_RGB32);
  result.Pixels.resize(std::size_t(result.Width) * std::size_t(result.Height));
  for (int y = 0; y < result.Height; ++y)
    std::memcpy(result.Pixels.data() + std::size_t(y) * std::size_t(result.Width), image.constScanLine(y),
                std::size_t(result.Width) * 4);
  return result;
}

String ClipboardText() { return FromQString(Clipboard()->text()); }

// An absent format and an empty one both give an empty vector; ClipboardHasData tells them apart.
std::vector<Byte> ClipboardData(const String& mimeType) {
  const QMimeData* c = Content();
  if (c == nullptr) return {};
  const QByteArray bytes = c->data(ToQString(mimeType));
  return std::vector<Byte>(bytes.begin(), bytes.end());
}

}  // namespace platform
