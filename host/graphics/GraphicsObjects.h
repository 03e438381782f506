// Pens, brushes and fonts: the drawing tools of a canvas. Each raises OnChange when
// one of its properties changes, so that a canvas can select it again.
#pragma once

#include <memory>

#include "host/graphics/Colors.h"
#include "host/classes/Persistent.h"

class TGraphicsObject : public TPersistent {
 public:
  TNotifyEvent OnChange;

 protected:
  virtual void Changed();
};

enum TPenMode {
  pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot,
  pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor
};
enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

class TPen : public TGraphicsObject {
 public:
  TColor Color() const { return FColor; }
  void SetColor(TColor value);
  int Width() const { return FWidth; }
  void SetWidth(int value);
  TPenMode Mode() const { return FMode; }
  void SetMode(TPenMode value);
  TPenStyle Style() const { return FStyle; }
  void SetStyle(TPenStyle value);
  void Assign(TPersistent* Source) override;

 private:
  TColor FColor = clBlack;
  int FWidth = 1;
  TPenMode FMode = pmCopy;
  TPenStyle FStyle = psSolid;
};

enum TBrushStyle { bsSolid, bsClear };

class TBrush : public TGraphicsObject {
 public:
  TColor Color() const { return FColor; }
  void SetColor(TColor value);  // a colour makes a clear brush solid again
  TBrushStyle Style() const { return FStyle; }
  void SetStyle(TBrushStyle value);
  void Assign(TPersistent* Source) override;

 private:
  TColor FColor = clWhite;
  TBrushStyle FStyle = bsSolid;
};

enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;  // a set of TFontStyle bits
enum TFontPitch { fpDefault, fpVariable, fpFixed };
using TFontCharset = Byte;
constexpr TFontCharset DEFAULT_CHARSET = 1;

// Output qualities of a logical font. Antialiased text needs ANTIALIASED_QUALITY;
// the default quality draws text without antialiasing.
enum : Byte {
  DEFAULT_QUALITY = 0, DRAFT_QUALITY = 1, PROOF_QUALITY = 2, NONANTIALIASED_QUALITY = 3,
  ANTIALIASED_QUALITY = 4, CLEARTYPE_QUALITY = 5
};
enum : int { FW_NORMAL = 400, FW_BOLD = 700 };

// The platform's logical font description.
struct TLogFont {
  int lfHeight = 0;  // < 0: character height, > 0: cell height, in pixels
  int lfWidth = 0;
  int lfEscapement = 0;
  int lfOrientation = 0;
  int lfWeight = FW_NORMAL;
  Byte lfItalic = 0;
  Byte lfUnderline = 0;
  Byte lfStrikeOut = 0;
  Byte lfCharSet = DEFAULT_CHARSET;
  Byte lfOutPrecision = 0;
  Byte lfClipPrecision = 0;
  Byte lfQuality = DEFAULT_QUALITY;
  Byte lfPitchAndFamily = 0;
  String lfFaceName;
  friend bool operator==(const TLogFont&, const TLogFont&) = default;
};

struct TFontObject;  // a realised font behind a handle
using HFONT = std::shared_ptr<const TFontObject>;

HFONT CreateFontIndirect(const TLogFont& logFont);
// Fills `logFont` with the description of `font`; false for no font.
bool GetObject(const HFONT& font, TLogFont& logFont);

// Screen resolution that font sizes in points refer to.
constexpr int ScreenPixelsPerInch = 96;

class TFont : public TGraphicsObject {
 public:
  TFont();
  ~TFont() override;

  String Name() const { return FLog.lfFaceName; }
  void SetName(const String& value);
  int Height() const { return FLog.lfHeight; }
  void SetHeight(int value);
  int Size() const;  // points; negative for a cell height
  void SetSize(int value);
  TFontStyles Style() const;
  void SetStyle(TFontStyles value);
  TColor Color() const { return FColor; }
  void SetColor(TColor value);
  TFontPitch Pitch() const { return FPitch; }
  void SetPitch(TFontPitch value);
  TFontCharset Charset() const { return FLog.lfCharSet; }
  void SetCharset(TFontCharset value);
  Byte Quality() const { return FLog.lfQuality; }
  void SetQuality(Byte value);
  int PixelsPerInch() const { return ScreenPixelsPerInch; }

  // The realised font; made on first use and kept until a property changes.
  HFONT Handle() const;
  // Takes the description of `font` (the colour stays).
  void SetHandle(const HFONT& font);

  void Assign(TPersistent* Source) override;

 protected:
  void Changed() override;

 private:
  TLogFont FLog;
  TColor FColor = clWindowText;
  TFontPitch FPitch = fpDefault;
  mutable HFONT FHandle;
};
