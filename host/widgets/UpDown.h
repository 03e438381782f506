// Up-down buttons of the host: a pair of platform arrow buttons that step Position
// between Min and Max. Before each step OnChanging and OnChangingEx hear the new value
// (Position plus or minus Increment, not yet limited to the range, as the platform
// reports it) and may refuse it; then the position moves, limited to the range (or
// wrapping with Wrap), and OnClick tells which button it was.
#pragma once

#include "host/controls/Controls.h"

enum TUDBtnType { btNext, btPrev };
enum TUpDownDirection { updNone, updUp, updDown };
enum TUDOrientation { udHorizontal, udVertical };

using TUDClickEvent = std::function<void(TObject* Sender, TUDBtnType Button)>;
using TUDChangingEvent = std::function<void(TObject* Sender, bool& AllowChange)>;
using TUDChangingEventEx =
    std::function<void(TObject* Sender, bool& AllowChange, std::int16_t NewValue, TUpDownDirection Direction)>;

// The platform's notification codes of the two buttons.
enum : Word { UDN_STEPUP = 1, UDN_STEPDOWN = 2 };

class TCustomUpDown : public TWinControl {
 public:
  explicit TCustomUpDown(TComponent* AOwner);
  int Min() const { return FMin; }
  void SetMin(int value) { FMin = value; }
  int Max() const { return FMax; }
  void SetMax(int value) { FMax = value; }
  int Position() const { return FPosition; }
  void SetPosition(int value);
  int Increment() const { return FIncrement; }
  void SetIncrement(int value) { FIncrement = value; }
  bool Wrap() const { return FWrap; }
  void SetWrap(bool value) { FWrap = value; }
  bool ArrowKeys() const { return FArrowKeys; }
  void SetArrowKeys(bool value) { FArrowKeys = value; }
  TUDOrientation Orientation() const { return FOrientation; }
  void SetOrientation(TUDOrientation value);

  // One step as by a button (updUp: the up or right arrow).
  void Step(TUpDownDirection Direction);

  TUDClickEvent OnClick;
  TUDChangingEvent OnChanging;
  TUDChangingEventEx OnChangingEx;

 protected:
  void CreateWindowHandle(const TCreateParams& Params) override;
  virtual bool CanChange(int NewValue, TUpDownDirection Direction);
  void CNCommand(TWMCommand& Message);
  void KeyDown(Word& Key, TShiftState Shift) override;
  DECLARE_MESSAGE_MAP

 private:
  int FMin = 0;
  int FMax = 100;
  int FPosition = 0;
  int FIncrement = 1;
  bool FWrap = false;
  bool FArrowKeys = true;
  TUDOrientation FOrientation = udVertical;
};

class TUpDown : public TCustomUpDown {
 public:
  explicit TUpDown(TComponent* AOwner) : TCustomUpDown(AOwner) {}
};
