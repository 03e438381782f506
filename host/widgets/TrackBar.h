// TTrackBar: the host toolkit's track bar, the window system's own slider control. It
// keeps the toolkit's properties (range, position, tick marks, thumb length) and hands
// them to its native control; a move by the user comes back as a scroll notification
// and raises OnChange, as does a position set in code.
#pragma once

#include "host/controls/Controls.h"

enum TTrackBarOrientation : Byte { trHorizontal, trVertical };
enum TTickMark : Byte { tmBottomRight, tmTopLeft, tmBoth };
enum TTickStyle : Byte { tsNone, tsAuto, tsManual };

class TTrackBar : public TWinControl {
 public:
  explicit TTrackBar(TComponent* AOwner);

  int Min() const { return FMin; }
  void SetMin(int value);
  int Max() const { return FMax; }
  void SetMax(int value);
  // Kept within Min .. Max; a change raises OnChange.
  int Position() const { return FPosition; }
  void SetPosition(int value);
  // A tick every Frequency positions (tsAuto).
  int Frequency() const { return FFrequency; }
  void SetFrequency(int value);
  // The steps of the arrow keys and of Page Up / Page Down.
  int LineSize() const { return FLineSize; }
  void SetLineSize(int value);
  int PageSize() const { return FPageSize; }
  void SetPageSize(int value);
  // The thumb's extent across the track, in pixels.
  int ThumbLength() const { return FThumbLength; }
  void SetThumbLength(int value);
  TTrackBarOrientation Orientation() const { return FOrientation; }
  void SetOrientation(TTrackBarOrientation value);
  TTickMark TickMarks() const { return FTickMarks; }
  void SetTickMarks(TTickMark value);
  TTickStyle TickStyle() const { return FTickStyle; }
  void SetTickStyle(TTickStyle value);
  bool SliderVisible() const { return FSliderVisible; }
  void SetSliderVisible(bool value);

  TNotifyEvent OnChange;

 protected:
  virtual void Changed();
  void CreateWindowHandle(const TCreateParams& Params) override;
  // A move by the user, from the native control: takes its position.
  void CNScroll(TMessage& Message);
  void WMGetDlgCode(TMessageView& Message);
  DECLARE_MESSAGE_MAP

 private:
  // Keeps Min <= Max and the position inside, and tells the native control.
  void SetRange(int min, int max);
  // Hands every value to the native control, once it exists.
  void UpdateNative();
  // Stores a changed value and updates the native control.
  template <class T>
  void Change(T& field, T value);

  int FMin = 0;
  int FMax = 10;
  int FPosition = 0;
  int FFrequency = 1;
  int FLineSize = 1;
  int FPageSize = 2;
  int FThumbLength = 20;
  TTrackBarOrientation FOrientation = trHorizontal;
  TTickMark FTickMarks = tmBottomRight;
  TTickStyle FTickStyle = tsAuto;
  bool FSliderVisible = true;
};
