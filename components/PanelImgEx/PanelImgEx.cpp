/*
 * Loads a picture file into a stretched child image, fits it centred into the panel and keeps what
 * is known about it for readers. SetFileName drives the work: it empties the old picture, loads
 * the new one while PictureProgress moves the bar, then runs PlacePicture and UpdateInfo in that
 * order. UpdateInfo refreshes the stored facts first and tells the palette panel and the event
 * handler last, so both find rectangle and facts up to date. Pointer movement takes a separate
 * path, from image coordinates through ColorAt to the stored colour and its event.
 */
#include "components/PanelImgEx/PanelImgEx.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "host/codecs/Icon.h"
#include "host/codecs/Jpeg.h"
#include "host/codecs/Metafile.h"
#include "host/codecs/Png.h"
#include "host/streaming/NameFixups.h"
#include "host/widgets/ShellFolders.h"
#include "imaging/kvpcx.h"
#include "imaging/kvtarga.h"

String GifVersionText(TGIFVersion Version) {
  switch (Version) {
    case gv87a: return "GIF87a";
    case gv89a: return "GIF89a";
    default: return "Unknown";
  }
}

// FactsOf passes on only the count, and up to 4 bits that is the size of the table shown, not the
// exact power of two: 3 bits report 16 colours, not 8. From 5 bits on it is exact, 1 << 5 = 32.
TGifColorTable GifColorTable(int BitsPerPixel) {
  switch (BitsPerPixel) {
    case 1:
    case 2: return {pf1bit, 4};
    case 3:
    case 4: return {pf4bit, 16};
    case 5:
    case 6:
    case 7:
    case 8: return {pf8bit, 1 << BitsPerPixel};
    default: return {};
  }
}

namespace {

struct TPictureFacts {
  String Format;
  String Typ;
  int ColorCount = 0;
};

String FormatName(TGraphic* graphic) {
  if (dynamic_cast<TBitmap*>(graphic)) return "BMP";
  if (dynamic_cast<TJPEGImage*>(graphic)) return "JPEG";
  if (dynamic_cast<TPNGImage*>(graphic)) return "PNG";
  if (dynamic_cast<TGIFImage*>(graphic)) return "GIF";
  if (dynamic_cast<TIcon*>(graphic)) return "ICO";
  if (dynamic_cast<TMetafile*>(graphic)) return "WMF";
  if (dynamic_cast<TPCXImage*>(graphic)) return "PCX";
  if (dynamic_cast<TTargaImage*>(graphic)) return "TGA";
  return "?";
}

TPictureFacts FactsOf(TGraphic* graphic) {
  TPictureFacts facts;
  facts.Format = FormatName(graphic);
  // GIFs are asked first because their count comes from the bits per pixel, not from decoded
  // pixels. A metafile passes both branches and keeps an empty type and a count of 0.
  if (auto* gif = dynamic_cast<TGIFImage*>(graphic)) {
    facts.Typ = GifVersionText(gif->Version());
    facts.ColorCount = GifColorTable(gif->BitsPerPixel()).Count;
  } else if (TBitmap* pixels = DecodedPixels(graphic)) {
    facts.Typ = IntToStr(BitsPerPixel(pixels->PixelFormat())) + " Bit";
    facts.ColorCount = int(pixels->Colors().size());
  }
  return facts;
}

// The red part is the lowest byte: 0x000080FF reads "RGB: 255,128,0".
String RgbText(TColor c) {
  return "RGB: " + IntToStr(GetRValue(std::uint32_t(c))) + "," + IntToStr(GetGValue(std::uint32_t(c))) + "," +
         IntToStr(GetBValue(std::uint32_t(c)));
}

// Picture coordinate of image coordinate `at` for a picture of `picture` pixels shown
// over `shown` pixels: rounded to the nearest (halves to even), kept inside.
int PictureCoordinate(int picture, int shown, int at) {
  // Both sizes must be at least 1, which ColorAt checks first. The clamp matters at the far edge:
  // 50 picture pixels over 100 shown give 49.5 for coordinate 99, which rounds to 50 and is
  // brought back to 49.
  const int p = int(std::nearbyint(double(picture) / shown * at));
  return std::clamp(p, 0, picture - 1);
}

}  // namespace

BEGIN_MESSAGE_MAP(TCustomPanelImgEx, TPanel)
  MESSAGE_HANDLER(WM_CREATE, TWMCreate, WMCreate)
  MESSAGE_HANDLER(CM_SHOWINGCHANGED, TMessage, CMShowingChanged)
END_MESSAGE_MAP

TCustomPanelImgEx::TCustomPanelImgEx(TComponent* AOwner) : TPanel(AOwner) {
  SetDoubleBuffered(true);
  SetBounds(0, 0, 150, 150);
  FProgBar = new TProgBar(this);
  FProgBar->SetParent(this);
  FProgBar->SetAlign(alBottom);
  FProgBar->SetSmooth(true);
  FProgBar->SetVisible(false);
  FProgBar->SetParentColor(true);
  FImage = new TScaledImage(this);
  FImage->SetBounds(0, 0, 0, 0);
  FImage->SetParent(this);
  FImage->SetStretch(true);
  Picture()->OnProgress = [this](TObject*, TProgressStage Stage, Byte PercentDone, bool, const TRect&,
                                 const String&) { PictureProgress(Stage, PercentDone); };
  // Only the pointer's movement over the picture is taken; clicks on the picture do
  // not reach the panel.
  FImage->OnMouseMove = [this](TObject*, TShiftState, int X, int Y) { ImageMouseMove(X, Y); };
}

TCustomPanelImgEx::~TCustomPanelImgEx() {
  // The progress handler captures this panel, so it is taken off first. The graphic is dropped
  // here, before FSource is released with the members after this body.
  Picture()->OnProgress = nullptr;
  Picture()->SetGraphic(nullptr);
}

void TCustomPanelImgEx::Loaded() {
  TPanel::Loaded();
  ResolveNameFixups(this);
}

void TCustomPanelImgEx::SetFileName(const String& Value) {
  FFileName = Value;
  FLoadError.clear();
  if (IsPictureFile(Value)) {
    Picture()->SetGraphic(nullptr);
    FSource.reset();
    FProgBar->SetVisible(FProgressVisible);
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(std::filesystem::path(Value), error);
    // The error-code overload does not throw; when the size cannot be read, the text of the
    // earlier file stays.
    if (!error) FSize = shell::ThousandsText(shell::KiloBytes(bytes)) + " kB";
    try {
      ShowSharedPicture(Picture(), FSource, Value, Picture()->OnProgress);
    } catch (const std::exception& e) {
      // A refused file is an empty picture; the change is announced all the same.
      FLoadError = e.what();
      Picture()->SetGraphic(nullptr);
    }
  } else {
    // An empty name simply clears the panel and leaves no error text.
    if (!Value.empty()) FLoadError = "Keine Bilddatei: \"" + Value + "\"";
    Picture()->SetGraphic(nullptr);
    FColorCount = 0;
  }
  PlacePicture();
  UpdateInfo();
}

void TCustomPanelImgEx::SetPanelPal(TPanelPal* Value) {
  if (Value == FPanelPal) return;
  // A null palette brings the count in PaintPalette to 0, so the unlinked panel loses its cells.
  if (Value == nullptr && FPanelPal != nullptr) FPanelPal->PaintPalette(nullptr, pfDevice, 0);
  if (FPanelPal != nullptr) RemoveFreeNotification(FPanelPal);
  FPanelPal = Value;
  if (FPanelPal != nullptr) {
    FreeNotification(FPanelPal);
    ShowPaletteIn(FPanelPal);
  }
}

void TCustomPanelImgEx::Notification(TComponent* AComponent, TOperation Operation) {
  TPanel::Notification(AComponent, Operation);
  // The panel is being destroyed, so the pointer is only forgotten and nothing more is painted in
  // it.
  if (Operation == opRemove && AComponent == FPanelPal) FPanelPal = nullptr;
}

void TCustomPanelImgEx::ShowPaletteIn(TPanelPal* Panel) { Panel->PaintPalette(FPalette, FPixelFormat, FColorCount); }

void TCustomPanelImgEx::SetPictureBorder(TBevelCut Value) {
  if (Value == FPictureBorder) return;
  FPictureBorder = Value;
  PlacePicture();
}

void TCustomPanelImgEx::SetPictureDistanz(TAbstand Value) {
  // Limiting comes before the comparison, so 40 on top of a stored 30 changes nothing.
  if (Value > 30) Value = 30;
  if (Value == FPictureDistanz) return;
  FPictureDistanz = Value;
  PlacePicture();
}

// Unlike TPanelImg an empty picture takes the normal path: it lies at its natural
// size 0 x 0 at the centre, where its frame shows as a small mark.
void TCustomPanelImgEx::PlacePicture() {
  TGraphic* graphic = Picture()->Graphic();
  // Called for its effect: pixels dropped by a change are decoded again, so that the size read
  // below is the real one.
  if (graphic != nullptr && graphic->Width() == 0) DecodedPixels(graphic);
  const int b = PictureFrameWidth(*this, FPictureBorder);
  const int ch = ClientHeight() + (BorderStyle() == bsSingle ? 1 : 0);
  // The distance and the frame count on both sides: a client width of 150 with a frame of 1 and a
  // distance of 5 leaves 138.
  const int aw = ClientWidth() - 2 * b - 2 * FPictureDistanz;
  const int ah = ch - 2 * b - 2 * FPictureDistanz;
  FPictureRect = CentreRect(ClientWidth(), ClientHeight(), FitPicture(Picture()->Width(), Picture()->Height(), aw, ah));
  FImage->SetBoundsRect(FPictureRect);
  Invalidate();
}

void TCustomPanelImgEx::UpdateInfo() {
  FPalette = nullptr;
  FPixelFormat = pfDevice;
  TGraphic* graphic = Picture()->Graphic();
  FEmpty = graphic == nullptr || graphic->Empty();
  const TPictureFacts facts = FEmpty ? TPictureFacts{} : FactsOf(graphic);
  FFormat = facts.Format;
  FTyp = facts.Typ;
  FColorCount = facts.ColorCount;
  // Gives "JPEG, 640 x 480, 24 Bit"; without a type, as for a metafile, the last part is left out.
  FInfo = FEmpty ? String()
                 : FFormat + ", " + IntToStr(Picture()->Width()) + " x " + IntToStr(Picture()->Height()) +
                       (FTyp.empty() ? String() : ", " + FTyp);
  if (FEmpty) {
    Picture()->SetGraphic(nullptr);
    // An empty result also lets go of the shared picture, so a failed load does not keep it alive.
    FSource.reset();
  } else if (auto* bitmap = dynamic_cast<TBitmap*>(graphic)) {
    FPalette = bitmap->Palette();
    FPixelFormat = bitmap->PixelFormat();
  }
  Invalidate();
  // Hides the bar that SetFileName showed, even if the load failed or never reported its end.
  FProgBar->SetVisible(false);
  if (FPanelPal != nullptr) ShowPaletteIn(FPanelPal);
  if (OnPictureChange) OnPictureChange(this);
}

// The reports come while the file decodes on this thread: the bar repaints at once.
void TCustomPanelImgEx::PictureProgress(TProgressStage Stage, Byte PercentDone) {
  if (!FProgressVisible) return;
  switch (Stage) {
    case psStarting:
      FProgBar->SetPosition(0);
      FProgBar->SetVisible(true);
      break;
    case psRunning:
      // A Byte can hold up to 255, so the value is capped at 100.
      FProgBar->SetPosition(std::min<int>(PercentDone, 100));
      break;
    case psEnding:
      FProgBar->SetPosition(0);
      FProgBar->SetVisible(false);
      break;
  }
  FProgBar->Repaint();
}

TColor TCustomPanelImgEx::ColorAt(int X, int Y) {
  TGraphic* graphic = Picture()->Graphic();
  const int shownW = FImage->Width(), shownH = FImage->Height();
  // These checks also keep the division and the clamp ranges below valid; a picture without area
  // answers 0.
  if (graphic == nullptr || graphic->Empty() || shownW <= 0 || shownH <= 0) return 0;
  if (TBitmap* pixels = DecodedPixels(graphic)) {
    if (pixels->Width() <= 0 || pixels->Height() <= 0) return 0;
    return pixels->PixelColor(PictureCoordinate(pixels->Width(), shownW, X),
                              PictureCoordinate(pixels->Height(), shownH, Y));
  }
  // A metafile has no pixels of its own: its rendering at the shown size has them.
  const TColor c = FImage->Rendering().PixelColor(std::clamp(X, 0, shownW - 1), std::clamp(Y, 0, shownH - 1));
  // A negative value is no plain RGB colour and is reported as 0, like a place without a picture.
  return c < 0 ? 0 : c;
}

void TCustomPanelImgEx::SetPixelColor(TColor Color, const String& Text) {
  // Colour and text are both stored before the event, so a handler reads a matching pair. The
  // event is raised on each call, even when the colour is the same.
  FPixel = Color;
  FPixelColor = Text;
  if (OnColorChange) OnColorChange(this);
}

void TCustomPanelImgEx::ImageMouseMove(int X, int Y) {
  const TColor c = ColorAt(X, Y);
  SetPixelColor(c, RgbText(c));
}

// The pointer over the panel but not over the picture; the panel's own OnMouseMove
// is not raised.
void TCustomPanelImgEx::MouseMove(TShiftState, int, int) { SetPixelColor(0, String()); }

void TCustomPanelImgEx::Resize() {
  // The picture is placed first, so that whatever the base class does on a resize already meets
  // the new rectangle.
  PlacePicture();
  TPanel::Resize();
}

void TCustomPanelImgEx::Paint() {
  TPanel::Paint();
  // Drawn after the base class, whose background would otherwise cover the frame.
  DrawPictureFrame(Canvas(), FPictureRect, FPictureBorder);
}

void TCustomPanelImgEx::WMCreate(TWMCreate& Message) {
  // Calling the base class's Dispatch by name passes over this class's own message map, which
  // would lead straight back here. A caption set before the window is created is lost.
  TPanel::Dispatch(Message);
  SetCaption("");
}

void TCustomPanelImgEx::CMShowingChanged(TMessage& Message) {
  TPanel::Dispatch(Message);
  NotifyShowing(this, OnShow, OnHide);
}
