// TFileGraphic: what the suite's picture readers have in common. A reader keeps the
// whole file in a shared, reference-counted TFileData, so copies of a picture share one
// copy of the file, and decodes it into a bitmap on load and again whenever a change
// dropped the bitmap. Saving writes the held bytes back unchanged; no reader encodes.
// A reader derives from TFileReader with its header and holder types and adds its
// Decode and its messages.
#pragma once

#include <memory>
#include <vector>

#include "host/graphics/Bitmap.h"
#include "host/classes/LargeBuffer.h"
#include "host/graphics/Picture.h"
#include "imaging/kvreader.h"

// The file holder that copies of a picture share. Each reader has its own subclass, so
// that a holder's kind is visible in its type.
class TFileData : public TSharedImage {
 public:
  std::unique_ptr<TMemoryStream> FStream;  // the whole file; null while empty

 protected:
  void FreeHandle() override;  // there is no system handle; the stream frees itself
};

class TFileGraphic : public TGraphic {
 public:
  ~TFileGraphic() override;

  // Another picture of the same reader: share its holder and take over its header and a
  // copy of its decoded bitmap. Null: clear. Any other picture is refused.
  void Assign(TPersistent* Source) override;
  // Only stored: the picture is not resized, yet the decoded bitmap is dropped.
  void SetWidth(int value) override;
  void SetHeight(int value) override;
  void LoadFromStream(TStream* Stream) override;
  void SaveToStream(TStream* Stream) override;  // the held file, unchanged
  void ReadData(TStream* Stream) override;
  void WriteData(TStream* Stream) override;
  void LoadFromClipboardFormat(Word Format, THandle Data, HPALETTE APalette) override;
  void SaveToClipboardFormat(Word& Format, THandle& Data, HPALETTE& APalette) override;

  // The decoded bitmap, decoded from the held file first when a change dropped it.
  TBitmap* GetBitmap();
  // The bitmap as it is now: null when nothing is decoded.
  TBitmap* DecodedBitmap() const { return FBitmap.get(); }

 protected:
  // NewData makes a new, empty holder of the reader's own kind; the messages refuse an
  // assignment from another kind of picture and a save while no file is held.
  TFileGraphic(TFileData* (*NewData)(), const char* AssignRefused, const char* NothingToSave);

  // A bitmap takes a copy of the decoded bitmap.
  void AssignTo(TPersistent* Dest) override;
  void Changed(TObject* Sender) override;
  void Draw(TCanvas* ACanvas, const TRect& Rect) override;
  bool GetEmpty() const override;
  int GetWidth() const override;
  int GetHeight() const override;
  HPALETTE GetPalette() const override;

  // Builds FBitmap from the held file (FImage->FStream, never null when called),
  // reporting its progress; it starts with NewBitmap.
  virtual void Decode() = 0;
  // Takes the header of `Source` when it is a picture of the same reader; false for any
  // other picture, which Assign then refuses.
  virtual bool AssignHeader(TFileGraphic* Source) = 0;

  // Copies the stream (positioned at its start) into a new holder, then decodes it.
  void ReadStream(TStream* Stream);
  // Reads the first `Count` bytes of the held file; a shorter file fails with the
  // stream's read error.
  void ReadFileStart(Byte* Buffer, int Count);
  void NewBitmap();
  // The opening of every Decode: the starting report, a new bitmap, and the report
  // before the header is read, at HeaderPercent.
  void StartDecode(Byte HeaderPercent);
  // The close of a Decode that got through: the work buffers go, then the last reports.
  void FinishDecode();
  // Gives the bitmap, once its format and palette are set, its size with all bits 0,
  // and takes its palette into FPalette. A reader that writes every byte of every row
  // itself passes ClearRows false and saves a pass over the pixels; it then owes the
  // bitmap its zeros: in rows it cannot fill, and in rows it does not reach when its
  // decoding is cut short (TRowsToWrite).
  void SizeBitmap(int Width, int Height, bool ClearRows = true);
  // Sets every byte of one bitmap row to 0.
  void ClearRow(int Row);
  void Report(TProgressStage Stage, Byte PercentDone, const String& Msg);
  // The report of a conversion loop: FProgress plus what the loop has accumulated.
  void ReportConverting(const kvreader::TProgressSteps& Steps);
  // Entry i is (i, i, i).
  static HPALETTE GrayPalette();

  // Empties the work buffers whichever way decoding ends.
  struct TBufferRelease {
    TFileGraphic& Owner;
    ~TBufferRelease() { Owner.ReleaseBuffers(); }
  };
  void ReleaseBuffers();

  // The rows that a reader still has to write into a bitmap sized without clearing, in
  // the reader's order (the bottom row first when BottomUp): the reader counts them in
  // Written. Should decoding end early (a progress handler throws), the rest are
  // cleared, so that a bitmap still starts all 0.
  struct TRowsToWrite {
    TFileGraphic& Owner;
    bool BottomUp = false;
    int Written = 0;
    ~TRowsToWrite();
  };

  TFileData* FImage = nullptr;  // never null; this picture holds one reference
  std::unique_ptr<TBitmap> FBitmap;
  int FWidth = 0;
  int FHeight = 0;
  HPALETTE FPalette = nullptr;  // belongs to FBitmap
  Byte FProgress = 0;           // the running percentage of the reports (modulo 256)
  // Work buffers, only while decoding: the decoded pixels and the file's pixel data.
  // They can be as large as the picture, so they come from the large-buffer allocator.
  // FRaw grows uncleared: its reader writes every byte of it (data, then zeros).
  TByteBuffer FPixels;
  TPixelBuffer FRaw;
  Int64 FPixelSize = 0;
  Int64 FRawSize = 0;

 private:
  void ClearImage();

  TFileData* (*FNewData)();
  const char* FAssignRefused;
  const char* FNothingToSave;
};

// The part of a reader that depends on its header and holder types: THeader is what
// Decode reads from the file's start, TData the reader's subclass of TFileData.
template <class THeader, class TData>
class TFileReader : public TFileGraphic {
 public:
  const THeader& Header() const { return FHeader; }
  // The file holder; pictures that share one file share this object.
  const TData* Data() const { return static_cast<const TData*>(FImage); }

 protected:
  TFileReader(const char* AssignRefused, const char* NothingToSave)
      : TFileGraphic(&NewData, AssignRefused, NothingToSave) {}

  bool AssignHeader(TFileGraphic* Source) override {
    auto* source = dynamic_cast<TFileReader*>(Source);
    if (source == nullptr) return false;
    FHeader = source->FHeader;
    return true;
  }

  THeader FHeader;

 private:
  static TFileData* NewData() { return new TData; }
};
