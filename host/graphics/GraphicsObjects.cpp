/*
 * Setters of pens, brushes and fonts store a value and then call Changed, which raises OnChange; a
 * value that alters nothing returns early and raises nothing. Assign copies the fields of a source
 * of the same kind, raises OnChange once even if they were equal, and leaves other sources to the
 * base class. A font also keeps a realised handle, which Handle makes on demand from the logical
 * description.
 */
#include "host/graphics/GraphicsObjects.h"

#include <cmath>

void TGraphicsObject::Changed() {
  if (OnChange) OnChange(this);
}

// --- TPen ---

void TPen::SetColor(TColor value) {
  if (FColor == value) return;
  FColor = value;
  Changed();
}
void TPen::SetWidth(int value) {
  if (value < 0 || FWidth == value) return;
  FWidth = value;
  Changed();
}
void TPen::SetMode(TPenMode value) {
  if (FMode == value) return;
  FMode = value;
  Changed();
}
void TPen::SetStyle(TPenStyle value) {
  if (FStyle == value) return;
  FStyle = value;
  Changed();
}
void TPen::Assign(TPersistent* Source) {
  if (auto* pen = dynamic_cast<TPen*>(Source)) {
    FColor = pen->FColor;
    FWidth = pen->FWidth;
    FMode = pen->FMode;
    FStyle = pen->FStyle;
    Changed();
    return;
  }
  TGraphicsObject::Assign(Source);
}

// --- TBrush ---

void TBrush::SetColor(TColor value) {
  // A clear brush goes on even when the colour is equal, because setting a colour also turns it
  // solid: white set on a clear white brush still raises OnChange.
  if (FColor == value && FStyle != bsClear) return;
  FColor = value;
  if (FStyle == bsClear) FStyle = bsSolid;
  Changed();
}
void TBrush::SetStyle(TBrushStyle value) {
  if (FStyle == value) return;
  FStyle = value;
  Changed();
}
void TBrush::Assign(TPersistent* Source) {
  if (auto* brush = dynamic_cast<TBrush*>(Source)) {
    FColor = brush->FColor;
    FStyle = brush->FStyle;
    Changed();
    return;
  }
  TGraphicsObject::Assign(Source);
}

// --- TFont ---

TFont::TFont() {
  FLog.lfFaceName = "MS Sans Serif";
  // 8 points at 96 pixels per inch give 10.67, which MulDiv rounds to 11; the stored height is
  // -11, negative for a character height.
  FLog.lfHeight = -MulDiv(8, ScreenPixelsPerInch, 72);
}

TFont::~TFont() = default;

void TFont::Changed() {
  // Dropped before the notification, so that a handler calling Handle gets a font made from the
  // new description.
  FHandle.reset();
  TGraphicsObject::Changed();
}

void TFont::SetName(const String& value) {
  if (value.empty() || FLog.lfFaceName == value) return;
  FLog.lfFaceName = value;
  Changed();
}
void TFont::SetHeight(int value) {
  if (FLog.lfHeight == value) return;
  FLog.lfHeight = value;
  Changed();
}
int TFont::Size() const { return -MulDiv(FLog.lfHeight, 72, ScreenPixelsPerInch); }
void TFont::SetSize(int value) { SetHeight(-MulDiv(value, ScreenPixelsPerInch, 72)); }

TFontStyles TFont::Style() const {
  TFontStyles s = 0;
  if (FLog.lfWeight >= FW_BOLD) s |= fsBold;
  if (FLog.lfItalic) s |= fsItalic;
  if (FLog.lfUnderline) s |= fsUnderline;
  if (FLog.lfStrikeOut) s |= fsStrikeOut;
  return s;
}
void TFont::SetStyle(TFontStyles value) {
  // Weights from FW_BOLD up read as bold, so setting bold alone on a plain font of weight 900
  // returns here and keeps 900; adding italic would bring it to 700.
  if (Style() == value) return;
  FLog.lfWeight = (value & fsBold) ? FW_BOLD : FW_NORMAL;
  FLog.lfItalic = (value & fsItalic) ? 1 : 0;
  FLog.lfUnderline = (value & fsUnderline) ? 1 : 0;
  FLog.lfStrikeOut = (value & fsStrikeOut) ? 1 : 0;
  Changed();
}
void TFont::SetColor(TColor value) {
  if (FColor == value) return;
  FColor = value;
  TGraphicsObject::Changed();  // the realised font stays
}
void TFont::SetPitch(TFontPitch value) {
  if (FPitch == value) return;
  FPitch = value;
  Changed();
}
void TFont::SetCharset(TFontCharset value) {
  if (FLog.lfCharSet == value) return;
  FLog.lfCharSet = value;
  Changed();
}
void TFont::SetQuality(Byte value) {
  if (FLog.lfQuality == value) return;
  FLog.lfQuality = value;
  Changed();
}

HFONT TFont::Handle() const {
  if (!FHandle) FHandle = CreateFontIndirect(FLog);
  return FHandle;
}

void TFont::SetHandle(const HFONT& font) {
  TLogFont log;
  if (!GetObject(font, log)) return;
  FLog = log;
  TGraphicsObject::Changed();
  FHandle = font;
}

void TFont::Assign(TPersistent* Source) {
  if (auto* font = dynamic_cast<TFont*>(Source)) {
    FLog = font->FLog;
    FColor = font->FColor;
    FPitch = font->FPitch;
    // Shares the source's realised font, if it has one. TFont::Changed would reset it, hence the
    // base-class call below.
    FHandle = font->FHandle;
    TGraphicsObject::Changed();
    return;
  }
  TGraphicsObject::Assign(Source);
}
