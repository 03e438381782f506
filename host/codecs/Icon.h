// TIcon: icon files (.ico) with bitmap or PNG entries. The picture is the largest entry
// (by width times height, then bit depth) as a pf32bit bitmap whose fourth byte is the
// opacity: from the entry's alpha channel, or else from its mask. Icons always draw
// with their transparency and cannot be resized.
#pragma once

#include "host/codecs/BitmapGraphic.h"

// Assign copies another icon, or makes a one-entry icon from a bitmap (a transparent
// bitmap's transparent colour becomes see-through). Saving writes the loaded file
// unchanged, or the bitmap as a one-entry 32-bit icon.
class TIcon : public TBitmapGraphic {
 public:
  TIcon();
  ~TIcon() override;

  // EInvalidGraphicOperation: an icon keeps the size of its entry.
  void SetWidth(int value) override;
  void SetHeight(int value) override;

  void LoadFromStream(TStream* stream) override;
  // Icons have no clipboard format: EInvalidGraphicOperation.
  void LoadFromClipboardFormat(Word format, THandle data, HPALETTE palette) override;
  void SaveToClipboardFormat(Word& format, THandle& data, HPALETTE& palette) override;

  // Entries in the file, and the chosen one's index, bit depth and kind.
  int EntryCount() const { return FEntryCount; }
  int EntryIndex() const { return FEntryIndex; }
  int EntryBitCount() const { return FEntryBitCount; }
  bool EntryIsPng() const { return FEntryIsPng; }

 protected:
  bool GetTransparent() const override { return true; }
  void ResetFacts() override;
  bool AssignPicture(const TBitmapGraphic& source) override;
  void AssignBitmap(const TBitmap& source) override;
  void Encode(TStream* stream) override;
  void DrawBitmap(TCanvas* canvas, const TRect& rect) override;

 private:
  int FEntryCount = 0;
  int FEntryIndex = -1;
  int FEntryBitCount = 0;
  bool FEntryIsPng = false;
};
