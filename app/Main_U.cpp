#include "app/Main_U.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "host/classes/StringUtils.h"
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
      .Field("CLB", &TA_Form::CLB)
      .Field("CCB", &TA_Form::CCB)
      .Field("Button1", &TA_Form::Button1)
      .Field("P_ColorBsp", &TA_Form::P_ColorBsp)
      .Field("FLB", &TA_Form::FLB)
      .Field("CFB1", &TA_Form::CFB1)
      .Field("CFB2", &TA_Form::CFB2)
      .Field("CFB3", &TA_Form::CFB3)
      .Field("CFB4", &TA_Form::CFB4)
      .Field("CFB5", &TA_Form::CFB5)
      .Field("P_FontBsp", &TA_Form::P_FontBsp)
      .Field("FormatEdit1", &TA_Form::FormatEdit1)
      .Field("IntEdit1", &TA_Form::IntEdit1)
      .Field("FloatEdit1", &TA_Form::FloatEdit1)
      .Field("UpDown1", &TA_Form::UpDown1)
      .Field("CheckBox1", &TA_Form::CheckBox1)
      .Field("CheckBox2", &TA_Form::CheckBox2)
      .Field("CheckBox3", &TA_Form::CheckBox3)
      .Field("RBL", &TA_Form::RBL)
      .Field("RBC", &TA_Form::RBC)
      .Field("RBR", &TA_Form::RBR)
      .Method("CCBChange", &TA_Form::CCBChange)
      .Method("CLBClick", &TA_Form::CLBClick)
      .Method("Button1Click", &TA_Form::Button1Click)
      .Method("FLBClick", &TA_Form::FLBClick)
      .Method("CFB1Change", &TA_Form::CFB1Change)
      .Method("CFB2Change", &TA_Form::CFB2Change)
      .Method("CFB3Change", &TA_Form::CFB3Change)
      .Method("CFB4Change", &TA_Form::CFB4Change)
      .Method("CFB5Change", &TA_Form::CFB5Change)
      .Method("FormatEdit1Enter", &TA_Form::FormatEdit1Enter)
      .Method("RBLClick", &TA_Form::RBLClick)
      .Method("RBCClick", &TA_Form::RBCClick)
      .Method("RBRClick", &TA_Form::RBRClick)
      .Method("CheckBox1Click", &TA_Form::CheckBox1Click)
      .Method("CheckBox2Click", &TA_Form::CheckBox2Click)
      .Method("CheckBox3Click", &TA_Form::CheckBox3Click)
      .Method("UpDown1ChangingEx", &TA_Form::UpDown1ChangingEx)
      .Method("TrackBar1Change", &TA_Form::TrackBar1Change)
      .Method("TrackBar2Change", &TA_Form::TrackBar2Change)
      .Method("RadioGroup1und2Click", &TA_Form::RadioGroup1und2Click)
      .Method("RadioGroup3und4Click", &TA_Form::RadioGroup3und4Click)
      .Method("ColorComboBox1Change", &TA_Form::ColorComboBox1Change)
      .Method("ColorComboBox2Change", &TA_Form::ColorComboBox2Change)
      .Method("ColorComboBox3Change", &TA_Form::ColorComboBox3Change)
      .Method("ColorComboBox4Change", &TA_Form::ColorComboBox4Change)
      .Method("KVTrackBar1Change", &TA_Form::KVTrackBar1Change)
      .Method("KVTrackBar6Change", &TA_Form::KVTrackBar6Change)
      .Method("SLVChange", &TA_Form::SLVChange)
      .Method("PanelImgEx1PictureChange", &TA_Form::PanelImgEx1PictureChange);
  return true;
}();

template <class T>
T* FindAs(const TComponent* root, const String& name) {
  T* component = dynamic_cast<T*>(root->FindComponent(name));
  if (component == nullptr)
    throw EComponentError("The main window's description holds no " + name + " of the expected class");
  return component;
}

// The picture files the image browser page shows, by their extension in lower case.
bool IsBrowserPicture(const String& path) {
  static const char* const kAccepted[] = {".bmp", ".jpg", ".jpeg", ".png", ".tga", ".wmf", ".gif", ".ico"};
  const String ext = shell::LowerExtension(path);
  return std::any_of(std::begin(kAccepted), std::end(kAccepted), [&](const char* a) { return ext == a; });
}

// The colours the page's status bar counts for a bitmap: a 1-bit bitmap counts 4.
int BitmapColorCount(TPixelFormat format) {
  switch (format) {
    case pf1bit: return 4;
    case pf4bit: return 16;
    case pf8bit: return 256;
    default: return 0;
  }
}

// The bar styles in the order of the radio groups' items.
constexpr TProgBarBorderStyle kGroupStyles[] = {sbsNone, sbsLowered, sbsRaised, sbsSingle};

// The first bar takes the styles that the groups choose (a group without a choice
// leaves its style), and the others follow the first.
template <class TBar>
void StyleBars(const std::array<TBar*, 8>& bars, const TRadioGroup* borderGroup, const TRadioGroup* barGroup) {
  TBar* first = bars.front();
  if (borderGroup->ItemIndex() >= 0) first->SetBorderStyle(kGroupStyles[borderGroup->ItemIndex()]);
  if (barGroup->ItemIndex() >= 0) first->SetBarStyle(kGroupStyles[barGroup->ItemIndex()]);
  for (TBar* bar : bars) {
    bar->SetBorderStyle(first->BorderStyle());
    bar->SetBarStyle(first->BarStyle());
  }
}

template <class TBar>
void MoveBars(const std::array<TBar*, 8>& bars, int position) {
  for (TBar* bar : bars) bar->SetPosition(position);
}

// The eight bars from ProgBar<first> on, found by name: the colour boxes' handlers run
// while the window is still being read, before the form has bound its fields.
template <class TBar>
std::array<TBar*, 8> BarsFrom(const TComponent* form, int first) {
  std::array<TBar*, 8> bars{};
  for (int i = 0; i < 8; ++i) bars[std::size_t(i)] = FindAs<TBar>(form, "ProgBar" + std::to_string(first + i));
  return bars;
}

TColor ChosenColor(TObject* Sender) {
  auto* box = dynamic_cast<TColorComboBox*>(Sender);
  if (box == nullptr) throw EComponentError("A colour box's handler needs the colour box as its sender");
  return box->ItemColor();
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
  STV = FindAs<TShellTreeView>(this, "STV");
  SLV = FindAs<TShellListView>(this, "SLV");
  PanelImg1 = FindAs<TPanelImg>(this, "PanelImg1");
  PanelImgEx1 = FindAs<TPanelImgEx>(this, "PanelImgEx1");
  PanelPal1 = FindAs<TPanelPal>(this, "PanelPal1");
  SB1 = FindAs<TStatusBar>(this, "SB1");
  ImageList1 = FindAs<TImageList>(this, "ImageList1");
  CD = FindAs<TColorDialog>(this, "CD");
  KVCursors1 = FindAs<TKVCursors>(this, "KVCursors1");
  Panel2 = FindAs<TPanel>(this, "Panel2");
  for (int i = 0; i < 8; ++i) {
    ProgBars[std::size_t(i)] = FindAs<TProgBar>(this, "ProgBar" + std::to_string(i + 1));
    ProgBarsTrans[std::size_t(i)] = FindAs<TProgBarTrans>(this, "ProgBar" + std::to_string(i + 9));
  }
  TrackBar1 = FindAs<TTrackBar>(this, "TrackBar1");
  TrackBar2 = FindAs<TTrackBar>(this, "TrackBar2");
  RadioGroup1 = FindAs<TRadioGroup>(this, "RadioGroup1");
  RadioGroup2 = FindAs<TRadioGroup>(this, "RadioGroup2");
  RadioGroup3 = FindAs<TRadioGroup>(this, "RadioGroup3");
  RadioGroup4 = FindAs<TRadioGroup>(this, "RadioGroup4");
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
  SelectPickers();
  // The progress bars start as their pages' radio groups say.
  RadioGroup1und2Click(nullptr);
  RadioGroup3und4Click(nullptr);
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

// The selected item's own path is what both panels get (never one rebuilt from display
// names): so a root folder gives "/a.jpg", and a name that is not UTF-8 still opens.
// Folders and other kinds of file clear the panels.
void TA_Form::SLVChange(TObject*, TListItem*, TItemChange) {
  if (PanelImgEx1 == nullptr) return;  // the window is still being read
  String name;
  if (TShellFolder* item = SLV->SelectedFolder(); item != nullptr && !item->IsFolder() && IsBrowserPicture(item->PathName()))
    name = item->PathName();
  if (name == FLastFile) return;
  PanelImgEx1->SetFileName(name);
  PanelImg1->SetFileName(name);
  const String shown = shell::DisplayNameOf(std::filesystem::path(name));
  // A file the readers refuse tells why, instead of leaving the user guessing.
  SB->SetSimpleText(name.empty() || PanelImgEx1->LoadError().empty() ? shown
                                                                      : shown + ": " + PanelImgEx1->LoadError());
  FLastFile = name;
}

void TA_Form::PanelImgEx1PictureChange(TObject*) {
  if (SB1 == nullptr) return;
  for (int i = 0; i < 4 && i < SB1->Panels()->Count(); ++i) SB1->Panels()->Items(i)->SetText("");
  TPicture* picture = PanelImgEx1->Picture();
  TGraphic* graphic = picture->Graphic();
  const String dims = IntToStr(picture->Width()) + "x" + IntToStr(picture->Height());
  int count = 0;
  String typeText;
  if (auto* gif = dynamic_cast<TGIFImage*>(graphic)) {
    const TGifColorTable table = GifColorTable(gif->BitsPerPixel());
    count = table.Count;
    typeText = GifVersionText(gif->Version());
    PanelPal1->PaintPalette(gif->Palette(), table.Format, count);
  }
  if (auto* bitmap = dynamic_cast<TBitmap*>(graphic)) count = BitmapColorCount(bitmap->PixelFormat());
  if (picture->Width() <= 0 || SB1->Panels()->Count() < 4) return;
  const String format = "Format: " + dims + (count != 0 ? "x" + IntToStr(count) : String());
  const String type = "Typ: " + typeText;
  TCanvas* canvas = SB1->Canvas();
  canvas->SetFont(SB1->Font());
  SB1->Panels()->Items(0)->SetWidth(canvas->TextWidth(format + "WW"));
  SB1->Panels()->Items(0)->SetText(format);
  SB1->Panels()->Items(3)->SetWidth(canvas->TextWidth(type + "WW"));
  SB1->Panels()->Items(3)->SetText(type);
}

bool TA_Form::ShowPicturePath(const String& path) {
  std::error_code error;
  const std::filesystem::path target(path);
  const bool folder = std::filesystem::is_directory(target, error);
  if (!folder && !std::filesystem::is_regular_file(target, error)) return false;
  // The page comes up as its first toolbar button shows it.
  for (TToolButton* button : ToolButtons)
    if (button->Tag() == 1012) {
      button->SetDown(true);
      TB_Action(button);
      break;
    }
  const std::filesystem::path absolute = std::filesystem::absolute(target, error);
  if (folder) return STV->SetPath(absolute.native());
  return STV->SetPath(absolute.parent_path().native()) && SLV->SelectPath(absolute.native());
}

void TA_Form::Panel2Click(TObject*) {
  ++FCursorIndex;
  if (FCursorIndex == 6) FCursorIndex = 1;
  Panel2->SetCursor(TCursor(FCursorIndex));
}

// --- the colour page ---

void TA_Form::CCBChange(TObject*) {
  P_ColorBsp->SetColor(CCB->ItemColor());
  CLB->SetItemColor(CCB->ItemColor());
}

void TA_Form::CLBClick(TObject*) {
  P_ColorBsp->SetColor(CLB->ItemColor());
  CCB->SetItemColor(CLB->ItemColor());  // a colour outside the sixteen runs CCBChange
}

// The sample panel follows through CCBChange, so only for a colour outside the sixteen.
void TA_Form::Button1Click(TObject*) {
  if (!CD->Execute()) return;
  CCB->SetItemColor(CD->Color());
  CLB->SetItemColor(CD->Color());
}

// --- the font page ---

std::array<TFontComboBox*, 5> TA_Form::FontComboBoxes() const { return {CFB1, CFB2, CFB3, CFB4, CFB5}; }

void TA_Form::FLBClick(TObject*) {
  for (TFontComboBox* box : FontComboBoxes()) box->SetFontName(FLB->FontName());
  P_FontBsp->Font()->SetName(FLB->FontName());
}

// The list box takes the source's choice (a name it does not list changes nothing),
// then the other combo boxes and the sample follow the list box.
void TA_Form::FontComboChanged(TFontComboBox* Source) {
  FLB->SetFontName(Source->FontName());
  for (TFontComboBox* box : FontComboBoxes())
    if (box != Source) box->SetFontName(FLB->FontName());
  P_FontBsp->Font()->SetName(FLB->FontName());
}

void TA_Form::CFB1Change(TObject*) { FontComboChanged(CFB1); }
void TA_Form::CFB2Change(TObject*) { FontComboChanged(CFB2); }
void TA_Form::CFB3Change(TObject*) { FontComboChanged(CFB3); }
void TA_Form::CFB4Change(TObject*) { FontComboChanged(CFB4); }
void TA_Form::CFB5Change(TObject*) { FontComboChanged(CFB5); }

// --- the edit page ---

// The alignment radio buttons act on an edit only: they are enabled while an edit has
// the focus (a check box disables them) and show its alignment.
void TA_Form::FormatEdit1Enter(TObject* Sender) {
  auto* edit = dynamic_cast<TCustomEdit*>(Sender);
  for (TRadioButton* button : {RBL, RBC, RBR}) button->SetEnabled(edit != nullptr);
  if (edit == nullptr) return;
  FEditTag = edit->Tag();
  TAlignment alignment = taLeftJustify;
  if (auto* e = dynamic_cast<TFormatEdit*>(edit)) alignment = e->Alignment();
  else if (auto* e = dynamic_cast<TIntEdit*>(edit)) alignment = e->Alignment();
  else if (auto* e = dynamic_cast<TFloatEdit*>(edit)) alignment = e->Alignment();
  else return;
  RBL->SetChecked(alignment == taLeftJustify);
  RBC->SetChecked(alignment == taCenter);
  RBR->SetChecked(alignment == taRightJustify);
}

// The edit the user came from (FEditTag) takes the alignment and the focus back, with
// the caret at the end of its text.
void TA_Form::AlignEdit(TAlignment Alignment) {
  TCustomEdit* edit = nullptr;
  switch (FEditTag) {
    case 1: FormatEdit1->SetAlignment(Alignment); edit = FormatEdit1; break;
    case 2: IntEdit1->SetAlignment(Alignment); edit = IntEdit1; break;
    case 3: FloatEdit1->SetAlignment(Alignment); edit = FloatEdit1; break;
    default: return;
  }
  edit->SetFocus();
  edit->SetSelStart(int(Utf8ToCodePoints(edit->Text()).size()));
}

void TA_Form::RBLClick(TObject*) { AlignEdit(taLeftJustify); }
void TA_Form::RBCClick(TObject*) { AlignEdit(taCenter); }
void TA_Form::RBRClick(TObject*) { AlignEdit(taRightJustify); }

void TA_Form::CheckBox1Click(TObject*) {
  const bool on = CheckBox1->Checked();
  FormatEdit1->SetEnterActive(on);
  IntEdit1->SetEnterActive(on);
  FloatEdit1->SetEnterActive(on);
}

void TA_Form::CheckBox2Click(TObject*) { IntEdit1->SetShowEmpty(CheckBox2->Checked()); }

void TA_Form::CheckBox3Click(TObject*) {
  IntEdit1->SetBeep(CheckBox3->Checked());
  FloatEdit1->SetBeep(CheckBox3->Checked());
}

// The up-down stays within 0..10 itself; the new value it reports goes to Digits as
// it is (11 above the range), except -1, which stands for its position.
void TA_Form::UpDown1ChangingEx(TObject*, bool&, std::int16_t NewValue, TUpDownDirection) {
  FloatEdit1->SetDigits(NewValue == -1 ? UpDown1->Position() : Byte(NewValue & 0xFF));
}

// --- start-up selections of the colour and font pages ---

void TA_Form::SelectPickers() {
  CCB->SetItemIndex(0);
  CLB->SetItemIndex(0);
  P_ColorBsp->SetColor(CCB->ItemColor());
  FLB->SetItemIndex(0);
  FLB->Perform(CN_COMMAND, MAKEWPARAM(0, LBN_SELCHANGE), 0);  // as if the user had chosen it
  P_FontBsp->Font()->SetName(FLB->FontName());
}

// --- the track bar and progress bar pages ---

void TA_Form::TrackBar1Change(TObject*) { MoveBars(ProgBars, TrackBar1->Position()); }
void TA_Form::TrackBar2Change(TObject*) { MoveBars(ProgBarsTrans, TrackBar2->Position()); }
void TA_Form::RadioGroup1und2Click(TObject*) { StyleBars(ProgBars, RadioGroup1, RadioGroup2); }
void TA_Form::RadioGroup3und4Click(TObject*) { StyleBars(ProgBarsTrans, RadioGroup3, RadioGroup4); }

void TA_Form::KVTrackBar1Change(TObject*, const int) {
  for (int i = 0; i < 5; ++i) TrackBarLabels[i]->SetCaption(std::to_string(KVTrackBars[i]->Position()));
}

void TA_Form::KVTrackBar6Change(TObject*, const int) {
  for (int i = 5; i < 9; ++i) TrackBarLabels[i]->SetCaption(std::to_string(KVTrackBars[i]->Position()));
}

void TA_Form::ColorComboBox1Change(TObject* Sender) {
  for (TProgBar* bar : BarsFrom<TProgBar>(this, 1)) bar->SetColor(ChosenColor(Sender));
}
void TA_Form::ColorComboBox2Change(TObject* Sender) {
  for (TProgBar* bar : BarsFrom<TProgBar>(this, 1)) bar->SetBarColor(ChosenColor(Sender));
}
void TA_Form::ColorComboBox3Change(TObject* Sender) {
  for (TProgBarTrans* bar : BarsFrom<TProgBarTrans>(this, 9)) bar->SetColor(ChosenColor(Sender));
}
void TA_Form::ColorComboBox4Change(TObject* Sender) {
  for (TProgBarTrans* bar : BarsFrom<TProgBarTrans>(this, 9)) bar->SetBarColor(ChosenColor(Sender));
}
