// TIcon: icon files (.ico) with bitmap or PNG entries. The picture is the largest entry
// (by width times height, then bit depth) as a pf32bit bitmap whose fourth byte is the
// opacity: from the entry's alpha channel, or else from its mask. Icons always draw
// with their transparency and cannot be resized.
#pragma once

#include <memory>
#include <vector>

#include "host/graphics/Bitmap.h"

class TIcon : public TGraphic {
 public:
  TIcon();
  ~TIcon() override;

  // Copies another icon, or makes a one-entry icon from a bitmap (a transparent bitmap's
  // transparent colour becomes see-through).
  void Assign(TPersistent* Source) override;
  // EInvalidGraphicOperation: an icon keeps the size of its entry.
  void SetWidth(int value) override;
  void SetHeight(int value) override;

  void LoadFromStream(TStream* stream) override;
  // Writes the loaded file unchanged, or the bitmap as a one-entry 32-bit icon.
  void SaveToStream(TStream* stream) override;
  // Icons have no clipboard format: EInvalidGraphicOperation.
  void LoadFromClipboardFormat(Word format, THandle data, HPALETTE palette) override;
  void SaveToClipboardFormat(Word& format, THandle& data, HPALETTE& palette) override;

  TBitmap* Bitmap() const { return FBitmap.get(); }
  // Entries in the file, and the chosen one's index, bit depth and kind.
  int EntryCount() const { return FEntryCount; }
  int EntryIndex() const { return FEntryIndex; }
  int EntryBitCount() const { return FEntryBitCount; }
  bool EntryIsPng() const { return FEntryIsPng; }

 protected:
  void AssignTo(TPersistent* Dest) override;
  void Draw(TCanvas* canvas, const TRect& rect) override;
  bool GetEmpty() const override;
  int GetWidth() const override;
  int GetHeight() const override;
  bool GetTransparent() const override { return true; }

 private:
  std::unique_ptr<TBitmap> FBitmap;
  std::vector<Byte> FData;  // the file as loaded; empty for an icon made from a bitmap
  int FEntryCount = 0;
  int FEntryIndex = -1;
  int FEntryBitCount = 0;
  bool FEntryIsPng = false;
};
