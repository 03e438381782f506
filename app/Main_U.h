// The showcase's main window: a two-row toolbar of check buttons chooses which
// component page fills the area below the title panel; the status line at the bottom.
// The window is built from its stored description (Main_U.dfm, compiled into the
// program); FormCreate and TB_Action are its handlers.
#pragma once

#include <vector>

#include "components/KVCursors/KVCursors.h"
#include "components/KVTrackbar/KVTrackbar.h"
#include "components/Panel3D/Panel3D.h"
#include "host/controls/Forms.h"
#include "host/widgets/ComCtrls.h"
#include "host/widgets/Dialogs.h"
#include "host/widgets/ExtCtrls.h"
#include "host/widgets/ImgList.h"
#include "host/widgets/StdCtrls.h"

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
  // The track bar page: KVTrackBar1 .. KVTrackBar9 and their value labels L1 .. L9.
  TKVTrackBar* KVTrackBars[9] = {};
  TLabel* TrackBarLabels[9] = {};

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
  // L1 .. L5 show the positions of KVTrackBar1 .. KVTrackBar5, whichever bar changed.
  void KVTrackBar1Change(TObject* Sender, const int Position);
  // L6 .. L9 show the positions of KVTrackBar6 .. KVTrackBar9.
  void KVTrackBar6Change(TObject* Sender, const int Position);

 private:
  void BindComponents();

  int FEditTag = 0;          // tag of the edit field that last had the focus
  String FLastFile;          // file last shown on the image page
  Word FCursorIndex = 0;     // counter of the cursor page
};

// The stored description of the main window.
String MainFormDescription();
