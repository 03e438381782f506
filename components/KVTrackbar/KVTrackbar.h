// TKVTrackBar: a skinned slider that picks an integer between Min and Max. It draws
// itself from four pictures (a start cap, an end cap, a line piece stretched between
// them and a thumb), each holding two frames side by side: normal | disabled for the
// line pieces, normal | held for the thumb. Tick marks and value texts come from the
// value range, in three bands across the track (texts, ticks, line; or line, ticks,
// texts), horizontally or vertically; a see-through bar shows its parent's pixels
// behind everything.
//
// The value changes by pressing on the bar (one TickStep toward the pointer at once,
// then one per TrackDelay while the button is held), by dragging, and by eight keys
// (arrows, Page Up/Down, Home, End). Every change is reported through OnChange. A state
// change asks for a repaint through WM_KVREFRESH: the parent's area under the bar is
// invalidated first, so a see-through bar copies a freshly drawn background.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "host/classes/Classes.h"
#include "host/controls/Controls.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Picture.h"

class TCustomKVTrackBar;
class TTimer;

// The value texts of a track bar, one entry per value from Min on. Adding, inserting,
// deleting and clearing repaint the bar; replacing an entry in place does not.
class TBStrings : public TStringList {
 public:
  explicit TBStrings(TCustomKVTrackBar* TrackBar) : FTrackBar(TrackBar) {}
  int Add(const String& value) override;
  void Insert(int index, const String& value) override;
  void Delete(int index) override;
  void Clear() override;

 private:
  void Refresh();
  TCustomKVTrackBar* FTrackBar;  // not owned
};

using TChangeEvent = std::function<void(TObject* Sender, const int Position)>;

class TCustomKVTrackBar : public TCustomControl {
 public:
  // The unit's own enumerations live in the class: the host's track bar has a
  // TTickStyle and tick marks of its own.
  enum TTickStyle : Byte { tsNormal = 0, tsShadow = 1, tsNone = 2 };
  enum TTickMarks : Byte { tmTopLeft = 0, tmBottomRight = 1 };
  enum TOrientation : Byte { trHorizontal = 0, trVertikal = 1 };

  explicit TCustomKVTrackBar(TComponent* AOwner);
  ~TCustomKVTrackBar() override;

  // --- colours ---
  TColor AktiverText() const { return FAktiverText; }
  void SetAktiverText(TColor value) { SetColorField(FAktiverText, value); }
  TColor AktiverTextShadow() const { return FAktiverTextShadow; }
  void SetAktiverTextShadow(TColor value) { SetColorField(FAktiverTextShadow, value); }
  TColor DisabledColor() const { return FDisabledColor; }
  void SetDisabledColor(TColor value) { SetColorField(FDisabledColor, value); }
  TColor TickColor() const { return FTickColor; }
  void SetTickColor(TColor value) { SetColorField(FTickColor, value); }
  TColor TickColorShadow() const { return FTickColorShadow; }
  void SetTickColorShadow(TColor value) { SetColorField(FTickColorShadow, value); }

  // --- value ---
  int Min() const { return FMin; }
  void SetMin(int value);
  int Max() const { return FMax; }
  void SetMax(int value);
  // Kept within Min .. Max; never fires OnChange.
  int Position() const { return FPosition; }
  void SetPosition(int value);

  // --- look ---
  TStrings* Beschriftung() const { return FBeschriftung.get(); }
  void SetBeschriftung(TStrings* value);
  TOrientation Orientation() const { return FOrientation; }
  void SetOrientation(TOrientation value);
  bool ShowFocus() const { return FShowFocus; }
  void SetShowFocus(bool value) { FShowFocus = value; }  // shows at the next repaint
  TTickStyle TextStyle() const { return FTextStyle; }
  void SetTextStyle(TTickStyle value);
  TTickMarks TickMarks() const { return FTickMarks; }
  void SetTickMarks(TTickMarks value);
  TTickStyle TickStyle() const { return FTickStyle; }
  void SetTickStyle(TTickStyle value);
  // The setters keep their ranges: TickStep 1..10000, TickWidth 1..5, TickHeight
  // 1..20, TickOffset 0..20, TrackOffset 1..40, TrackDelay 1..1000 ms.
  int TickStep() const { return FTickStep; }
  void SetTickStep(int value);
  int TickWidth() const { return FTickWidth; }
  void SetTickWidth(int value);
  int TickHeight() const { return FTickHeight; }
  void SetTickHeight(int value);
  int TickOffset() const { return FTickOffset; }
  void SetTickOffset(int value);
  int TrackDelay() const { return FTrackDelay; }
  void SetTrackDelay(int value);
  // The margin from each end to the pixels of Min and Max; at least half a thumb frame
  // of the thumb present when it is set.
  int TrackOffset() const { return FTrackOffset; }
  void SetTrackOffset(int value);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool value);

  // --- pictures: assigning copies and repaints; changing them in place shows at the
  // next repaint ---
  TPicture* TrackLineStart() const { return FPictures[kLineStart].get(); }
  void SetTrackLineStart(TPicture* value) { SetPicture(kLineStart, value); }
  TPicture* TrackLineEnde() const { return FPictures[kLineEnd].get(); }
  void SetTrackLineEnde(TPicture* value) { SetPicture(kLineEnd, value); }
  TPicture* TrackLine() const { return FPictures[kLine].get(); }
  void SetTrackLine(TPicture* value) { SetPicture(kLine, value); }
  TPicture* TrackThumb() const { return FPictures[kThumb].get(); }
  void SetTrackThumb(TPicture* value) { SetPicture(kThumb, value); }

  TChangeEvent OnChange;

  // --- the geometry, for programs that follow the bar ---
  // Pixels per value unit (0 for an empty or reversed range), from the current size.
  float Scale() const;
  // The pixel along the track of value n.
  int ValuePixel(int n) const;
  // The value under the along-coordinate `c` (not kept within the range).
  std::int64_t PressedValue(int c) const;
  // The button went down on the bar and has not been released.
  bool MouseHeld() const { return FMouseHeld; }
  TTimer* RepeatTimer() const { return FRepeatTimer; }

  // Sends WM_KVREFRESH to the bar when it has a parent.
  void KVRefresh();
  // WM_KVREFRESH's WParam when only Position moved (LParam: the old position): the
  // thumb and the current value's text, before and after, are all that is painted.
  static constexpr WPARAM kPositionMoved = 1;

 protected:
  bool CanAutoSize(int& NewWidth, int& NewHeight) override;
  void WndProc(TMessage& Message) override;
  void CreateParams(TCreateParams& Params) override;
  void Paint() override;

  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

  void CMColorChanged(TMessage& Message);
  void CMEnabledChanged(TMessage& Message);
  void CMFocusChanged(TCMFocusChanged& Message);
  void WMEraseBkgnd(TWMEraseBkgnd& Message);
  void WMMove(TWMMove& Message);
  void WMKVRefresh(TMessage& Message);
  DECLARE_MESSAGE_MAP

 private:
  enum TPictureIndex { kLineStart = 0, kLineEnd = 1, kLine = 2, kThumb = 3 };
  // Where the bands lie across the track, and the sizes a paint measures once.
  struct TBands {
    int TextHeight = 0;  // TH
    int TextWidth = 0;   // TW, the widest value text
    int TextStart = 0;
    int TickStart = 0;   // T
    int LineStart = 0;   // A
  };

  void SetColorField(TColor& field, TColor value);
  void SetPicture(TPictureIndex index, TPicture* value);
  template <class V>
  void SetField(V& field, V value);
  // Handles the eight navigation keys; false for every other key.
  bool NavigationKey(Word key);
  // One TickStep toward `target`, never past it and never past Min or Max.
  void ClickStep(std::int64_t target);
  void RepeatTimerTick(TObject* Sender);
  void FireChange();
  bool Horizontal() const { return FOrientation == trHorizontal; }
  int Along(int X, int Y) const { return Horizontal() ? X : Y; }
  bool HasGraphic(TPictureIndex index) const;

  // The painting, in its order.
  TBands MeasureBands(TCanvas* canvas) const;
  void DrawTrackLine(TCanvas* canvas, const TBands& bands);
  // One value text as it is drawn.
  struct TValueText {
    std::int64_t Value = 0;
    String Text;
    TRect Rect;
    UINT Format = 0;
  };
  std::vector<TValueText> ValueTexts(TCanvas* canvas, const TBands& bands) const;
  void DrawValueText(TCanvas* canvas, const TValueText& text, TColor shadow, TColor color) const;
  // With `active` the current value's text takes the active colours.
  void DrawValueTexts(TCanvas* canvas, const TBands& bands, bool active);
  // Whether no text, with its shadow, reaches into the next one.
  bool TextsApart(const std::vector<TValueText>& texts) const;
  // Draws the texts in their own colours from the layer, made again when anything they
  // depend on changed; false when the texts cannot come from a layer (antialiased
  // text, or texts that overlap, whose drawing order shows).
  bool DrawTextLayer(TCanvas* canvas, const std::vector<TValueText>& texts, TColor normal);
  // With `near`, only the ticks that can reach into it (along the track), clipped to it.
  void DrawTicks(TCanvas* canvas, const TBands& bands, const TRect* near = nullptr);
  void DrawThumb(TCanvas* canvas, const TBands& bands);
  // Where the thumb stands at value n.
  TRect ThumbRect(int n, const TBands& bands) const;
  // What value n being the position paints: the thumb and the value's active text.
  TRect PositionArea(int n);
  // The refresh after Position moved from `old` and nothing else changed.
  void PositionRefresh(int old);
  void DrawFocusFrame(TCanvas* canvas);
  // Line, texts and ticks over the background the canvas holds.
  void DrawScale(TCanvas* canvas, const TBands& bands, bool active);
  // An opaque bar: background, line, texts and ticks copied from the base picture
  // (drawn again when anything in it changed), then the current value's text over it
  // and the ticks again, as a full paint would have them. False when that would not
  // give the same pixels (shadowed texts that overlap).
  bool PaintFromBase(TCanvas* canvas, const TBands& bands);
  // The current value's text drawn in the active colours into `area` (its rectangle
  // with the shadow), kept per value while the colours and the base stay.
  TBitmap* ActiveText(TCanvas* canvas, const TValueText& text, const TRect& area);
  // Calls `draw(n, pixel)` for n = Min, Min + TickStep, ... up to Max, but once per
  // pixel: of values that fall on the same pixel only the first is drawn.
  void ForEachTick(const std::function<void(std::int64_t n, int pixel)>& draw) const;
  String ValueText(std::int64_t n) const;
  // Frame `frame` of picture `index` as drawn: cut once per picture and frame.
  TBitmap* Frame(TPictureIndex index, int frame);
  void ForgetFrames(TPictureIndex index);

  bool FMouseHeld = false;
  bool FFocused = false;
  TColor FAktiverText = clBlack;
  TColor FAktiverTextShadow = clWhite;
  TColor FDisabledColor = clBlack;
  TTimer* FRepeatTimer = nullptr;  // owned by the bar as its component
  int FTrackPixel = 0;
  bool FShowFocus = true;
  TTickStyle FTextStyle = tsNormal;
  TColor FTickColor = clBlack;
  TColor FTickColorShadow = clWhite;
  TTickMarks FTickMarks = tmTopLeft;
  TTickStyle FTickStyle = tsNormal;
  int FTickWidth = 1;
  int FTickStep = 1;
  int FTickHeight = 5;
  int FTickOffset = 0;
  int FTrackDelay = 300;
  std::unique_ptr<TPicture> FPictures[4];
  bool FTransparent = false;
  int FTrackOffset = 10;
  TOrientation FOrientation = trHorizontal;
  int FPosition = 0;
  int FMin = 0;
  int FMax = 10;
  std::unique_ptr<TBStrings> FBeschriftung;

  // The frames cut from the pictures, with the see-through flag they were made for.
  struct TFrameCache {
    std::unique_ptr<TBitmap> Bitmap;
    bool Made = false;
  };
  TFrameCache FFrames[4][2];

  // The value texts drawn once in their own colours around a key colour, and what
  // they were drawn from.
  struct TTextLayer {
    std::unique_ptr<TBitmap> Bitmap;
    TRect Area;
    TLogFont Font;
    std::vector<TValueText> Texts;
    TColor Normal = clNone, Shadow = clNone;
    TTickStyle Style = tsNone;
  } FTextLayer;
  // What the base picture of an opaque bar is drawn from.
  struct TBaseKey {
    int Width = 0, Height = 0;
    TColor Background = clNone;
    bool Enabled = true;
    TLogFont Font;
    TColor TickColor = clNone, TickColorShadow = clNone, DisabledColor = clNone;
    TTickStyle TextStyle = tsNormal, TickStyle = tsNormal;
    TTickMarks TickMarks = tmTopLeft;
    int TickWidth = 0, TickStep = 0, TickHeight = 0, TickOffset = 0, TrackOffset = 0;
    TOrientation Orientation = trHorizontal;
    int Min = 0, Max = 0;
    std::vector<String> Texts;
    unsigned PictureVersion = 0;
    friend bool operator==(const TBaseKey&, const TBaseKey&) = default;
  };
  struct TBase {
    std::unique_ptr<TBitmap> Bitmap;
    TBaseKey Key;
    // The values' texts in the active colours around a key colour, as drawn so far.
    std::map<std::int64_t, std::unique_ptr<TBitmap>> Active;
    TColor ActiveText = clNone, ActiveShadow = clNone;
  } FBase;
  unsigned FPictureVersion = 0;  // counts the changes of the four pictures
  // The focus dots of the edges as XOR masks: a row of the bar's width (every second
  // pixel from the first) and a column of its height (every second from the second).
  std::unique_ptr<TBitmap> FFocusRow, FFocusColumn;
};

// The track bar placed on forms.
class TKVTrackBar : public TCustomKVTrackBar {
 public:
  explicit TKVTrackBar(TComponent* AOwner) : TCustomKVTrackBar(AOwner) {}
};
