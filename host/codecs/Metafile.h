// TMetafile: Windows metafiles (.wmf), placeable (with a bounding box and units per
// inch) or plain. Loading checks every record against the file; drawing plays the
// drawing records onto the canvas, the metafile's window mapped onto the rectangle.
// Records that are not drawing operations this player knows are skipped.
#pragma once

#include <cstdint>
#include <vector>

#include "host/graphics/Graphic.h"

class TBitmap;

class TMetafile : public TGraphic {
 public:
  TMetafile();
  ~TMetafile() override;

  // Copies another metafile; a bitmap cannot be turned into a metafile.
  void Assign(TPersistent* Source) override;
  // The size the picture is shown at (pixels at 96 per inch).
  void SetWidth(int value) override;
  void SetHeight(int value) override;

  void LoadFromStream(TStream* stream) override;
  // Writes the loaded file unchanged.
  void SaveToStream(TStream* stream) override;
  void LoadFromClipboardFormat(Word format, THandle data, HPALETTE palette) override;
  void SaveToClipboardFormat(Word& format, THandle& data, HPALETTE& palette) override;

  bool Placeable() const { return FPlaceable; }
  // Units per inch of a placeable file (0 for a plain one).
  int Inch() const { return FInch; }
  // The bounding box of a placeable file, or the window of a plain one, in its units.
  TRect Bounds() const { return FBounds; }
  int RecordCount() const { return int(FRecords.size()); }
  // Records the last Draw skipped because this player does not draw them.
  int SkippedRecords() const { return FSkipped; }

 protected:
  void AssignTo(TPersistent* Dest) override;
  void Draw(TCanvas* canvas, const TRect& rect) override;
  bool GetEmpty() const override;
  int GetWidth() const override { return FWidth; }
  int GetHeight() const override { return FHeight; }

 private:
  struct TRecord {
    Word Function = 0;
    std::uint32_t Offset = 0;  // of the first parameter word in FData
    std::uint32_t Words = 0;   // parameter words
  };
  void Clear();

  std::vector<Byte> FData;
  std::vector<TRecord> FRecords;
  int FObjectCount = 0;
  bool FPlaceable = false;
  int FInch = 0;
  TRect FBounds;
  int FWidth = 0;
  int FHeight = 0;
  int FSkipped = 0;
};
