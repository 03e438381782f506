/*
 * Keeps a picture's modified state and sends file and form-description storage through the stream
 * methods that descendants supply. Changed sets the flag before it calls OnChange, so a handler
 * already sees the picture as modified.
 */
#include "host/graphics/Graphic.h"

// --- TGraphic ---

void TGraphic::SetPalette(HPALETTE) {}

void TGraphic::SetModified(bool value) {
  if (value)
    Changed(this);
  else
    FModified = false;
}

void TGraphic::SetTransparent(bool value) {
  if (value == FTransparent) return;
  FTransparent = value;
  Changed(this);
}

void TGraphic::Changed(TObject*) {
  FModified = true;
  if (OnChange) OnChange(this);
}

void TGraphic::Progress(TObject* Sender, TProgressStage Stage, Byte PercentDone,
                        bool RedrawNow, const TRect& R, const String& Msg) {
  if (OnProgress) OnProgress(Sender, Stage, PercentDone, RedrawNow, R, Msg);
}

void TGraphic::LoadFromFile(const String& fileName) {
  TFileStream stream(fileName, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(&stream);
}

void TGraphic::SaveToFile(const String& fileName) {
  TFileStream stream(fileName, fmCreate);
  SaveToStream(&stream);
}

void TGraphic::ReadData(TStream* stream) { LoadFromStream(stream); }

void TGraphic::WriteData(TStream* stream) { SaveToStream(stream); }

// --- TSharedImage ---

void TSharedImage::Release() {
  // The count starts at zero, so a holder must call Reference before Release. FreeHandle runs
  // before the delete, while the descendant that overrides it is still whole.
  if (--FRefCount != 0) return;
  FreeHandle();
  delete this;
}
