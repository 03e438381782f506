#include "components/KVTrackbar/KVTrackbar.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "host/controls/Forms.h"

namespace {

// Nearest integer, an exact half going to the even neighbour (the default rounding
// mode of the floating-point unit).
std::int64_t RoundHalfEven(long double x) { return std::llrint(x); }

// The height of the value texts is measured on a sample with an accent above and a
// descender below.
const String kTextHeightSample = "`Q";

}  // namespace

// --- TBStrings ---

int TBStrings::Add(const String& value) {
  const int index = TStringList::Add(value);
  Refresh();
  return index;
}

void TBStrings::Insert(int index, const String& value) {
  TStringList::Insert(index, value);
  Refresh();
}

void TBStrings::Delete(int index) {
  TStringList::Delete(index);
  Refresh();
}

void TBStrings::Clear() {
  TStringList::Clear();
  Refresh();
}

void TBStrings::Refresh() { FTrackBar->KVRefresh(); }

// --- construction ---

TCustomKVTrackBar::TCustomKVTrackBar(TComponent* AOwner)
    : TCustomControl(AOwner), FBeschriftung(std::make_unique<TBStrings>(this)) {
  FControlStyle = csCaptureMouse | csClickEvents | csOpaque | csDoubleClicks | csReplicatable;
  FWidth = 150;
  FHeight = 45;
  FRepeatTimer = new TTimer(this);
  FRepeatTimer->SetEnabled(false);
  FRepeatTimer->SetInterval(Cardinal(FTrackDelay));
  FRepeatTimer->OnTimer = [this](TObject* Sender) { RepeatTimerTick(Sender); };
  for (int i = 0; i < 4; ++i) {
    FPictures[i] = std::make_unique<TPicture>();
    // A picture changed in place shows at the next repaint, drawn from its new frames.
    FPictures[i]->OnChange = [this, i](TObject*) {
      ForgetFrames(TPictureIndex(i));
      ++FPictureVersion;
    };
  }
}

TCustomKVTrackBar::~TCustomKVTrackBar() {
  for (auto& picture : FPictures) picture->OnChange = nullptr;
  FRepeatTimer->OnTimer = nullptr;
}

// --- refresh ---

void TCustomKVTrackBar::KVRefresh() {
  if (Parent() != nullptr) Perform(WM_KVREFRESH, 0, 0);
}

void TCustomKVTrackBar::PositionRefresh(int old) {
  if (Parent() != nullptr) Perform(WM_KVREFRESH, kPositionMoved, LPARAM(old));
}

void TCustomKVTrackBar::WMKVRefresh(TMessage& Message) {
  Message.Result = 0;
  if (Parent() == nullptr) return;
  if (Message.WParam == kPositionMoved) {
    // Nothing else depends on the position: the background, line, other texts and
    // ticks stay as they are, and so does the parent.
    for (const int n : {int(Message.LParam), FPosition}) {
      const TRect area = PositionArea(n);
      if (!IsRectEmpty(area)) InvalidateRect(&area, false);
    }
    return;
  }
  // Only a see-through bar shows the parent's pixels: its area of the parent is painted
  // again first, so that the bar copies a fresh background. An opaque bar covers it.
  if (FTransparent) {
    const TPoint topLeft = ClientToParent(TPoint{0, 0});
    const TPoint bottomRight = ClientToParent(TPoint{ClientWidth(), ClientHeight()});
    const TRect under = Rect(topLeft.X, topLeft.Y, bottomRight.X, bottomRight.Y);
    ::InvalidateRect(Parent(), &under, false);
  }
  Invalidate();
}

// --- setters ---

template <class V>
void TCustomKVTrackBar::SetField(V& field, V value) {
  if (field == value) return;
  field = value;
  KVRefresh();
}

void TCustomKVTrackBar::SetColorField(TColor& field, TColor value) { SetField(field, value); }

void TCustomKVTrackBar::SetMin(int value) {
  if (FMin == value) return;
  FMin = value;
  if (FPosition < FMin) FPosition = FMin;
  KVRefresh();
}

void TCustomKVTrackBar::SetMax(int value) {
  if (FMax == value) return;
  FMax = value;
  if (FPosition > FMax) FPosition = FMax;
  KVRefresh();
}

void TCustomKVTrackBar::SetPosition(int value) {
  if (FPosition == value) return;
  FPosition = value;
  if (FPosition > FMax) FPosition = FMax;
  if (FPosition < FMin) FPosition = FMin;
  KVRefresh();
}

void TCustomKVTrackBar::SetBeschriftung(TStrings* value) {
  FBeschriftung->Assign(value);
  KVRefresh();
}

void TCustomKVTrackBar::SetOrientation(TOrientation value) {
  if (FOrientation == value) return;
  FOrientation = value;
  if (AutoSize()) AdjustSize();
  KVRefresh();
}

void TCustomKVTrackBar::SetTextStyle(TTickStyle value) { SetField(FTextStyle, value); }

void TCustomKVTrackBar::SetTickMarks(TTickMarks value) { SetField(FTickMarks, value); }

void TCustomKVTrackBar::SetTickStyle(TTickStyle value) {
  if (FTickStyle == value) return;
  FTickStyle = value;
  if (AutoSize()) AdjustSize();
  KVRefresh();
}

void TCustomKVTrackBar::SetTickStep(int value) { SetField(FTickStep, std::clamp(value, 1, 10000)); }

void TCustomKVTrackBar::SetTickWidth(int value) { SetField(FTickWidth, std::clamp(value, 1, 5)); }

void TCustomKVTrackBar::SetTickHeight(int value) { SetField(FTickHeight, std::clamp(value, 1, 20)); }

void TCustomKVTrackBar::SetTickOffset(int value) { SetField(FTickOffset, std::clamp(value, 0, 20)); }

void TCustomKVTrackBar::SetTrackDelay(int value) {
  // The timer takes it at the next press or tick.
  FTrackDelay = std::clamp(value, 1, 1000);
}

void TCustomKVTrackBar::SetTrackOffset(int value) {
  value = std::clamp(value, 1, 40);
  if (FTrackOffset == value) return;
  // Half a thumb frame at least, so that the thumb at Min and Max stays inside; the
  // thumb present now decides.
  FTrackOffset = std::max(value, FPictures[kThumb]->Width() / 4);
  KVRefresh();
}

void TCustomKVTrackBar::SetTransparent(bool value) {
  if (FTransparent == value) return;
  FTransparent = value;
  // The window's parameters depend on it.
  RecreateWnd();
}

void TCustomKVTrackBar::SetPicture(TPictureIndex index, TPicture* value) {
  FPictures[index]->Assign(value);
  KVRefresh();
}

void TCustomKVTrackBar::CreateParams(TCreateParams& Params) {
  TCustomControl::CreateParams(Params);
  if (FTransparent)
    Params.ExStyle |= WS_EX_TRANSPARENT;
  else
    Params.ExStyle &= ~DWORD(WS_EX_TRANSPARENT);
}

// --- geometry ---

float TCustomKVTrackBar::Scale() const {
  const std::int64_t range = std::int64_t(FMax) - FMin;
  if (range == 0) return 0;
  const int length = Horizontal() ? Width() : Height();
  return float(static_cast<long double>(length - 2 * FTrackOffset) / range);
}

int TCustomKVTrackBar::ValuePixel(int n) const {
  return int(RoundHalfEven(static_cast<long double>(std::int64_t(n) - FMin) * Scale()) + FTrackOffset);
}

std::int64_t TCustomKVTrackBar::PressedValue(int c) const {
  const float scale = Scale();
  if (scale <= 0) return 0;
  return RoundHalfEven(static_cast<long double>(c - FTrackOffset) / scale) + FMin;
}

void TCustomKVTrackBar::ForEachTick(const std::function<void(std::int64_t n, int pixel)>& draw) const {
  if (FMin > FMax) return;
  const std::int64_t step = FTickStep;
  const std::int64_t count = (std::int64_t(FMax) - FMin) / step + 1;
  // Pixels from one tick to the next; below one pixel several values share a pixel,
  // and a range of millions would otherwise draw millions of times.
  const long double perTick = static_cast<long double>(Scale()) * step;
  auto pixelOf = [&](std::int64_t k) { return ValuePixel(int(FMin + k * step)); };
  for (std::int64_t k = 0; k < count;) {
    const int pixel = pixelOf(k);
    draw(FMin + k * step, pixel);
    if (perTick == 0) break;  // every value on the same pixel
    std::int64_t next = k + 1;
    if (std::fabs(perTick) < 1) {
      // The first tick on the next pixel over, found from the scale and then
      // confirmed against the exact rounding.
      const int direction = perTick > 0 ? 1 : -1;
      const long double estimate = (pixel + direction - FTrackOffset - 0.5L * direction) / perTick;
      next = std::max(next, std::int64_t(std::floor(estimate)) - 1);
      while (next < count && (pixelOf(next) - pixel) * direction <= 0) ++next;
    }
    k = next;
  }
}

String TCustomKVTrackBar::ValueText(std::int64_t n) const {
  if (FBeschriftung->Count() == 0) return std::to_string(n);
  const std::int64_t entry = n - FMin;
  return entry < FBeschriftung->Count() ? FBeschriftung->Get(int(entry)) : String();
}

bool TCustomKVTrackBar::HasGraphic(TPictureIndex index) const {
  const TGraphic* graphic = FPictures[index]->Graphic();
  return graphic != nullptr && !graphic->Empty();
}

bool TCustomKVTrackBar::CanAutoSize(int& NewWidth, int& NewHeight) {
  int w = NewWidth, h = NewHeight;
  if (HasGraphic(kLine)) {
    w = FPictures[kLine]->Width();
    h = FPictures[kLine]->Height();
  }
  const int extra = FTickStyle != tsNone ? 11 : 0;
  if (Horizontal())
    h += extra;
  else
    w += extra;
  if ((ComponentState() & csDesigning) && (w <= 0 || h <= 0)) return true;
  if (Align() == alNone || Align() == alLeft || Align() == alRight) NewWidth = w;
  if (Align() == alNone || Align() == alTop || Align() == alBottom) NewHeight = h;
  return true;
}

// --- painting ---

TBitmap* TCustomKVTrackBar::Frame(TPictureIndex index, int frame) {
  TFrameCache& cache = FFrames[index][frame];
  if (!cache.Made) {
    const TPicture* picture = FPictures[index].get();
    const int frameWidth = picture->Width() / 2;
    cache.Bitmap = std::make_unique<TBitmap>(std::max(frameWidth, 1), std::max(picture->Height(), 1), pf32bit);
    cache.Bitmap->Canvas()->Draw(-frame * frameWidth, 0, picture->Graphic());
    cache.Made = true;
  }
  return cache.Bitmap.get();
}

void TCustomKVTrackBar::ForgetFrames(TPictureIndex index) {
  for (TFrameCache& cache : FFrames[index]) cache.Made = false;
}

TCustomKVTrackBar::TBands TCustomKVTrackBar::MeasureBands(TCanvas* canvas) const {
  TBands bands;
  bands.TextHeight = canvas->TextHeight(kTextHeightSample);
  if (FBeschriftung->Count() == 0) {
    bands.TextWidth = canvas->TextWidth(std::to_string(FMax));
  } else {
    for (int i = 0; i < FBeschriftung->Count(); ++i)
      bands.TextWidth = std::max(bands.TextWidth, canvas->TextWidth(FBeschriftung->Get(i)));
  }
  const int textBand = FTextStyle != tsNone ? (Horizontal() ? bands.TextHeight : bands.TextWidth) : 0;
  const int tickBand = FTickStyle != tsNone ? FTickHeight : 0;
  if (FTickMarks == tmTopLeft) {
    // Texts, ticks, line.
    bands.TextStart = 0;
    bands.TickStart = FTickOffset + textBand;
    bands.LineStart = (FTickStyle != tsNone ? FTickOffset + FTickHeight : 0) + textBand;
  } else {
    // Line, ticks, texts; a vertical line band is the whole picture, both frames.
    const int lineBand = Horizontal() ? FPictures[kLine]->Height() : FPictures[kLine]->Width();
    bands.LineStart = 0;
    bands.TickStart = lineBand;
    bands.TextStart = lineBand + FTickOffset + tickBand;
  }
  return bands;
}

void TCustomKVTrackBar::DrawTrackLine(TCanvas* canvas, const TBands& bands) {
  const int frame = Enabled() ? 0 : 1;  // the right frame is the disabled look
  const int a = bands.LineStart;
  auto piece = [&](TPictureIndex index) -> TBitmap* {
    if (!HasGraphic(index)) return nullptr;
    TBitmap* bitmap = Frame(index, frame);
    bitmap->SetTransparent(FTransparent);
    return bitmap;
  };
  const TPicture* start = FPictures[kLineStart].get();
  const TPicture* end = FPictures[kLineEnd].get();
  if (TBitmap* cap = piece(kLineStart)) canvas->Draw(Horizontal() ? 0 : a, Horizontal() ? a : 0, cap);
  if (TBitmap* cap = piece(kLineEnd)) {
    if (Horizontal())
      canvas->Draw(Width() - cap->Width(), a, cap);
    else
      canvas->Draw(a, Height() - cap->Height(), cap);
  }
  TBitmap* line = piece(kLine);
  const TRect into = Horizontal() ? Rect(start->Width() / 2, a, Width() - end->Width() / 2, a + line->Height())
                                  : Rect(a, start->Height(), a + line->Width(), Height() - end->Height());
  canvas->StretchDraw(into, line);
}

std::vector<TCustomKVTrackBar::TValueText> TCustomKVTrackBar::ValueTexts(TCanvas* canvas,
                                                                         const TBands& bands) const {
  std::vector<TValueText> texts;
  ForEachTick([&](std::int64_t n, int pixel) {
    TValueText t;
    t.Value = n;
    t.Text = ValueText(n);
    if (Horizontal()) {
      const int width = canvas->TextWidth(t.Text);
      t.Rect = Rect(pixel - width / 2, bands.TextStart, pixel - width / 2 + width, bands.TextStart + bands.TextHeight);
      t.Format = DT_CENTER;
    } else {
      const int height = canvas->TextHeight(t.Text);
      t.Rect = Rect(bands.TextStart, pixel - height / 2, bands.TextStart + bands.TextWidth, pixel - height / 2 + height);
      t.Format = DT_RIGHT;
    }
    texts.push_back(std::move(t));
  });
  return texts;
}

void TCustomKVTrackBar::DrawValueText(TCanvas* canvas, const TValueText& text, TColor shadow, TColor color) const {
  if (FTextStyle == tsShadow) {
    canvas->Font()->SetColor(shadow);
    TRect moved = text.Rect;
    OffsetRect(moved, 1, 1);
    DrawText(canvas->Handle(), text.Text, -1, moved, text.Format);
    canvas->Font()->SetColor(color);
  }
  TRect r = text.Rect;
  DrawText(canvas->Handle(), text.Text, -1, r, text.Format);
}

void TCustomKVTrackBar::DrawValueTexts(TCanvas* canvas, const TBands& bands, bool active) {
  const TColor normal = Enabled() ? FTickColor : FDisabledColor;
  const std::vector<TValueText> texts = ValueTexts(canvas, bands);
  const int oldMode = SetBkMode(canvas->Handle(), TRANSPARENT);
  if (DrawTextLayer(canvas, texts, normal)) {
    // The current value over its own drawing in the layer: the same pixels, in the
    // active colours (which only the shadowed style has).
    if (active && FTextStyle == tsShadow) {
      auto current = std::lower_bound(texts.begin(), texts.end(), FPosition,
                                      [](const TValueText& t, std::int64_t v) { return t.Value < v; });
      if (current != texts.end() && current->Value == FPosition)
        DrawValueText(canvas, *current, FAktiverTextShadow, FAktiverText);
    }
  } else {
    for (const TValueText& text : texts) {
      // The current value keeps its own colour also on a disabled bar.
      const bool current = active && text.Value == FPosition;
      DrawValueText(canvas, text, current ? FAktiverTextShadow : FTickColorShadow, current ? FAktiverText : normal);
    }
  }
  SetBkMode(canvas->Handle(), oldMode);
}

bool TCustomKVTrackBar::TextsApart(const std::vector<TValueText>& texts) const {
  for (std::size_t i = 1; i < texts.size(); ++i) {
    const TRect& before = texts[i - 1].Rect;
    const TRect& r = texts[i].Rect;
    if (Horizontal() ? before.Right + 1 > r.Left : before.Bottom + 1 > r.Top) return false;
  }
  return true;
}

bool TCustomKVTrackBar::DrawTextLayer(TCanvas* canvas, const std::vector<TValueText>& texts, TColor normal) {
  TLogFont font;
  if (!GetObject(canvas->Font()->Handle(), font) || font.lfQuality == ANTIALIASED_QUALITY) return false;
  if (!TextsApart(texts)) return false;
  // The area of all texts with their shadows.
  TRect area;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const TRect& r = texts[i].Rect;
    area = i == 0 ? Rect(r.Left, r.Top, r.Right + 1, r.Bottom + 1)
                  : TRect{std::min(area.Left, r.Left), std::min(area.Top, r.Top), std::max(area.Right, r.Right + 1),
                          std::max(area.Bottom, r.Bottom + 1)};
  }
  if (texts.empty() || area.Right <= area.Left || area.Bottom <= area.Top) return true;
  const TColor shadow = FTickColorShadow;
  TTextLayer& layer = FTextLayer;
  const bool same = layer.Bitmap && layer.Area == area && layer.Font == font && layer.Normal == normal &&
                    layer.Shadow == shadow && layer.Style == FTextStyle && layer.Texts.size() == texts.size() &&
                    std::equal(texts.begin(), texts.end(), layer.Texts.begin(), [](const TValueText& a, const TValueText& b) {
                      return a.Text == b.Text && a.Rect == b.Rect;
                    });
  if (!same) {
    // A key that no text colour has: the drawn pixels are exactly the text colours.
    TColor key = RGB(1, 2, 3);
    while (key == ColorToRGB(normal) || key == ColorToRGB(shadow)) key += 0x010101;
    layer.Bitmap = std::make_unique<TBitmap>(area.Width(), area.Height(), pf32bit);
    TCanvas* into = layer.Bitmap->Canvas();
    into->Brush()->SetColor(key);
    into->FillRect(Rect(0, 0, area.Width(), area.Height()));
    into->Font()->Assign(canvas->Font());
    into->Font()->SetColor(normal);
    SetBkMode(into->Handle(), TRANSPARENT);
    for (TValueText text : texts) {
      OffsetRect(text.Rect, -area.Left, -area.Top);
      DrawValueText(into, text, shadow, normal);
    }
    layer.Bitmap->SetTransparentColor(key);
    layer.Bitmap->SetTransparent(true);
    layer.Area = area;
    layer.Font = font;
    layer.Texts = texts;
    layer.Normal = normal;
    layer.Shadow = shadow;
    layer.Style = FTextStyle;
  }
  canvas->Draw(area.Left, area.Top, layer.Bitmap.get());
  return true;
}

void TCustomKVTrackBar::DrawTicks(TCanvas* canvas, const TBands& bands, const TRect* near) {
  int saved = 0;
  int from = INT_MIN, to = INT_MAX;  // the along-coordinates of the ticks drawn
  if (near != nullptr) {
    saved = SaveDC(canvas->Handle());
    IntersectClipRect(canvas->Handle(), near->Left, near->Top, near->Right, near->Bottom);
    const int reach = FTickWidth + 2;  // a wide pen's round end, the shadow's pixel
    from = (Horizontal() ? near->Left : near->Top) - reach;
    to = (Horizontal() ? near->Right : near->Bottom) + reach;
  }
  TPen* pen = canvas->Pen();
  pen->SetWidth(FTickWidth);
  const TColor normal = Enabled() ? FTickColor : FDisabledColor;
  const int t = bands.TickStart;
  // A tick across the track at `along`, from `from` for TickHeight pixels (the end
  // point is left out).
  auto tick = [&](int along, int from) {
    if (Horizontal()) {
      canvas->MoveTo(along, from);
      canvas->LineTo(along, from + FTickHeight);
    } else {
      canvas->MoveTo(from, along);
      canvas->LineTo(from + FTickHeight, along);
    }
  };
  ForEachTick([&](std::int64_t, int pixel) {
    if (pixel < from || pixel > to) return;
    if (FTickStyle == tsShadow) {
      pen->SetColor(FTickColorShadow);
      tick(pixel + 1, t + 1);
    }
    pen->SetColor(normal);
    tick(pixel, t);
  });
  pen->SetWidth(0);
  if (near != nullptr) RestoreDC(canvas->Handle(), saved);
}

TRect TCustomKVTrackBar::ThumbRect(int n, const TBands& bands) const {
  const TPicture* thumb = FPictures[kThumb].get();
  const TPicture* line = FPictures[kLine].get();
  const int w = thumb->Width() / 2, h = thumb->Height();
  const int pixel = ValuePixel(n);
  if (Horizontal()) return Bounds(pixel - w / 2, bands.LineStart + line->Height() / 2 - h / 2, w, h);
  return Bounds(bands.LineStart + line->Width() / 4 - w / 2, pixel - h / 2, w, h);
}

void TCustomKVTrackBar::DrawThumb(TCanvas* canvas, const TBands& bands) {
  // The right frame while the button is held; the thumb has no disabled look.
  TBitmap* thumb = Frame(kThumb, FMouseHeld ? 1 : 0);
  thumb->SetTransparent(true);
  const TRect r = ThumbRect(FPosition, bands);
  canvas->Draw(r.Left, r.Top, thumb);
}

TRect TCustomKVTrackBar::PositionArea(int n) {
  TCanvas* canvas = Canvas();
  canvas->Font()->Assign(Font());  // measured as the next paint draws
  const TBands bands = MeasureBands(canvas);
  TRect area = HasGraphic(kThumb) ? ThumbRect(n, bands) : TRect{};
  if (FTextStyle == tsShadow) {
    const std::vector<TValueText> texts = ValueTexts(canvas, bands);
    auto text = std::lower_bound(texts.begin(), texts.end(), std::int64_t(n),
                                 [](const TValueText& t, std::int64_t v) { return t.Value < v; });
    if (text != texts.end() && text->Value == n) {
      const TRect r = Rect(text->Rect.Left, text->Rect.Top, text->Rect.Right + 1, text->Rect.Bottom + 1);
      area = IsRectEmpty(area) ? r : TRect{std::min(area.Left, r.Left), std::min(area.Top, r.Top),
                                           std::max(area.Right, r.Right), std::max(area.Bottom, r.Bottom)};
    }
  }
  return area;
}

void TCustomKVTrackBar::DrawFocusFrame(TCanvas* canvas) {
  // Dots that invert the pixels below, every second pixel along the edges and all
  // inside the control: the rows from the first pixel, the columns from the second.
  // Each edge is one XOR of a mask, so where a row and a column meet twice the pixel
  // is inverted back, as dot by dot.
  const int w = Width(), h = Height();
  auto mask = [](std::unique_ptr<TBitmap>& bitmap, int width, int height, bool row) {
    if (bitmap && bitmap->Width() == width && bitmap->Height() == height) return;
    bitmap = std::make_unique<TBitmap>(width, height, pf32bit);
    for (int i = 0; i < (row ? width : height); ++i) {
      const bool dot = row ? i % 2 == 0 : i % 2 == 1;
      bitmap->Canvas()->SetPixels(row ? i : 0, row ? 0 : i, dot ? clWhite : clBlack);
    }
  };
  mask(FFocusRow, w, 1, true);
  mask(FFocusColumn, 1, h, false);
  HDC dc = canvas->Handle();
  BitBlt(dc, 0, 0, w, 1, FFocusRow->Canvas()->Handle(), 0, 0, SRCINVERT);
  BitBlt(dc, 0, h - 1, w, 1, FFocusRow->Canvas()->Handle(), 0, 0, SRCINVERT);
  BitBlt(dc, 0, 0, 1, h, FFocusColumn->Canvas()->Handle(), 0, 0, SRCINVERT);
  BitBlt(dc, w - 1, 0, 1, h, FFocusColumn->Canvas()->Handle(), 0, 0, SRCINVERT);
}

void TCustomKVTrackBar::DrawScale(TCanvas* canvas, const TBands& bands, bool active) {
  if (HasGraphic(kLine)) DrawTrackLine(canvas, bands);
  if (FTextStyle != tsNone) DrawValueTexts(canvas, bands, active);
  if (FTickStyle != tsNone) DrawTicks(canvas, bands);
}

bool TCustomKVTrackBar::PaintFromBase(TCanvas* canvas, const TBands& bands) {
  // Only shadowed texts have an active look drawn over the base.
  const std::vector<TValueText> texts =
      FTextStyle == tsShadow ? ValueTexts(canvas, bands) : std::vector<TValueText>();
  if (!TextsApart(texts)) return false;
  const int w = Width(), h = Height();
  TBaseKey key{w, h, ColorToRGB(Brush()->Color()), Enabled(), {}, FTickColor, FTickColorShadow, FDisabledColor,
               FTextStyle, FTickStyle, FTickMarks, FTickWidth, FTickStep, FTickHeight, FTickOffset, FTrackOffset,
               FOrientation, FMin, FMax, FBeschriftung->ToVector(), FPictureVersion};
  if (!GetObject(canvas->Font()->Handle(), key.Font)) return false;
  // Antialiased text blends with what lies below it: drawn over itself it would not
  // give the same pixels.
  if (!texts.empty() && key.Font.lfQuality == ANTIALIASED_QUALITY) return false;
  if (!FBase.Bitmap || !(FBase.Key == key)) {
    FBase.Bitmap = std::make_unique<TBitmap>(w, h, pf32bit);
    TCanvas* into = FBase.Bitmap->Canvas();
    into->Brush()->Assign(Brush());
    into->FillRect(Rect(0, 0, w, h));
    into->Font()->Assign(canvas->Font());
    DrawScale(into, bands, false);
    FBase.Key = std::move(key);
    FBase.Active.clear();
  }
  canvas->Draw(0, 0, FBase.Bitmap.get());
  // The current value's text in its colours over the same pixels, and the ticks over
  // it again, which a full paint draws after the texts.
  auto current = std::lower_bound(texts.begin(), texts.end(), FPosition,
                                  [](const TValueText& t, std::int64_t v) { return t.Value < v; });
  if (current != texts.end() && current->Value == FPosition) {
    const TRect area = Rect(current->Rect.Left, current->Rect.Top, current->Rect.Right + 1, current->Rect.Bottom + 1);
    if (area.Right > area.Left && area.Bottom > area.Top) {
      canvas->Draw(area.Left, area.Top, ActiveText(canvas, *current, area));
      // Only ticks can lie over the text in a full paint: those near it again.
      if (FTickStyle != tsNone) DrawTicks(canvas, bands, &area);
    }
  }
  return true;
}

TBitmap* TCustomKVTrackBar::ActiveText(TCanvas* canvas, const TValueText& text, const TRect& area) {
  TBase& base = FBase;
  if (base.ActiveText != FAktiverText || base.ActiveShadow != FAktiverTextShadow || base.Active.size() > 256) {
    base.Active.clear();
    base.ActiveText = FAktiverText;
    base.ActiveShadow = FAktiverTextShadow;
  }
  std::unique_ptr<TBitmap>& kept = base.Active[text.Value];
  if (kept && kept->Width() == area.Width() && kept->Height() == area.Height()) return kept.get();
  // A key that neither active colour has: the drawn pixels are exactly those colours.
  TColor key = RGB(1, 2, 3);
  while (key == ColorToRGB(FAktiverText) || key == ColorToRGB(FAktiverTextShadow)) key += 0x010101;
  kept = std::make_unique<TBitmap>(area.Width(), area.Height(), pf32bit);
  TCanvas* into = kept->Canvas();
  into->Brush()->SetColor(key);
  into->FillRect(Rect(0, 0, area.Width(), area.Height()));
  into->Font()->Assign(canvas->Font());
  SetBkMode(into->Handle(), TRANSPARENT);
  TValueText moved = text;
  OffsetRect(moved.Rect, -area.Left, -area.Top);
  DrawValueText(into, moved, FAktiverTextShadow, FAktiverText);
  kept->SetTransparentColor(key);
  kept->SetTransparent(true);
  return kept.get();
}

void TCustomKVTrackBar::Paint() {
  // The backing bitmap is the off-screen buffer: the bar reaches the screen in one copy.
  TCanvas* canvas = Canvas();
  canvas->Brush()->Assign(Brush());
  canvas->Font()->Assign(Font());
  canvas->Font()->SetColor(Enabled() ? FTickColor : FDisabledColor);
  const TBands bands = MeasureBands(canvas);
  const bool seeThrough = FTransparent && Parent() != nullptr;
  if (seeThrough || !PaintFromBase(canvas, bands)) {
    if (seeThrough) {
      HDC parentDC = GetDC(Parent());  // after the parent's pending paint
      BitBlt(canvas->Handle(), 0, 0, Width(), Height(), parentDC, Left(), Top(), SRCCOPY);
      ReleaseDC(Parent(), parentDC);
    } else {
      canvas->FillRect(Rect(0, 0, Width(), Height()));
    }
    DrawScale(canvas, bands, true);
  }
  if (HasGraphic(kThumb)) DrawThumb(canvas, bands);
  if ((ComponentState() & csDesigning) || (FFocused && FShowFocus)) DrawFocusFrame(canvas);
}

// --- pointer ---

void TCustomKVTrackBar::FireChange() {
  if (OnChange) OnChange(this, FPosition);
}

void TCustomKVTrackBar::ClickStep(std::int64_t target) {
  const std::int64_t position = FPosition, step = FTickStep;
  // A step that would pass Max or Min stops at the bound.
  if (target > position) {
    if (position + step <= target && position < FMax) FPosition = int(std::min<std::int64_t>(position + step, FMax));
  } else if (target < position) {
    if (position - step >= target && position > FMin) FPosition = int(std::max<std::int64_t>(position - step, FMin));
  }
}

void TCustomKVTrackBar::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft) {
    FMouseHeld = true;
    // A press focuses the bar even when it is no tab stop.
    if (!(ComponentState() & csDesigning) && !Focused() && CanFocus()) SetFocus();
    FTrackPixel = Along(X, Y) - FTrackOffset;
    const std::int64_t target = PressedValue(Along(X, Y));
    if (target != FPosition) {
      ClickStep(target);
      FireChange();
      KVRefresh();
    }
    FRepeatTimer->SetInterval(Cardinal(FTrackDelay));
    FRepeatTimer->SetEnabled(true);
  }
  TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TCustomKVTrackBar::RepeatTimerTick(TObject* /*Sender*/) {
  const int old = FPosition;
  FRepeatTimer->SetInterval(Cardinal(FTrackDelay));
  const std::int64_t target = PressedValue(FTrackPixel + FTrackOffset);
  if (target == FPosition) return;
  ClickStep(target);
  if (FPosition != old) PositionRefresh(old);
  // Also when the step made no change: the event repeats until the button is released
  // or the pointer moves.
  FireChange();
}

void TCustomKVTrackBar::MouseMove(TShiftState /*Shift*/, int X, int Y) {
  // Only dragging; the control captures the pointer while the button is held, so the
  // value sticks at Min or Max outside it.
  if (!FMouseHeld) return;
  const int old = FPosition;
  FTrackPixel = Along(X, Y) - FTrackOffset;
  std::int64_t target = PressedValue(Along(X, Y));
  if (target < FMin) target = FMin;
  if (target > FMax) target = FMax;
  if (FMin <= target && target <= FMax) {
    FPosition = int(target);
    FireChange();
    if (FPosition != old) PositionRefresh(old);
  }
  FRepeatTimer->SetInterval(0);  // dragging takes over from the repeat
}

void TCustomKVTrackBar::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  FMouseHeld = false;
  FRepeatTimer->SetEnabled(false);
  KVRefresh();
  TCustomControl::MouseUp(Button, Shift, X, Y);
}

// --- keys ---

bool TCustomKVTrackBar::NavigationKey(Word key) {
  const std::int64_t position = FPosition;
  bool change = false;
  std::int64_t to = position;
  switch (key) {
    case VK_PRIOR:  // a step of 10 that would cross a bound is refused, not cut
      change = position - 10 >= FMin;
      to = position - 10;
      break;
    case VK_NEXT:
      change = position + 10 <= FMax;
      to = position + 10;
      break;
    case VK_END:
      change = position != FMax;
      to = FMax;
      break;
    case VK_HOME:
      change = position != FMin;
      to = FMin;
      break;
    case VK_LEFT:
    case VK_UP:
      change = position > FMin;
      to = position - 1;
      break;
    case VK_RIGHT:
    case VK_DOWN:
      change = position < FMax;
      to = position + 1;
      break;
    default:
      return false;
  }
  if (change) {
    const int old = FPosition;
    FPosition = int(to);
    FireChange();
    PositionRefresh(old);
  }
  return true;
}

void TCustomKVTrackBar::WndProc(TMessage& Message) {
  // The eight keys are the bar's own: no default key handling, no focus movement.
  if (Message.Msg == CN_KEYDOWN && NavigationKey(Word(Message.WParam))) {
    Message.Result = 1;
    return;
  }
  TCustomControl::WndProc(Message);
}

// --- notifications ---

void TCustomKVTrackBar::CMColorChanged(TMessage& Message) {
  TCustomControl::Dispatch(Message);
  Canvas()->Brush()->Assign(Brush());
  KVRefresh();
}

void TCustomKVTrackBar::CMEnabledChanged(TMessage& Message) {
  TCustomControl::Dispatch(Message);
  KVRefresh();
}

void TCustomKVTrackBar::CMFocusChanged(TCMFocusChanged& Message) {
  FFocused = Message.Sender() == this;
  TCustomControl::Dispatch(Message);
  KVRefresh();
}

void TCustomKVTrackBar::WMEraseBkgnd(TWMEraseBkgnd& Message) {
  // Paint draws every pixel.
  Message.Result = 1;
}

void TCustomKVTrackBar::WMMove(TWMMove& Message) {
  TCustomControl::Dispatch(Message);
  // A see-through bar must copy its new background.
  KVRefresh();
}

BEGIN_MESSAGE_MAP(TCustomKVTrackBar, TCustomControl)
  MESSAGE_HANDLER(CM_COLORCHANGED, TMessage, CMColorChanged)
  MESSAGE_HANDLER(CM_ENABLEDCHANGED, TMessage, CMEnabledChanged)
  MESSAGE_HANDLER(CM_FOCUSCHANGED, TCMFocusChanged, CMFocusChanged)
  MESSAGE_HANDLER(WM_ERASEBKGND, TWMEraseBkgnd, WMEraseBkgnd)
  MESSAGE_HANDLER(WM_MOVE, TWMMove, WMMove)
  MESSAGE_HANDLER(WM_KVREFRESH, TMessage, WMKVRefresh)
END_MESSAGE_MAP
