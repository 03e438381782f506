// The showcase's main window: a two-row toolbar of check buttons chooses which
// component page fills the area below the title panel; the status line at the bottom.
// The window is built from its stored description (Main_U.dfm, compiled into the
// program); FormCreate and TB_Action are its handlers.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "components/ColorBox/ColorBox.h"
#include "components/FontBox/FontBox.h"
#include "components/KVCursors/KVCursors.h"
#include "components/KVEdit/KVEdit.h"
#include "components/KVTrackbar/KVTrackbar.h"
#include "components/Panel3D/Panel3D.h"
#include "components/PanelImgEx/PanelImgEx.h"
#include "components/ProgBar/ProgBar.h"
#include "host/controls/Forms.h"
#include "host/widgets/ComCtrls.h"
#include "host/widgets/Dialogs.h"
#include "host/widgets/CheckButtons.h"
#include "host/widgets/ExtCtrls.h"
#include "host/widgets/ImgList.h"
#include "host/widgets/RadioGroup.h"
#include "host/widgets/ShellCtrls.h"
#include "host/widgets/Splitter.h"
#include "host/widgets/StaticText.h"
#include "host/widgets/StdCtrls.h"
#include "host/widgets/TrackBar.h"
#include "host/widgets/UpDown.h"

// The page titles, indexed by tag from PageTitleFirst (1001) to PageTitleLast (1015).
// Each entry is comma text; entries holding a comma are enclosed in double quotes so
// that each yields exactly one title line.
constexpr int PageTitleFirst = 1001;
constexpr int PageTitleLast = 1015;
// The entry of `index`; std::out_of_range outside PageTitleFirst..PageTitleLast.
String PageTitles(int index);

class TA_Form : public TForm {
 public:
  // Creates the window and every component from the stored description.
  explicit TA_Form(TComponent* AOwner);

  // The components of the description, found by name once it is read.
  TCoolBar* CoolBar1 = nullptr;
  TToolBar* ToolBar1 = nullptr;
  TToolButton* ToolButtons[20] = {};  // ToolButton1 .. ToolButton20
  TPanel3D* Titel = nullptr;
  TPanel* P_ButtonGroup = nullptr;
  TPanel* P_ColorBox = nullptr;
  TPanel* P_FontBox = nullptr;
  TPanel* P_Edit = nullptr;
  TPanel* P_Label3D = nullptr;
  TPanel3D* P_KVButton = nullptr;
  TPanel3D* P_KVTranButton = nullptr;
  TPanel* P_Cursor = nullptr;
  TPanel* P_KVStatusBar = nullptr;
  TPanel* P_KVTrackBar = nullptr;
  TPanel* P_Panel3D = nullptr;
  TPanel* P_PanelImg = nullptr;
  TPanel* P_ProgBar = nullptr;
  TPanel* P_ProgBarTrans = nullptr;
  TStatusBar* SB = nullptr;
  TImageList* ImageList1 = nullptr;
  TColorDialog* CD = nullptr;
  TKVCursors* KVCursors1 = nullptr;
  // The cursor page.
  TPanel* Panel2 = nullptr;
  // The two progress bar pages: eight bars each, the track bar that moves them and the
  // radio groups that style them.
  std::array<TProgBar*, 8> ProgBars = {};         // ProgBar1 .. ProgBar8
  std::array<TProgBarTrans*, 8> ProgBarsTrans = {};  // ProgBar9 .. ProgBar16
  TTrackBar* TrackBar1 = nullptr;
  TTrackBar* TrackBar2 = nullptr;
  TRadioGroup* RadioGroup1 = nullptr;
  TRadioGroup* RadioGroup2 = nullptr;
  TRadioGroup* RadioGroup3 = nullptr;
  TRadioGroup* RadioGroup4 = nullptr;
  // The track bar page: KVTrackBar1 .. KVTrackBar9 and their value labels L1 .. L9.
  TKVTrackBar* KVTrackBars[9] = {};
  TLabel* TrackBarLabels[9] = {};

  // The colour, font and edit pages. The reader fills these as it makes each
  // component, so handlers that run while the window is read find them.
  TColorListBox* CLB = nullptr;
  TColorComboBox* CCB = nullptr;
  TButton* Button1 = nullptr;
  TPanel* P_ColorBsp = nullptr;
  TFontListBox* FLB = nullptr;
  TFontComboBox* CFB1 = nullptr;
  TFontComboBox* CFB2 = nullptr;
  TFontComboBox* CFB3 = nullptr;
  TFontComboBox* CFB4 = nullptr;
  TFontComboBox* CFB5 = nullptr;
  TPanel* P_FontBsp = nullptr;
  TFormatEdit* FormatEdit1 = nullptr;
  TIntEdit* IntEdit1 = nullptr;
  TFloatEdit* FloatEdit1 = nullptr;
  TUpDown* UpDown1 = nullptr;
  TCheckBox* CheckBox1 = nullptr;
  TCheckBox* CheckBox2 = nullptr;
  TCheckBox* CheckBox3 = nullptr;
  TRadioButton* RBL = nullptr;
  TRadioButton* RBC = nullptr;
  TRadioButton* RBR = nullptr;

  // The image browser page: the folder tree and file list, the two picture panels, the
  // palette viewer and the page's status bar.
  TShellTreeView* STV = nullptr;
  TShellListView* SLV = nullptr;
  TPanelImg* PanelImg1 = nullptr;
  TPanelImgEx* PanelImgEx1 = nullptr;
  TPanelPal* PanelPal1 = nullptr;
  TStatusBar* SB1 = nullptr;

  // Shows the image browser page at `path`: a folder opened in the tree, or a file
  // selected (and so shown) in its folder. False when the path is neither.
  bool ShowPicturePath(const String& path);

  // ToolButton1 .. ToolButton20 by their number.
  TToolButton* ToolButton(int number) const { return ToolButtons[number - 1]; }

  // One page: its panel and the tag of the buttons that show it.
  struct TPage {
    int Tag;
    TCustomPanel* Panel;
  };
  // The 14 pages in their fixed order (P_ButtonGroup .. P_ProgBarTrans).
  std::vector<TPage> Pages() const;

  // --- handlers named by the description ---
  void FormCreate(TObject* Sender);
  void TB_Action(TObject* Sender);
  // Shows the next custom cursor on Panel2: 1, 2, 3, 4, 5, then 1 again.
  void Panel2Click(TObject* Sender);
  // The colour page: the two boxes follow each other, the sample panel follows them
  // for a colour outside the sixteen; the colour dialog chooses for both.
  void CCBChange(TObject* Sender);
  void CLBClick(TObject* Sender);
  void Button1Click(TObject* Sender);
  // The font page: the list box and the five combo boxes follow each other's choice,
  // and the sample panel shows it.
  void FLBClick(TObject* Sender);
  void CFB1Change(TObject* Sender);
  void CFB2Change(TObject* Sender);
  void CFB3Change(TObject* Sender);
  void CFB4Change(TObject* Sender);
  void CFB5Change(TObject* Sender);
  // The edit page.
  void FormatEdit1Enter(TObject* Sender);
  void RBLClick(TObject* Sender);
  void RBCClick(TObject* Sender);
  void RBRClick(TObject* Sender);
  void CheckBox1Click(TObject* Sender);
  void CheckBox2Click(TObject* Sender);
  void CheckBox3Click(TObject* Sender);
  void UpDown1ChangingEx(TObject* Sender, bool& AllowChange, std::int16_t NewValue, TUpDownDirection Direction);
  // The progress bar pages: all eight bars of a page take the track bar's position, and
  // the border and bar style that the page's two groups choose.
  void TrackBar1Change(TObject* Sender);
  void TrackBar2Change(TObject* Sender);
  void RadioGroup1und2Click(TObject* Sender);
  void RadioGroup3und4Click(TObject* Sender);
  // The colour boxes of the progress pages: the bars' background and bar colour. They
  // run while the window is read too, when the boxes take their stored colours.
  void ColorComboBox1Change(TObject* Sender);
  void ColorComboBox2Change(TObject* Sender);
  void ColorComboBox3Change(TObject* Sender);
  void ColorComboBox4Change(TObject* Sender);
  // The image browser page: a picture file selected in the list goes to both panels
  // (and its path to the status line); the picture's facts go to the page's status bar.
  void SLVChange(TObject* Sender, TListItem* Item, TItemChange Change);
  void PanelImgEx1PictureChange(TObject* Sender);
  // L1 .. L5 show the positions of KVTrackBar1 .. KVTrackBar5, whichever bar changed.
  void KVTrackBar1Change(TObject* Sender, const int Position);
  // L6 .. L9 show the positions of KVTrackBar6 .. KVTrackBar9.
  void KVTrackBar6Change(TObject* Sender, const int Position);

 private:
  void BindComponents();
  // The start-up choices of the colour and font pages (the first step of FormCreate).
  void SelectPickers();
  std::array<TFontComboBox*, 5> FontComboBoxes() const;
  void FontComboChanged(TFontComboBox* Source);
  void AlignEdit(TAlignment Alignment);

  int FEditTag = 0;          // tag of the edit field that last had the focus
  String FLastFile;          // file last shown on the image page
  Word FCursorIndex = 0;     // counter of the cursor page
};

// The stored description of the main window.
String MainFormDescription();
