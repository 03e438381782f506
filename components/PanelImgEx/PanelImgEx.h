// TPanelImgEx: the picture panel of a file browser. It shows a picture file as
// TPanelImg does and adds what a browser needs around it: a progress bar that follows
// the loading, facts about the picture and the file, the colour of the picture pixel
// under the pointer, and a linked palette panel that is handed the picture's palette.
// A file that cannot be shown leaves the panel empty and still announces the change.
#pragma once

#include "components/PanelImg/PanelImg.h"
#include "components/PanelPal/PanelPal.h"
#include "components/ProgBar/ProgBar.h"
#include "host/codecs/Gif.h"

// "Unknown", "GIF87a" or "GIF89a".
String GifVersionText(TGIFVersion Version);
// The colour table a GIF's bits per pixel stand for, as the palette panel shows it:
// 1 and 2 bits give pf1bit with 4 colours, 3 and 4 bits pf4bit with 16, 5 to 8 bits
// pf8bit with 32 to 256; anything else pfDevice with none.
struct TGifColorTable {
  TPixelFormat Format = pfDevice;
  int Count = 0;
};
TGifColorTable GifColorTable(int BitsPerPixel);

class TCustomPanelImgEx : public TPanel {
 public:
  explicit TCustomPanelImgEx(TComponent* AOwner);
  ~TCustomPanelImgEx() override;

  // Keeps the name given, also when no picture file of that name exists.
  const String& FileName() const { return FFileName; }
  void SetFileName(const String& Value);
  // The linked palette panel, told of every picture change; the link is dropped when
  // that panel is destroyed.
  TPanelPal* PanelPal() const { return FPanelPal; }
  void SetPanelPal(TPanelPal* Value);
  TBevelCut PictureBorder() const { return FPictureBorder; }
  void SetPictureBorder(TBevelCut Value);
  TAbstand PictureDistanz() const { return FPictureDistanz; }
  void SetPictureDistanz(TAbstand Value);

  // --- the loading bar ---
  // Takes effect at the next FileName.
  bool ProgressVisible() const { return FProgressVisible; }
  void SetProgressVisible(bool Value) { FProgressVisible = Value; }
  TColor ProgressBarColor() const { return FProgBar->BarColor(); }
  void SetProgressBarColor(TColor Value) { FProgBar->SetBarColor(Value); }
  TProgBarBorderStyle ProgressBarStyle() const { return FProgBar->BarStyle(); }
  void SetProgressBarStyle(TProgBarBorderStyle Value) { FProgBar->SetBarStyle(Value); }
  TColor ProgressBkColor() const { return FProgBar->Color(); }
  void SetProgressBkColor(TColor Value) { FProgBar->SetColor(Value); }
  Byte ProgressHeight() const { return Byte(FProgBar->Height() & 0xFF); }
  void SetProgressHeight(Byte Value) { FProgBar->SetHeight(Value); }
  bool ProgressSmooth() const { return FProgBar->Smooth(); }
  void SetProgressSmooth(bool Value) { FProgBar->SetSmooth(Value); }
  TProgBarBorderStyle ProgressStyle() const { return FProgBar->BorderStyle(); }
  void SetProgressStyle(TProgBarBorderStyle Value) { FProgBar->SetBorderStyle(Value); }
  TProgBar* ProgBar() const { return FProgBar; }

  // --- facts of the picture and the file ---
  bool Empty() const { return FEmpty; }
  // The size of the last file that existed: kilobytes, rounded up, with thousands
  // separators ("1.235 kB").
  const String& Size() const { return FSize; }
  // Pixel format and palette of a plain bitmap picture; pfDevice and none otherwise.
  TPixelFormat PixelFormat() const { return FPixelFormat; }
  HPALETTE Palette() const { return FPalette; }
  // Colours of the picture's colour table (a GIF's from its bits per pixel); 0 for
  // pictures of direct colours.
  int ColorCount() const { return FColorCount; }
  // The picture's format ("JPEG"), its type (a GIF's version, otherwise the bits per
  // pixel of its pixels, "24 Bit") and both with the size in one line.
  const String& Format() const { return FFormat; }
  const String& Typ() const { return FTyp; }
  const String& Info() const { return FInfo; }
  // Why the last file showed nothing: the reader's message, or that it is no picture
  // file; empty after a picture was shown.
  const String& LoadError() const { return FLoadError; }

  // --- the pointer ---
  // The colour (0x00BBGGRR) of the picture pixel last under the pointer; 0 elsewhere.
  TColor Pixel() const { return FPixel; }
  // "RGB: r,g,b" of Pixel; empty while the pointer is over the panel but not the picture.
  const String& PixelColor() const { return FPixelColor; }

  TPicture* Picture() const { return FImage->Picture(); }
  TScaledImage* Image() const { return FImage; }
  const TRect& PictureRect() const { return FPictureRect; }

  TNotifyEvent OnPictureChange;
  TNotifyEvent OnColorChange;
  TNotifyEvent OnHide;
  TNotifyEvent OnShow;

  void Loaded() override;

 protected:
  void Paint() override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void Resize() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void PlacePicture();
  void UpdateInfo();

  void WMCreate(TWMCreate& Message);
  void CMShowingChanged(TMessage& Message);
  DECLARE_MESSAGE_MAP

 private:
  void PictureProgress(TProgressStage Stage, Byte PercentDone);
  void ImageMouseMove(int X, int Y);
  // The colour of the picture where the image control shows (X, Y).
  TColor ColorAt(int X, int Y);
  void SetPixelColor(TColor Color, const String& Text);
  void ShowPaletteIn(TPanelPal* Panel);

  String FPixelColor;
  int FColorCount = 0;
  bool FEmpty = true;
  String FFileName;
  std::shared_ptr<const TPicture> FSource;  // the shared picture of the file shown
  String FFormat;
  TScaledImage* FImage = nullptr;
  String FInfo;
  String FSize;
  String FLoadError;
  HPALETTE FPalette = nullptr;
  TPanelPal* FPanelPal = nullptr;
  TAbstand FPictureDistanz = 5;
  TBevelCut FPictureBorder = bvLowered;
  TColor FPixel = 0;
  TPixelFormat FPixelFormat = pfDevice;
  TProgBar* FProgBar = nullptr;
  bool FProgressVisible = true;
  TRect FPictureRect;
  String FTyp;
};

class TPanelImgEx : public TCustomPanelImgEx {
 public:
  using TCustomPanelImgEx::TCustomPanelImgEx;
};
