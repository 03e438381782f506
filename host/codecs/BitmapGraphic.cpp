// The life cycle the bitmap-backed picture formats share: what Assign, sizing, saving,
// the clipboard and drawing do around the format's own decoding and encoding.
#include "host/codecs/BitmapGraphic.h"

// The bitmap exists from here on, and the other methods use it without a null check. The noun's
// pointer is kept, not its text, so it must outlive the picture.
TBitmapGraphic::TBitmapGraphic(const char* noun) : FBitmap(std::make_unique<TBitmap>()), FNoun(noun) {}

TBitmapGraphic::~TBitmapGraphic() = default;

bool TBitmapGraphic::GetEmpty() const { return FBitmap->Empty(); }
int TBitmapGraphic::GetWidth() const { return FBitmap->Width(); }
int TBitmapGraphic::GetHeight() const { return FBitmap->Height(); }
HPALETTE TBitmapGraphic::GetPalette() const { return FBitmap->Palette(); }

void TBitmapGraphic::SetWidth(int value) {
  FBitmap->SetWidth(value);
  // With the file's bytes gone, the next SaveToStream has to encode the resized bitmap.
  FData.clear();
  Changed(this);
}

void TBitmapGraphic::SetHeight(int value) {
  FBitmap->SetHeight(value);
  FData.clear();
  Changed(this);
}

void TBitmapGraphic::SaveToStream(TStream* stream) {
  if (!FData.empty()) {
    stream->WriteBuffer(FData.data(), Int64(FData.size()));
    return;
  }
  // Checked here because Encode counts on a bitmap that is not empty.
  if (FBitmap->Empty()) throw EInvalidGraphicOperation(String("Cannot save an empty ") + FNoun);
  Encode(stream);
}

void TBitmapGraphic::Assign(TPersistent* Source) {
  if (Source == this) return;
  if (Source == nullptr) {
    // A new bitmap object replaces the old one, so a pointer obtained earlier from Bitmap() is no
    // longer valid.
    FBitmap = std::make_unique<TBitmap>();
    FData.clear();
    ResetFacts();
    Changed(this);
    return;
  }
  // A picture that AssignPicture refuses falls through to the base class, as does a source of
  // another type.
  if (auto* picture = dynamic_cast<TBitmapGraphic*>(Source); picture != nullptr && AssignPicture(*picture)) {
    Changed(this);
    return;
  }
  if (auto* bitmap = dynamic_cast<TBitmap*>(Source)) {
    AssignBitmap(*bitmap);
    Changed(this);
    return;
  }
  TGraphic::Assign(Source);
}

void TBitmapGraphic::CopyPicture(const TBitmapGraphic& source) {
  auto copy = std::make_unique<TBitmap>();
  copy->Assign(source.FBitmap.get());
  TLoadedFile data = source.FData;
  // Moving the two finished copies in comes last; the previous bitmap object is destroyed here.
  FBitmap = std::move(copy);
  FData = std::move(data);
}

std::unique_ptr<TBitmap> TBitmapGraphic::OpaqueCopy(const TBitmap& source) {
  auto copy = std::make_unique<TBitmap>();
  copy->Assign(const_cast<TBitmap*>(&source));
  copy->SetTransparent(false);
  return copy;
}

void TBitmapGraphic::AssignTo(TPersistent* Dest) {
  if (auto* bitmap = dynamic_cast<TBitmap*>(Dest)) {
    bitmap->Assign(FBitmap.get());
    return;
  }
  TGraphic::AssignTo(Dest);
}

void TBitmapGraphic::Draw(TCanvas* canvas, const TRect& rect) {
  if (FBitmap->Empty() || canvas == nullptr) return;
  DrawBitmap(canvas, rect);
}

void TBitmapGraphic::DrawBitmap(TCanvas* canvas, const TRect& rect) {
  // This changes the picture's own bitmap, and the setting remains after drawing.
  FBitmap->SetTransparent(false);
  canvas->StretchDraw(rect, FBitmap.get());
}

void TBitmapGraphic::LoadFromClipboardFormat(Word format, THandle data, HPALETTE palette) {
  // Loaded into a local bitmap first, so an exception while reading the clipboard data leaves the
  // picture as it was. Assign then takes its bitmap branch, which calls AssignBitmap and Changed.
  TBitmap bitmap;
  bitmap.LoadFromClipboardFormat(format, data, palette);
  Assign(&bitmap);
}

void TBitmapGraphic::SaveToClipboardFormat(Word& format, THandle& data, HPALETTE& palette) {
  FBitmap->SaveToClipboardFormat(format, data, palette);
}
