// Font pickers: TFontComboBox in any of the five combo box styles and TFontListBox,
// owner-drawn with variable item heights. Both fill themselves with the installed
// families (Screen.Fonts) when their window is made, can show each name in its own
// face, and choose a font by name through FontName (letter case aside).
#pragma once

#include "components/FontBox/FontItems.h"
#include "host/widgets/ComboBox.h"
#include "host/widgets/ListBox.h"

class TCustomFontComboBox : public TCustomComboBox {
 public:
  explicit TCustomFontComboBox(TComponent* AOwner);
  // The selected item's text; empty while nothing is selected.
  String FontName() const;
  // Selects the family named so (without regard to case); a name that is not
  // installed clears the selection. Raises no event.
  void SetFontName(const String& value);
  void SetStyle(TComboBoxStyle value) override;
  // Stored only when greater than 0; the window is made again in every case.
  void SetItemHeight(int value) override;

 protected:
  void CreateWnd() override;
  void DrawItem(int Index, TRect Rect, TOwnerDrawState State) override;
  // What the user types selects the family of that name, else none.
  void EditChanged() override;
  void CMFontChanged(TMessageView& Message);
  DECLARE_MESSAGE_MAP

 private:
  void FillFonts();
};

class TCustomFontListBox : public TCustomListBox {
 public:
  explicit TCustomFontListBox(TComponent* AOwner);
  // The name last chosen or assigned, as it was written.
  String FontName() const { return FFontName; }
  // Selects the family named so (without regard to case) and keeps the name; a name
  // that is not installed changes nothing.
  void SetFontName(const String& value);

 protected:
  void CreateWnd() override;
  void DrawItem(int Index, TRect Rect, TOwnerDrawState State) override;
  // Every item is as high as the box's font, whatever OnMeasureItem said.
  void MeasureItem(int Index, int& Height) override;
  void Click() override;
  void CMFontChanged(TMessageView& Message);
  DECLARE_MESSAGE_MAP

 private:
  void FillFonts();
  String FFontName;
};

class TFontComboBox : public TCustomFontComboBox {
 public:
  explicit TFontComboBox(TComponent* AOwner) : TCustomFontComboBox(AOwner) {}
};

class TFontListBox : public TCustomFontListBox {
 public:
  explicit TFontListBox(TComponent* AOwner) : TCustomFontListBox(AOwner) {}
};
