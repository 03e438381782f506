// The text lines of a panel or a label: a string list that repaints its control after
// every add, insert, delete and clear. Replacing a line in place (Put) does not repaint.
#pragma once

#include "host/controls/Controls.h"

class TTextStrings : public TStringList {
 public:
  // A panel asks for a paint later; a label repaints at once.
  enum TRepaint { rpDeferred, rpAtOnce };

  TTextStrings(TControl* control, TRepaint repaint) : FControl(control), FRepaint(repaint) {}
  TControl* Control() const { return FControl; }

  int Add(const String& value) override;
  void Insert(int index, const String& value) override;
  void Delete(int index) override;
  void Clear() override;

 private:
  void RepaintControl();
  TControl* FControl;
  TRepaint FRepaint;
};
