// TStaticText: a line of text in a window of its own, on the platform's static text,
// aligned within the control and optionally framed.
#pragma once

#include "host/controls/Controls.h"

// Scoped: the progress bars' frame styles use the same names.
enum class TStaticBorderStyle : Byte { sbsNone, sbsSingle, sbsSunken };

class TStaticText : public TWinControl {
 public:
  explicit TStaticText(TComponent* AOwner);

  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);
  TStaticBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TStaticBorderStyle value);

 protected:
  void CreateWindowHandle(const TCreateParams& Params) override;

 private:
  void PassOn();
  TAlignment FAlignment = taLeftJustify;
  TStaticBorderStyle FBorderStyle = TStaticBorderStyle::sbsNone;
};
