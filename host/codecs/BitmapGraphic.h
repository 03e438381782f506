// TBitmapGraphic: a picture read from a file into a bitmap. The bitmap is what the
// picture shows, sizes and hands on; the file's bytes are kept as loaded so that saving
// an unchanged picture writes them back, and are dropped once the pixels change. A
// format adds its decoding, its encoding and the facts its files carry.
#pragma once

#include <memory>
#include <vector>

#include "host/graphics/Bitmap.h"

// The bytes of a loaded file, shared by the copies of a picture (they never change; a
// picture whose pixels change drops them). Reads like the byte vector it holds.
class TLoadedFile {
 public:
  TLoadedFile& operator=(std::vector<Byte>&& bytes) {
    FBytes = std::make_shared<const std::vector<Byte>>(std::move(bytes));
    return *this;
  }
  void clear() { FBytes.reset(); }
  bool empty() const { return !FBytes || FBytes->empty(); }
  const Byte* data() const { return FBytes ? FBytes->data() : nullptr; }
  std::size_t size() const { return FBytes ? FBytes->size() : 0; }

 private:
  std::shared_ptr<const std::vector<Byte>> FBytes;
};

class TBitmapGraphic : public TGraphic {
 public:
  ~TBitmapGraphic() override;

  // Copies a picture of the same format, or takes the pixels of a bitmap.
  void Assign(TPersistent* Source) override;
  // Resizes the bitmap; the loaded file no longer describes it.
  void SetWidth(int value) override;
  void SetHeight(int value) override;

  // Writes the loaded file unchanged, or encodes the bitmap.
  void SaveToStream(TStream* stream) override;
  // The clipboard holds bitmaps: pasting takes one as Assign does, copying gives ours.
  void LoadFromClipboardFormat(Word format, THandle data, HPALETTE palette) override;
  void SaveToClipboardFormat(Word& format, THandle& data, HPALETTE& palette) override;

  // The decoded pixels.
  TBitmap* Bitmap() const { return FBitmap.get(); }

 protected:
  // `noun` names the picture in messages ("JPEG picture", "icon").
  explicit TBitmapGraphic(const char* noun);

  void AssignTo(TPersistent* Dest) override;
  // Nothing to draw for an empty picture or without a canvas; otherwise DrawBitmap.
  void Draw(TCanvas* canvas, const TRect& rect) override;
  bool GetEmpty() const override;
  int GetWidth() const override;
  int GetHeight() const override;
  HPALETTE GetPalette() const override;

  // The format's own part of Assign, each followed by Changed: forgetting the picture
  // (the bitmap and file are already dropped), copying `source` when it is a picture of
  // this format (false, with nothing changed, when it is not), taking a bitmap's pixels.
  virtual void ResetFacts() = 0;
  virtual bool AssignPicture(const TBitmapGraphic& source) = 0;
  virtual void AssignBitmap(const TBitmap& source) = 0;
  // Encodes the bitmap, which is not empty, as a file of the format.
  virtual void Encode(TStream* stream) = 0;
  // Draws the bitmap, which is not empty, stretched to `rect`; by default opaque.
  virtual void DrawBitmap(TCanvas* canvas, const TRect& rect);

  // Takes a copy of the bitmap and file of `source` (both shared until one changes);
  // the copy is made before anything changes, so a failure leaves the picture as it was.
  void CopyPicture(const TBitmapGraphic& source);
  // A copy of `source` that draws opaque: a format's transparency is its own.
  static std::unique_ptr<TBitmap> OpaqueCopy(const TBitmap& source);

  std::unique_ptr<TBitmap> FBitmap;
  TLoadedFile FData;  // the file as loaded; empty once the pixels change

 private:
  const char* FNoun;
};
