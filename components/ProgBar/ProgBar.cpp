#include "components/ProgBar/ProgBar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <type_traits>

namespace {

// Nearest integer, an exact half going to the even neighbour (the default rounding
// mode of the floating-point unit).
std::int64_t RoundHalfEven(long double x) { return std::llrint(x); }

// The block pitch of a bar `across` pixels thick: 0.6 of it, held to four decimals.
struct TBlockPitch {
  std::int64_t TenThousandths;  // Q
  int Step;                     // S, whole pixels
};
TBlockPitch BlockPitch(int across) {
  const std::int64_t q = RoundHalfEven(across * 0.6L * 10000);
  return {q, int(RoundHalfEven(q / 10000.0L))};
}

void AddPiece(std::vector<TBarPiece>& pieces, const TRect& fill, const TRect& frame) {
  // A block with no room (a bar only a few pixels thick) draws nothing.
  if (fill.Left < fill.Right && fill.Top < fill.Bottom) pieces.push_back({fill, frame});
}

void Pixel(TCanvas* canvas, int x, int y, TColor color) { canvas->SetPixels(x, y, color); }

}  // namespace

std::vector<TBarPiece> ProgBarPieces(const TProgBarLook& look, int Width, int Height) {
  std::vector<TBarPiece> pieces;
  // One pixel for the outer frame (kept even without one), one for the gap, one for
  // the bar's frame.
  const int b = 1 + (look.MitOffset ? 1 : 0) + (look.BarStyle != sbsNone ? 1 : 0);
  if (Width - b <= b || Height - b <= b) return pieces;  // no bar area
  // The bar measures from Min; a position outside the range is drawn at its bound.
  const std::int64_t range = std::int64_t(look.Max) - look.Min;
  if (range <= 0) return pieces;
  const std::int64_t done = std::clamp<std::int64_t>(std::int64_t(look.Position) - look.Min, 0, range);
  if (done == 0) return pieces;
  const bool full = done == range;

  if (look.Orientation == TBarOrientation::pbHorizontal) {
    const int length = Width - b;  // measured from x = 0
    const int e = full ? length : int(RoundHalfEven(static_cast<long double>(length) / range * done));
    const int bottom = Height - b;
    if (look.Smooth) {
      AddPiece(pieces, Rect(b, b, e, bottom), Rect(b - 1, b - 1, e, bottom));
      return pieces;
    }
    const TBlockPitch pitch = BlockPitch(Height);
    int x = b;
    do {
      // The block, 3 pixels shorter than the exact pitch, still fits; else the last
      // one is cut at the end of the bar area.
      if (std::int64_t(x) * 10000 + pitch.TenThousandths - 30000 <= std::int64_t(length) * 10000)
        AddPiece(pieces, Rect(x, b, x + pitch.Step - 3, bottom), Rect(x - 1, b - 1, x + pitch.Step - 3, bottom));
      else
        AddPiece(pieces, Rect(x, b, length, bottom), Rect(x - 1, b - 1, length, bottom));
      x += pitch.Step;
    } while (x <= e);
    return pieces;
  }

  const int length = Height - b;  // measured from y = 0, growing upward from it
  const int t = full ? b : length - int(RoundHalfEven(static_cast<long double>(length) / range * done));
  const int right = Width - b;
  if (look.Smooth) {
    AddPiece(pieces, Rect(b, t, right, length), Rect(b - 1, t - 1, right, length));
    return pieces;
  }
  const TBlockPitch pitch = BlockPitch(Width);
  int y = length;
  do {
    // The vertical test takes the whole step, without the 3-pixel allowance; the top
    // edge of the shortened topmost block's frame lies on its first row.
    if (y - pitch.Step >= b)
      AddPiece(pieces, Rect(b, y - pitch.Step + 3, right, y), Rect(b - 1, y - pitch.Step + 2, right, y));
    else
      AddPiece(pieces, Rect(b, b, right, y), Rect(b - 1, b, right, y));
    y -= pitch.Step;
  } while (y >= t);
  return pieces;
}

void DrawProgBarFrame(TCanvas* Canvas, int X1, int Y1, int X2, int Y2, TProgBarBorderStyle style,
                      TFrameOrder order) {
  TPen* pen = Canvas->Pen();
  switch (style) {
    case sbsNone:
      return;
    case sbsSingle: {
      pen->SetColor(clBlack);
      const std::array<TPoint, 5> ring = {TPoint{X1, Y1}, {X2, Y1}, {X2, Y2}, {X1, Y2}, {X1, Y1}};
      Canvas->Polyline(ring);
      return;
    }
    case sbsLowered:
    case sbsRaised: {
      const std::array<TPoint, 3> topLeft = {TPoint{X1, Y2}, {X1, Y1}, {X2, Y1}};
      const std::array<TPoint, 3> bottomRight = {TPoint{X1, Y2}, {X2, Y2}, {X2, Y1}};
      const TColor topLeftColor = style == sbsLowered ? clBtnShadow : clBtnHighlight;
      const TColor bottomRightColor = style == sbsLowered ? clBtnHighlight : clBtnShadow;
      auto drawTopLeft = [&] {
        pen->SetColor(topLeftColor);
        Canvas->Polyline(topLeft);
      };
      auto drawBottomRight = [&] {
        pen->SetColor(bottomRightColor);
        Canvas->Polyline(bottomRight);
      };
      if (order == TFrameOrder::TopLeftFirst) {
        drawTopLeft();
        drawBottomRight();
      } else {
        drawBottomRight();
        drawTopLeft();
      }
      return;
    }
  }
}

void PaintProgBar(TCanvas* Canvas, const TProgBarLook& look, int Width, int Height, bool designing,
                  TFrameOrder order) {
  Canvas->Pen()->SetMode(pmCopy);
  Canvas->Pen()->SetWidth(1);
  Canvas->Pen()->SetStyle(psSolid);
  if (designing && look.BorderStyle == sbsNone) {
    // A frameless bar stays visible while it is designed; the dots stay inside it.
    for (int x = 0; x < Width; x += 2) {
      Pixel(Canvas, x, 0, clBlack);
      Pixel(Canvas, x, Height - 1, clBlack);
    }
    for (int y = 0; y < Height; y += 2) {
      Pixel(Canvas, 0, y, clBlack);
      Pixel(Canvas, Width - 1, y, clBlack);
    }
  }
  DrawProgBarFrame(Canvas, 0, 0, Width - 1, Height - 1, look.BorderStyle, order);

  const std::vector<TBarPiece> pieces = ProgBarPieces(look, Width, Height);
  if (pieces.empty()) return;
  Canvas->Brush()->SetColor(look.BarColor);
  Canvas->Brush()->SetStyle(bsSolid);
  for (const TBarPiece& piece : pieces) {
    Canvas->FillRect(piece.Fill);
    DrawProgBarFrame(Canvas, piece.Frame.Left, piece.Frame.Top, piece.Frame.Right, piece.Frame.Bottom,
                     look.BarStyle, order);
  }
}

// --- the shared properties ---

template <class TBase>
TProgBarBase<TBase>::TProgBarBase(TComponent* AOwner) : TBase(AOwner) {
  this->FWidth = 150;
  this->FHeight = 13;
}

template <class TBase>
void TProgBarBase<TBase>::SetPosition(int value) {
  if (FLook.Position == value) return;
  const std::vector<TBarPiece> before = ProgBarPieces(FLook, this->ClientWidth(), this->ClientHeight());
  FLook.Position = value;
  const std::vector<TBarPiece> after = ProgBarPieces(FLook, this->ClientWidth(), this->ClientHeight());
  // Only the pieces that came or went are painted again, at once: the frame and the
  // pieces both have stay as they are.
  TRect changed{};
  auto add = [&](const std::vector<TBarPiece>& from, const std::vector<TBarPiece>& other) {
    for (const TBarPiece& piece : from) {
      const bool kept = std::any_of(other.begin(), other.end(), [&](const TBarPiece& p) {
        return p.Fill == piece.Fill && p.Frame == piece.Frame;
      });
      if (kept) continue;
      // A frame's polylines reach its right and bottom corner coordinates.
      TRect area;
      UnionRect(area, piece.Fill, Rect(piece.Frame.Left, piece.Frame.Top, piece.Frame.Right + 1, piece.Frame.Bottom + 1));
      UnionRect(changed, changed, area);
    }
  };
  add(before, after);
  add(after, before);
  if (IsRectEmpty(changed)) return;
  if (!this->Visible() || this->Parent() == nullptr) return;
  if constexpr (std::is_base_of_v<TWinControl, TBase>) {
    this->InvalidateRect(&changed, false);
    this->Update();
  } else {
    // A window-less bar: its parent paints what lies below the area first.
    OffsetRect(changed, this->Left(), this->Top());
    this->Parent()->InvalidateRect(&changed, true);
    this->Parent()->Update();
  }
}

template <class TBase>
void TProgBarBase<TBase>::PaintBar(TCanvas* canvas, TFrameOrder order) {
  const bool designing = (this->ComponentState() & csDesigning) != 0;
  PaintProgBar(canvas, FLook, this->ClientWidth(), this->ClientHeight(), designing, order);
  canvas->Brush()->SetColor(FNeutralColor);
  canvas->Pen()->SetColor(FNeutralColor);
}

template class TProgBarBase<TCustomControl>;
template class TProgBarBase<TGraphicControl>;

// --- TProgBar ---

TProgBar::TProgBar(TComponent* AOwner) : TProgBarBase<TCustomControl>(AOwner) {
  FControlStyle = csCaptureMouse | csOpaque | csReplicatable | csNoStdEvents;
  SetParentBackground(false);
}

void TProgBar::Paint() {
  TCanvas* canvas = Canvas();
  // The backing bitmap is the off-screen buffer: the bar shows in one copy.
  canvas->Brush()->Assign(Brush());
  canvas->FillRect(ClientRect());
  // The corner that the two polylines of a lowered or raised frame share takes the
  // colour of the top-left one.
  PaintBar(canvas, TFrameOrder::BottomRightFirst);
}

void TProgBar::CMColorChanged(TMessage& Message) {
  TProgBarBase<TCustomControl>::Dispatch(Message);
  Canvas()->Brush()->Assign(Brush());
  Invalidate();
}

void TProgBar::WMEraseBkgnd(TWMEraseBkgnd& Message) {
  // Paint fills the whole client area.
  Message.Result = 1;
}

BEGIN_MESSAGE_MAP(TProgBar, TProgBarBase<TCustomControl>)
  MESSAGE_HANDLER(CM_COLORCHANGED, TMessage, CMColorChanged)
  MESSAGE_HANDLER(WM_ERASEBKGND, TWMEraseBkgnd, WMEraseBkgnd)
END_MESSAGE_MAP

// --- TProgBarTrans ---

TProgBarTrans::TProgBarTrans(TComponent* AOwner) : TProgBarBase<TGraphicControl>(AOwner) {}

void TProgBarTrans::SetTransparent(bool value) {
  if (FTransparent == value) return;
  FTransparent = value;
  Invalidate();
}

void TProgBarTrans::Paint() {
  TCanvas* canvas = Canvas();
  if (!FTransparent) {
    canvas->Brush()->SetColor(Color());
    canvas->Brush()->SetStyle(bsSolid);
    canvas->FillRect(ClientRect());
  }
  // Here the shared corner takes the bottom-right colour.
  PaintBar(canvas, TFrameOrder::TopLeftFirst);
}

void TProgBarTrans::CMColorChanged(TMessage& Message) {
  TProgBarBase<TGraphicControl>::Dispatch(Message);
  Invalidate();
}

BEGIN_MESSAGE_MAP(TProgBarTrans, TProgBarBase<TGraphicControl>)
  MESSAGE_HANDLER(CM_COLORCHANGED, TMessage, CMColorChanged)
END_MESSAGE_MAP
