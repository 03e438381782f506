#include "app/Main_U.h"

#include <array>
#include <stdexcept>

#include "host/graphics/Resources.h"
#include "host/streaming/FormReader.h"

namespace {

// Comma text: the entries with a comma keep it inside double quotes.
constexpr std::array<const char*, PageTitleLast - PageTitleFirst + 1> kPageTitles = {
    "TButtonGroup",                           // 1001
    R"("TColorComboBox, TColorListBox")",     // 1002
    R"("TFontComboBox, TFontListBox")",       // 1003
    R"("TFormatEdit, TFloatEdit, TIntEdit")", // 1004
    "TLabel3D",                               // 1005
    "TKVButton",                              // 1006
    "TKVTranButton",                          // 1007
    "TKVCursor",                              // 1008
    "TKVStatusBar",                           // 1009
    "TKVTrackBar",                            // 1010
    "TPanel3D",                               // 1011
    R"("TPanelImg, TPanelImgEx, TPanelPal")", // 1012
    "TProgBar",                               // 1013
    "TProgBarTran",                           // 1014
    "TUpDownEx",                              // 1015: no button carries this tag
};

// The panels that tile the "HG" paper texture, in the order they are loaded. Some are
// parts of pages that hold further components; a name that the description does not
// (yet) hold is passed over.
constexpr const char* kTexturedPanels[] = {
    "P_KVButton", "P_Label3D_P", "P_KVTranButton", "P_ProgBar_P", "P_ProgBarTrans_P", "P_KVTrackBar_P",
};

const bool kRegistered = [] {
  TClassBuilder<TA_Form>("TA_Form", "TForm")
      .Method("FormCreate", &TA_Form::FormCreate)
      .Method("TB_Action", &TA_Form::TB_Action)
      .Method("Panel2Click", &TA_Form::Panel2Click)
      .Method("KVTrackBar1Change", &TA_Form::KVTrackBar1Change)
      .Method("KVTrackBar6Change", &TA_Form::KVTrackBar6Change);
  return true;
}();

template <class T>
T* FindAs(const TComponent* root, const String& name) {
  T* component = dynamic_cast<T*>(root->FindComponent(name));
  if (component == nullptr)
    throw EComponentError("The main window's description holds no " + name + " of the expected class");
  return component;
}

}  // namespace

String PageTitles(int index) {
  if (index < PageTitleFirst || index > PageTitleLast)
    throw std::out_of_range("Page title index " + std::to_string(index) + " out of range");
  return kPageTitles[std::size_t(index - PageTitleFirst)];
}

String MainFormDescription() {
  const TResourceData data = FindResourceData("MAIN_U");
  if (data.Data == nullptr) throw EResNotFound("Resource MAIN_U not found");
  return String(static_cast<const char*>(data.Data), data.Size);
}

TA_Form::TA_Form(TComponent* AOwner) : TForm(AOwner) {
  (void)kRegistered;
  ReadForm(this, MainFormDescription());
  BindComponents();
}

void TA_Form::BindComponents() {
  CoolBar1 = FindAs<TCoolBar>(this, "CoolBar1");
  ToolBar1 = FindAs<TToolBar>(this, "ToolBar1");
  for (int i = 1; i <= 20; ++i) ToolButtons[i - 1] = FindAs<TToolButton>(this, "ToolButton" + std::to_string(i));
  Titel = FindAs<TPanel3D>(this, "Titel");
  P_ButtonGroup = FindAs<TPanel>(this, "P_ButtonGroup");
  P_ColorBox = FindAs<TPanel>(this, "P_ColorBox");
  P_FontBox = FindAs<TPanel>(this, "P_FontBox");
  P_Edit = FindAs<TPanel>(this, "P_Edit");
  P_Label3D = FindAs<TPanel>(this, "P_Label3D");
  P_KVButton = FindAs<TPanel3D>(this, "P_KVButton");
  P_KVTranButton = FindAs<TPanel3D>(this, "P_KVTranButton");
  P_Cursor = FindAs<TPanel>(this, "P_Cursor");
  P_KVStatusBar = FindAs<TPanel>(this, "P_KVStatusBar");
  P_KVTrackBar = FindAs<TPanel>(this, "P_KVTrackBar");
  P_Panel3D = FindAs<TPanel>(this, "P_Panel3D");
  P_PanelImg = FindAs<TPanel>(this, "P_PanelImg");
  P_ProgBar = FindAs<TPanel>(this, "P_ProgBar");
  P_ProgBarTrans = FindAs<TPanel>(this, "P_ProgBarTrans");
  SB = FindAs<TStatusBar>(this, "SB");
  ImageList1 = FindAs<TImageList>(this, "ImageList1");
  CD = FindAs<TColorDialog>(this, "CD");
  KVCursors1 = FindAs<TKVCursors>(this, "KVCursors1");
  Panel2 = FindAs<TPanel>(this, "Panel2");
  for (int i = 1; i <= 9; ++i) {
    KVTrackBars[i - 1] = FindAs<TKVTrackBar>(this, "KVTrackBar" + std::to_string(i));
    TrackBarLabels[i - 1] = FindAs<TLabel>(this, "L" + std::to_string(i));
  }
}

std::vector<TA_Form::TPage> TA_Form::Pages() const {
  return {
      {1001, P_ButtonGroup}, {1002, P_ColorBox},     {1003, P_FontBox},   {1004, P_Edit},
      {1005, P_Label3D},     {1006, P_KVButton},     {1007, P_KVTranButton}, {1008, P_Cursor},
      {1009, P_KVStatusBar}, {1010, P_KVTrackBar},   {1011, P_Panel3D},   {1012, P_PanelImg},
      {1013, P_ProgBar},     {1014, P_ProgBarTrans},
  };
}

void TA_Form::FormCreate(TObject*) {
  for (const char* name : kTexturedPanels)
    if (auto* panel = dynamic_cast<TPanel3D*>(FindComponent(name)))
      panel->Picture()->Bitmap()->LoadFromResourceName("HG");
}

// The toolbar has already released the other button of the group and set the state of
// the clicked one: a button that went down shows its page and title, a button that went
// up leaves every page hidden and the title blank.
void TA_Form::TB_Action(TObject* Sender) {
  auto* button = dynamic_cast<TToolButton*>(Sender);
  if (button == nullptr) return;
  const int tag = button->Tag();
  const bool down = button->Down();
  Titel->Text()->SetCommaText(down ? PageTitles(tag) : String());
  for (const TPage& page : Pages()) page.Panel->SetVisible(down && page.Tag == tag);
}

void TA_Form::Panel2Click(TObject*) {
  ++FCursorIndex;
  if (FCursorIndex == 6) FCursorIndex = 1;
  Panel2->SetCursor(TCursor(FCursorIndex));
}

void TA_Form::KVTrackBar1Change(TObject*, const int) {
  for (int i = 0; i < 5; ++i) TrackBarLabels[i]->SetCaption(std::to_string(KVTrackBars[i]->Position()));
}

void TA_Form::KVTrackBar6Change(TObject*, const int) {
  for (int i = 5; i < 9; ++i) TrackBarLabels[i]->SetCaption(std::to_string(KVTrackBars[i]->Position()));
}
