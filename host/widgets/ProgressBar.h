// The progress bar of the host toolkit: a bar filled from Min to Position of Min .. Max,
// drawn in the window system's style.
#pragma once

#include "host/controls/Controls.h"

enum TProgressBarOrientation : Byte { pbHorizontal, pbVertical };

class TProgressBar : public TCustomControl {
 public:
  explicit TProgressBar(TComponent* AOwner);

  int Min() const { return FMin; }
  void SetMin(int value);
  int Max() const { return FMax; }
  void SetMax(int value);
  // Kept inside Min .. Max.
  int Position() const { return FPosition; }
  void SetPosition(int value);
  int Step() const { return FStep; }
  void SetStep(int value) { FStep = value; }
  // Moves the position by Step (StepIt) or by `Delta`, wrapping to Min past Max as the
  // platform's bar does.
  void StepIt();
  void StepBy(int Delta);
  TProgressBarOrientation Orientation() const { return FOrientation; }
  void SetOrientation(TProgressBarOrientation value);
  bool Smooth() const { return FSmooth; }
  void SetSmooth(bool value);

 protected:
  void Paint() override;

 private:
  void SetRange(int min, int max);
  int FMin = 0;
  int FMax = 100;
  int FPosition = 0;
  int FStep = 10;
  TProgressBarOrientation FOrientation = pbHorizontal;
  bool FSmooth = false;
};
