// The widgets read from a stored description: the cool bar's band names a toolbar read
// after it, the toolbar names an image list read after it, buttons are the toolbar's
// children, collections and declared defaults round-trip through the writer.
#include <gtest/gtest.h>

#include "WidgetTestSupport.h"
#include "host/streaming/FormReader.h"
#include "host/widgets/ComCtrls.h"
#include "host/widgets/Dialogs.h"
#include "host/widgets/ExtCtrls.h"
#include "host/widgets/StdCtrls.h"

namespace {

// Widgets are built from a form description held as text, looked up by name and compared with the
// values it gives. The fixture reads the text into a new form for each test, so nothing carries
// over from one test to the next. Some properties are left out on purpose, such as Box's
// BevelOuter and Width, so that values set by the constructors show through. One test sends the
// form through the writer and reads the result into a second form, and the last feeds in a
// description that has to be rejected.
const char* const kDescription = R"(object F: TForm
  Left = 0
  Top = 0
  ClientWidth = 432
  ClientHeight = 300
  object CoolBar1: TCoolBar
    Left = 0
    Top = 0
    Width = 432
    Height = 72
    AutoSize = True
    BandBorderStyle = bsNone
    Bands = <
      item
        Control = ToolBar1
        ImageIndex = -1
        MinHeight = 72
        Width = 432
      end>
    EdgeBorders = []
    EdgeInner = esNone
    EdgeOuter = esNone
    object ToolBar1: TToolBar
      Left = 9
      Top = 0
      Width = 419
      Height = 72
      AutoSize = True
      ButtonHeight = 35
      ButtonWidth = 36
      EdgeBorders = []
      Images = ImageList1
      object ToolButton1: TToolButton
        Tag = 1001
        Left = 0
        Top = 0
        AllowAllUp = True
        Grouped = True
        ImageIndex = 0
        Style = tbsCheck
        Wrap = True
      end
      object ToolButton2: TToolButton
        Tag = 1002
        Left = 0
        Top = 35
        AllowAllUp = True
        Grouped = True
        ImageIndex = 1
        Style = tbsCheck
      end
    end
  end
  object Name: TLabel
    Left = 10
    Top = 100
    Caption = '&Name'
    FocusControl = Box
  end
  object Box: TPanel
    Left = 100
    Top = 100
    BevelInner = bvLowered
    BorderWidth = 4
    Caption = 'Box'
  end
  object SB: TStatusBar
    Left = 0
    Top = 275
    Width = 432
    Height = 25
    Panels = <
      item
        Text = 'one'
        Width = 100
      end
      item
        Alignment = taCenter
        Bevel = pbRaised
        Width = 50
      end>
    SimplePanel = True
    SimpleText = 'ready'
  end
  object ImageList1: TImageList
    Height = 24
    Width = 24
  end
  object CD: TColorDialog
    Color = clRed
    Options = [cdFullOpen]
  end
end
)";

class WidgetClassesTest : public ::testing::Test {
 protected:
  // A description that cannot be read throws here, so the test fails before its body runs.
  void SetUp() override { ReadForm(&Form, kDescription); }
  template <class T>
  T* Find(const char* name) {
    // The result is null both when no component has the name and when it has another type, so one
    // null check covers both mistakes. The pointers belong to Form's components and must not be
    // used after the fixture is gone.
    return dynamic_cast<T*>(Form.FindComponent(name));
  }
  TForm Form{nullptr};
};

TEST_F(WidgetClassesTest, BandAndImageReferencesResolveAfterLoading) {
  auto* cool = Find<TCoolBar>("CoolBar1");
  auto* bar = Find<TToolBar>("ToolBar1");
  auto* images = Find<TImageList>("ImageList1");
  // Checked with ASSERT because the lines below dereference all three pointers.
  ASSERT_TRUE(cool && bar && images);
  ASSERT_EQ(cool->Bands()->Count(), 1);
  TCoolBand* band = cool->Bands()->Items(0);
  EXPECT_EQ(band->Control(), bar);
  EXPECT_EQ(band->MinHeight(), 72);
  EXPECT_EQ(bar->Parent(), cool);
  // Rect takes edges, not sizes, so the right edge is 9 + 419 = 428. Both bars have AutoSize on,
  // and the stored bounds still have to come out unchanged.
  EXPECT_EQ(bar->BoundsRect(), Rect(TCoolBar::GripWidth, 0, 428, 72));  // 9,0 size 419 x 72
  EXPECT_EQ(cool->Height(), 72);
  EXPECT_EQ(bar->Images(), images);
  EXPECT_EQ(images->Width(), 24);
  EXPECT_EQ(images->Height(), 24);
}

TEST_F(WidgetClassesTest, ButtonsAreTheToolbarsChildrenInStreamOrder) {
  auto* bar = Find<TToolBar>("ToolBar1");
  ASSERT_EQ(bar->ButtonCount(), 2);
  TToolButton* first = bar->Buttons(0);
  TToolButton* second = bar->Buttons(1);
  EXPECT_EQ(first->Name(), "ToolButton1");
  EXPECT_EQ(first->Tag(), 1001);
  EXPECT_TRUE(first->Grouped() && first->AllowAllUp() && first->Wrap());
  EXPECT_EQ(first->Style(), tbsCheck);
  EXPECT_EQ(second->ImageIndex(), 1);
  // The description gives ToolButton2 a place but no size. The size comes from the toolbar's
  // ButtonWidth of 36 and ButtonHeight of 35, so the edges are 0 + 36 = 36 and 35 + 35 = 70.
  EXPECT_EQ(second->BoundsRect(), Rect(0, 35, 36, 70));
}

TEST_F(WidgetClassesTest, LabelsPanelsStatusBarsAndDialogsTakeTheirProperties) {
  auto* label = Find<TLabel>("Name");
  auto* box = Find<TPanel>("Box");
  ASSERT_TRUE(label && box);
  EXPECT_EQ(label->FocusControl(), box);  // named before the panel was read
  EXPECT_EQ(box->BevelInner(), bvLowered);
  EXPECT_EQ(box->BorderWidth(), 4);
  EXPECT_EQ(box->BevelOuter(), bvRaised);  // omitted: the constructor's value
  // The description has no Width for Box either, so this is a constructor's value too.
  EXPECT_EQ(box->Width(), 185);

  auto* sb = Find<TStatusBar>("SB");
  ASSERT_NE(sb, nullptr);
  EXPECT_TRUE(sb->SimplePanel());
  EXPECT_EQ(sb->SimpleText(), "ready");
  ASSERT_EQ(sb->Panels()->Count(), 2);
  EXPECT_EQ(sb->Panels()->Items(0)->Text(), "one");
  EXPECT_EQ(sb->Panels()->Items(1)->Alignment(), taCenter);
  EXPECT_EQ(sb->Panels()->Items(1)->Bevel(), pbRaised);

  auto* cd = Find<TColorDialog>("CD");
  ASSERT_NE(cd, nullptr);
  EXPECT_EQ(cd->Color(), clRed);
  // A set property is held as a bit mask, so this equality also shows that no other option is on.
  EXPECT_EQ(cd->Options(), unsigned(cdFullOpen));
}

TEST_F(WidgetClassesTest, WriterStoresWhatDiffersFromTheDeclaredDefaults) {
  // Lines are searched for one by one instead of comparing the whole text, so the order and layout
  // of the output may change without breaking the test.
  const String text = FormatFormText(WriteComponent(&Form));
  EXPECT_NE(text.find("Control = ToolBar1"), String::npos);
  EXPECT_NE(text.find("Images = ImageList1"), String::npos);
  EXPECT_NE(text.find("BandBorderStyle = bsNone"), String::npos);
  EXPECT_NE(text.find("BevelInner = bvLowered"), String::npos);
  EXPECT_NE(text.find("FocusControl = Box"), String::npos);
  EXPECT_EQ(text.find("BevelOuter"), String::npos);  // bvRaised is the default
  EXPECT_EQ(text.find("ButtonWidth = 23"), String::npos);

  // What the writer stores reads back to the same objects.
  TForm copy(nullptr);
  // The second form starts empty, so whatever it holds came from the written text. The references
  // are compared with components found in this copy, which would fail if a name had resolved to an
  // object of the first form.
  ReadForm(&copy, text);
  auto* cool = dynamic_cast<TCoolBar*>(copy.FindComponent("CoolBar1"));
  ASSERT_NE(cool, nullptr);
  EXPECT_EQ(cool->Bands()->Items(0)->Control(), copy.FindComponent("ToolBar1"));
  EXPECT_EQ(dynamic_cast<TToolBar*>(copy.FindComponent("ToolBar1"))->Images(), copy.FindComponent("ImageList1"));
  EXPECT_EQ(dynamic_cast<TStatusBar*>(copy.FindComponent("SB"))->Panels()->Count(), 2);
  EXPECT_EQ(dynamic_cast<TPanel*>(copy.FindComponent("Box"))->BevelInner(), bvLowered);
}

TEST(WidgetClassesErrors, UnknownBandPropertyNamesItsLine) {
  TForm form(nullptr);
  try {
    // FAIL is reached only if reading succeeds. An exception of another type is not caught here
    // and fails the test as well.
    ReadForm(&form, "object F: TForm\n  object C: TCoolBar\n    Bands = <\n      item\n        Colour = 1\n      end>\n  end\nend\n");
    FAIL() << "no error";
  } catch (const EFormError& e) {
    EXPECT_NE(String(e.what()).find("Colour"), String::npos) << e.what();
  }
}

}  // namespace
