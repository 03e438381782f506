// Common dialogs of the host toolkit: the colour dialog.
#pragma once

#include <memory>

#include "host/classes/Classes.h"
#include "host/graphics/Colors.h"

class TCommonDialog : public TComponent {
 public:
  explicit TCommonDialog(TComponent* AOwner) : TComponent(AOwner) {}
  // Shows the dialog modally; true when the user confirmed it.
  virtual bool Execute() = 0;
  TNotifyEvent OnShow;
  TNotifyEvent OnClose;

 protected:
  virtual void DoShow();
  virtual void DoClose();
};

enum : unsigned {
  cdFullOpen = 1, cdPreventFullOpen = 2, cdShowHelp = 4, cdSolidColor = 8, cdAnyColor = 16
};
using TColorDialogOptions = unsigned;  // a set of cd* bits

// The colour dialog: starts at Color and, when confirmed, leaves the chosen colour
// there. CustomColors holds up to sixteen lines "ColorA=BBGGRR" .. "ColorP=BBGGRR" (the
// colour value in hexadecimal), read before and written after the dialog.
class TColorDialog : public TCommonDialog {
 public:
  explicit TColorDialog(TComponent* AOwner);
  ~TColorDialog() override;
  bool Execute() override;
  TColor Color() const { return FColor; }
  void SetColor(TColor value) { FColor = value; }
  TColorDialogOptions Options() const { return FOptions; }
  void SetOptions(TColorDialogOptions value) { FOptions = value; }
  TStrings* CustomColors() const { return FCustomColors.get(); }
  void SetCustomColors(TStrings* value) { FCustomColors->Assign(value); }

 private:
  TColor FColor = clBlack;
  TColorDialogOptions FOptions = 0;
  std::unique_ptr<TStringList> FCustomColors;
};
