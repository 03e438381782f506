#include "components/PanelImg/PanelImg.h"

#include <cmath>
#include <filesystem>
#include <system_error>

// --- the shared layout ---

int PictureFrameWidth(const TCustomPanel& Panel, TBevelCut PictureBorder) {
  int b = Panel.BorderWidth();
  if (Panel.BevelInner() != bvNone) b += Panel.BevelWidth();
  if (Panel.BevelOuter() != bvNone) b += Panel.BevelWidth();
  if (PictureBorder != bvNone) b += 1;
  return b;
}

TSize FitPicture(int pw, int ph, int aw, int ah) {
  if (pw <= aw && ph <= ah) return TSize{pw, ph};
  // A panel smaller than its frame and margins has no room: nothing shows, and the
  // rectangle never grows beyond the panel.
  if (aw <= 0 || ah <= 0) return TSize{0, 0};
  // nearbyint rounds halves to even, as the toolkit's conversion does.
  if (double(aw) / ah > double(pw) / ph)
    return TSize{int(std::nearbyint(double(ah) / ph * pw)), ah};
  return TSize{aw, int(std::nearbyint(double(aw) / pw * ph))};
}

TRect CentreRect(int cw, int ch, TSize size) {
  const int left = (cw - size.cx) / 2;
  const int top = (ch - size.cy) / 2;
  return TRect{left, top, left + size.cx, top + size.cy};
}

void DrawPictureFrame(TCanvas* Canvas, const TRect& R, TBevelCut PictureBorder) {
  if (PictureBorder == bvNone) return;
  const TColor first = PictureBorder == bvLowered ? clBtnShadow : clBtnHighlight;
  const TColor second = PictureBorder == bvLowered ? clBtnHighlight : clBtnShadow;
  TPen* pen = Canvas->Pen();
  pen->SetColor(first);
  const TPoint topLeft[] = {{R.Left - 1, R.Bottom}, {R.Left - 1, R.Top - 1}, {R.Right, R.Top - 1}};
  Canvas->Polyline(topLeft);
  pen->SetColor(second);
  const TPoint bottomRight[] = {{R.Left - 1, R.Bottom}, {R.Right, R.Bottom}, {R.Right, R.Top - 1}};
  Canvas->Polyline(bottomRight);
}

bool IsPictureFile(const String& FileName) {
  if (FileName.empty()) return false;
  std::error_code error;
  return std::filesystem::is_regular_file(std::filesystem::path(FileName), error);
}

void ShowSharedPicture(TPicture* Target, std::shared_ptr<const TPicture>& Source, const String& FileName,
                       const TProgressEvent& OnProgress) {
  Source = LoadSharedPicture(FileName, OnProgress);
  Target->Assign(const_cast<TPicture*>(Source.get()));
}

void NotifyShowing(TWinControl* Panel, const TNotifyEvent& OnShow, const TNotifyEvent& OnHide) {
  const TNotifyEvent& event = Panel->Showing() ? OnShow : OnHide;
  if (event) event(Panel);
}

// --- the panel ---

BEGIN_MESSAGE_MAP(TCustomPanelImg, TPanel)
  MESSAGE_HANDLER(WM_CREATE, TWMCreate, WMCreate)
  MESSAGE_HANDLER(CM_SHOWINGCHANGED, TMessage, CMShowingChanged)
END_MESSAGE_MAP

TCustomPanelImg::TCustomPanelImg(TComponent* AOwner) : TPanel(AOwner), FImage(new TScaledImage(this)) {
  SetDoubleBuffered(true);
  SetBounds(0, 0, 150, 150);
  FImage->SetBounds(0, 0, 0, 0);
  FImage->SetParent(this);
  FImage->SetStretch(true);
  // The picture covers part of the panel, yet the panel's mouse events fire over it
  // too, with the image control's coordinates.
  FImage->OnClick = [this](TObject*) { Click(); };
  FImage->OnDblClick = [this](TObject*) { DblClick(); };
  FImage->OnMouseDown = [this](TObject*, TMouseButton Button, TShiftState Shift, int X, int Y) {
    MouseDown(Button, Shift, X, Y);
  };
  FImage->OnMouseMove = [this](TObject*, TShiftState Shift, int X, int Y) { MouseMove(Shift, X, Y); };
  FImage->OnMouseUp = [this](TObject*, TMouseButton Button, TShiftState Shift, int X, int Y) {
    MouseUp(Button, Shift, X, Y);
  };
}

TCustomPanelImg::~TCustomPanelImg() { Picture()->SetGraphic(nullptr); }

void TCustomPanelImg::SetFileName(const String& Value) {
  FFileName.clear();
  Picture()->SetGraphic(nullptr);
  FSource.reset();
  if (!IsPictureFile(Value)) {
    PlacePicture();
    return;
  }
  try {
    FFileName = Value;
    ShowSharedPicture(Picture(), FSource, Value, nullptr);
  } catch (const std::exception&) {
    // A refused file shows nothing, silently; the reader's message is for callers
    // that load pictures themselves.
    FFileName.clear();
    Picture()->SetGraphic(nullptr);
    FSource.reset();
  }
  PlacePicture();
}

void TCustomPanelImg::SetPictureBorder(TBevelCut Value) {
  if (Value == FPictureBorder) return;
  FPictureBorder = Value;
  PlacePicture();
}

void TCustomPanelImg::SetPictureDistanz(TAbstand Value) {
  if (Value > 30) Value = 30;
  if (Value == FPictureDistanz) return;
  FPictureDistanz = Value;
  PlacePicture();
}

void TCustomPanelImg::SetPictureTransparent(bool Value) {
  FImage->SetTransparent(Value);
  // The suite's readers drop their decoded bitmap when their transparency changes;
  // laying out again decodes it, so the picture keeps its size.
  PlacePicture();
}

void TCustomPanelImg::PlacePicture() {
  FPictureRect = TRect{};
  TGraphic* graphic = Picture()->Graphic();
  // A reader that dropped its bitmap tells its size again once it has decoded.
  if (graphic != nullptr && graphic->Width() == 0) DecodedPixels(graphic);
  const int pw = Picture()->Width(), ph = Picture()->Height();
  if (pw != 0 && ph != 0) {
    const int b = PictureFrameWidth(*this, FPictureBorder);
    const int ch = ClientHeight() + (BorderStyle() == bsSingle ? 1 : 0);
    const int aw = ClientWidth() - 2 * b - 2 * FPictureDistanz;
    const int ah = ch - 2 * b - 2 * FPictureDistanz;
    FPictureRect = CentreRect(ClientWidth(), ClientHeight(), FitPicture(pw, ph, aw, ah));
  }
  FImage->SetBoundsRect(FPictureRect);
  Repaint();
}

void TCustomPanelImg::Resize() {
  PlacePicture();
  TPanel::Resize();
}

void TCustomPanelImg::Paint() {
  TPanel::Paint();
  if (!FFileName.empty()) DrawPictureFrame(Canvas(), FPictureRect, FPictureBorder);
}

void TCustomPanelImg::WMCreate(TWMCreate& Message) {
  TPanel::Dispatch(Message);
  SetCaption("");
}

void TCustomPanelImg::CMShowingChanged(TMessage& Message) {
  TPanel::Dispatch(Message);
  NotifyShowing(this, OnShow, OnHide);
}
