/*
 * Base for pictures that keep their original file in a reference-counted holder and decode it into
 * a bitmap. ReadStream stores the file and decodes it at once; after a change has dropped the
 * bitmap, GetBitmap decodes again on demand. Copies share the holder but have their own bitmap.
 * Decode uses the helpers at the end for progress reports, sizing and clearing rows.
 */
#include "imaging/kvfilegraphic.h"

#include <cstring>

using namespace kvreader;

void TFileData::FreeHandle() {}

TFileGraphic::TFileGraphic(TFileData* (*NewData)(), const char* AssignRefused,
                           const char* NothingToSave)
    : FNewData(NewData), FAssignRefused(AssignRefused), FNothingToSave(NothingToSave) {
  FImage = FNewData();
  FImage->Reference();
}

TFileGraphic::~TFileGraphic() {
  FImage->Release();
  FBitmap.reset();
}

void TFileGraphic::Assign(TPersistent* Source) {
  if (Source == nullptr) {
    ClearImage();
    TGraphic::Changed(this);
    return;
  }
  auto* source = dynamic_cast<TFileGraphic*>(Source);
  if (source == this) return;
  if (source != nullptr && AssignHeader(source)) {
    // Referenced before the release, as both pictures may already share this holder and the
    // release could otherwise drop its last reference.
    source->FImage->Reference();
    FImage->Release();
    FImage = source->FImage;
    FBitmap.reset();
    FPalette = nullptr;
    // The copy is this picture's own; it decodes on its own after a change.
    if (source->FBitmap) {
      FBitmap = std::make_unique<TBitmap>();
      FBitmap->Assign(source->FBitmap.get());
      FPalette = FBitmap->Palette();
    }
    // Not this class's Changed: it would drop the bitmap just copied.
    TGraphic::Changed(this);
    return;
  }
  if (dynamic_cast<TGraphic*>(Source) != nullptr)
    throw EInvalidGraphicOperation(FAssignRefused);
  TGraphic::Assign(Source);
}

void TFileGraphic::AssignTo(TPersistent* Dest) {
  if (auto* bitmap = dynamic_cast<TBitmap*>(Dest)) {
    bitmap->Assign(GetBitmap());
    return;
  }
  TGraphic::AssignTo(Dest);
}

void TFileGraphic::Changed(TObject* Sender) {
  FBitmap.reset();
  // The palette handle came from the dropped bitmap, so it must not outlast it.
  FPalette = nullptr;
  TGraphic::Changed(Sender);
}

void TFileGraphic::Draw(TCanvas* ACanvas, const TRect& Rect) {
  ACanvas->StretchDraw(Rect, GetBitmap());
}

// Emptiness depends on the stored file, not on the bitmap: a picture whose bitmap was dropped is
// not empty, though its width and height read 0 until it is decoded again.
bool TFileGraphic::GetEmpty() const { return FImage->FStream == nullptr; }

int TFileGraphic::GetWidth() const { return FBitmap ? FBitmap->Width() : 0; }

int TFileGraphic::GetHeight() const { return FBitmap ? FBitmap->Height() : 0; }

HPALETTE TFileGraphic::GetPalette() const { return FBitmap ? FBitmap->Palette() : nullptr; }

void TFileGraphic::SetWidth(int value) {
  if (value == FWidth) return;
  FWidth = value;
  Changed(this);
}

void TFileGraphic::SetHeight(int value) {
  if (value == FHeight) return;
  FHeight = value;
  Changed(this);
}

void TFileGraphic::LoadFromStream(TStream* Stream) { ReadStream(Stream); }

void TFileGraphic::ReadData(TStream* Stream) { LoadFromStream(Stream); }

void TFileGraphic::SaveToStream(TStream* Stream) {
  if (FImage->FStream == nullptr) throw EInvalidGraphicOperation(FNothingToSave);
  TMemoryStream* file = FImage->FStream.get();
  // Writes the file's bytes as they were loaded; nothing is encoded.
  Stream->WriteBuffer(file->Memory(), file->Size());
}

// An empty picture stores nothing in a form description; a loaded one cannot be
// stored, as no reader encodes.
void TFileGraphic::WriteData(TStream*) {
  if (FImage->FStream != nullptr)
    throw EInvalidGraphicOperation("Das Speichern wird noch nicht unterstützt");
}

void TFileGraphic::SaveToClipboardFormat(Word& Format, THandle& Data, HPALETTE& APalette) {
  GetBitmap()->SaveToClipboardFormat(Format, Data, APalette);
}

void TFileGraphic::LoadFromClipboardFormat(Word, THandle, HPALETTE) {}

void TFileGraphic::ReadStream(TStream* Stream) {
  // Gives this picture a fresh holder, so the file stored below does not show up in pictures that
  // shared the old one.
  ClearImage();
  const Int64 size = Stream->Size();
  if (size > kMaxPictureBytes) throw EInvalidGraphicOperation(kFileTooLarge);
  auto file = std::make_unique<TMemoryStream>();
  file->ReadFromStream(Stream, size);
  FImage->FStream = std::move(file);
  Decode();
}

// A new holder rather than emptying the shared one: pictures that share it keep the file.
void TFileGraphic::ClearImage() {
  TFileData* empty = FNewData();
  empty->Reference();
  FImage->Release();
  FImage = empty;
  FBitmap.reset();
  FPalette = nullptr;
  ReleaseBuffers();
  FPixelSize = 0;
  FRawSize = 0;
}

void TFileGraphic::ReleaseBuffers() {
  FPixels = TByteBuffer();
  FRaw = TPixelBuffer();
}

void TFileGraphic::NewBitmap() { FBitmap = std::make_unique<TBitmap>(); }

TBitmap* TFileGraphic::GetBitmap() {
  if (FBitmap) return FBitmap.get();
  // Set up before decoding, so a picture without a file still returns a bitmap, an empty one, and
  // never null.
  FBitmap = std::make_unique<TBitmap>();
  FBitmap->SetPixelFormat(pf24bit);
  if (FImage->FStream != nullptr) Decode();
  // Not this class's Changed: it would drop the bitmap just decoded.
  TGraphic::Changed(this);
  return FBitmap.get();
}

void TFileGraphic::ReadFileStart(Byte* Buffer, int Count) {
  TMemoryStream* file = FImage->FStream.get();
  // Starts from the beginning whatever was read before, as the stream keeps its position between
  // decodes.
  file->SetPosition(0);
  file->ReadBuffer(Buffer, Count);
}

void TFileGraphic::StartDecode(Byte HeaderPercent) {
  FProgress = 0;
  Report(psStarting, 0, "Lese Daten...");
  NewBitmap();
  // The header's share becomes the base to which ReportConverting adds its steps.
  FProgress = HeaderPercent;
  Report(psRunning, HeaderPercent, "Lese Header...");
}

void TFileGraphic::FinishDecode() {
  ReleaseBuffers();
  Report(psRunning, 100, "Fertig...");
  Report(psEnding, 0, String());
}

// The new bitmap's rows are not filled with the brush colour: a picture's rows start
// at 0, set here in one pass or written whole by the reader.
void TFileGraphic::SizeBitmap(int Width, int Height, bool ClearRows) {
  FBitmap->SetSizeUncleared(Width, Height);
  if (ClearRows)
    for (int y = 0; y < Height; ++y) ClearRow(y);
  FPalette = FBitmap->Palette();
  SetPaletteModified(true);
}

// Clears the rows a reader has not written, also when an exception ends decoding early, because
// SizeBitmap may have left them unset. For a height of 10 with 7 rows written bottom up, k runs
// from 7 to 9 and clears rows 2, 1 and 0.
TFileGraphic::TRowsToWrite::~TRowsToWrite() {
  const int height = Owner.FBitmap ? Owner.FBitmap->Height() : 0;
  for (int k = Written; k < height; ++k) Owner.ClearRow(BottomUp ? height - 1 - k : k);
}

void TFileGraphic::ClearRow(int Row) {
  if (FBitmap->RowBytes() > 0) std::memset(FBitmap->ScanLine(Row), 0, std::size_t(FBitmap->RowBytes()));
}

void TFileGraphic::ReportConverting(const TProgressSteps& Steps) {
  Report(psRunning, Byte(FProgress + Steps.Rounded()), "Konvertiere...");
}

void TFileGraphic::Report(TProgressStage Stage, Byte PercentDone, const String& Msg) {
  Progress(this, Stage, PercentDone, false, TRect{0, 0, 0, 0}, Msg);
}

HPALETTE TFileGraphic::GrayPalette() {
  TLogPalette log;
  log.palVersion = 0x300;
  log.palNumEntries = 256;
  // Entry i is the grey of level i, so an 8-bit sample can serve directly as its palette index.
  for (int i = 0; i < 256; ++i) log.palPalEntry[i] = TPaletteEntry{Byte(i), Byte(i), Byte(i), 0};
  return CreatePalette(log);
}
