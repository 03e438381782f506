/*
 * Each change goes to TStringList first and repaints afterwards, so an immediate repaint already
 * shows the new lines.
 */
#include "text/TextStrings.h"

void TTextStrings::RepaintControl() {
  // With no control set, this is a plain string list.
  if (FControl == nullptr) return;
  if (FRepaint == rpAtOnce)
    FControl->Repaint();
  else
    FControl->Invalidate();
}

int TTextStrings::Add(const String& value) {
  const int index = TStringList::Add(value);
  RepaintControl();
  return index;
}

void TTextStrings::Insert(int index, const String& value) {
  TStringList::Insert(index, value);
  RepaintControl();
}

void TTextStrings::Delete(int index) {
  TStringList::Delete(index);
  RepaintControl();
}

void TTextStrings::Clear() {
  TStringList::Clear();
  RepaintControl();
}
