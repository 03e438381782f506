// Alignment in the toolkit's order, auto size, anchors, visibility, and colours and
// fonts that follow the parent.
#include "ControlsTestSupport.h"

namespace {

class TPanelLike : public TCustomControl {
 public:
  // The alignment comes last because controls of one alignment are ordered by the position they
  // had before aligning, so the bounds must already be in place.
  TPanelLike(TComponent* owner, TWinControl* parent, TRect bounds, TAlign align = alNone) : TCustomControl(owner) {
    SetControlStyle(ControlStyle() | csAcceptsControls);
    SetParent(parent);
    SetBoundsRect(bounds);
    SetAlign(align);
  }
};

// Proposes a fixed size when AutoSize is on.
class TSized : public TCustomControl {
 public:
  TSized(TComponent* owner, TWinControl* parent) : TCustomControl(owner) { SetParent(parent); }
  int W = 70, H = 30;

 protected:
  // Overwrites whatever size is proposed with W x H; returning true accepts it.
  bool CanAutoSize(int& NewWidth, int& NewHeight) override {
    NewWidth = W;
    NewHeight = H;
    return true;
  }
};

}  // namespace

class LayoutTest : public ShownForm {};

// Top and bottom take the full width first, leaving y = 50 to 150. Left and right then take 40 and
// 30 of the 294 pixels, and the client gets the remaining 224 x 100, although it was created
// first.
TEST_F(LayoutTest, AlignmentPlacesTopBottomLeftRightThenClient) {
  // Client area 294 x 175 for a 300 x 200 dialog.
  ASSERT_EQ(Form->ClientRect(), Rect(0, 0, 294, 175));
  TWinControl* f = Form.get();
  auto* client = new TPanelLike(f, f, Bounds(0, 0, 10, 10), alClient);
  auto* top2 = new TPanelLike(f, f, Bounds(0, 50, 10, 20), alTop);
  auto* top1 = new TPanelLike(f, f, Bounds(0, 10, 10, 30), alTop);
  auto* bottom = new TPanelLike(f, f, Bounds(0, 0, 10, 25), alBottom);
  auto* left = new TPanelLike(f, f, Bounds(0, 0, 40, 10), alLeft);
  auto* right = new TPanelLike(f, f, Bounds(0, 0, 30, 10), alRight);
  struct TCase {
    TControl* control;
    TRect expected;
  };
  // Controls of one alignment line up by their position before aligning: top2 (already
  // at the top) stays above top1, which asked for alTop at y = 10.
  const TCase cases[] = {
      {top2, Bounds(0, 0, 294, 20)},    {top1, Bounds(0, 20, 294, 30)},  {bottom, Bounds(0, 150, 294, 25)},
      {left, Bounds(0, 50, 40, 100)},   {right, Bounds(264, 50, 30, 100)}, {client, Bounds(40, 50, 224, 100)},
  };
  for (const TCase& c : cases) EXPECT_EQ(c.control->BoundsRect(), c.expected);
  // Hiding a top control lets the others move up; resizing the form follows.
  top2->SetVisible(false);
  EXPECT_EQ(top1->BoundsRect(), Bounds(0, 0, 294, 30));
  top2->SetVisible(true);
  top1->SetVisible(false);
  EXPECT_EQ(top2->BoundsRect(), Bounds(0, 0, 294, 20));
  // With only the 20 pixel top control shown, the client is 175 - 20 - 25 = 130 high.
  EXPECT_EQ(client->BoundsRect(), Bounds(40, 20, 224, 130));
  Form->SetClientSize(400, 300);
  EXPECT_EQ(bottom->BoundsRect(), Bounds(0, 275, 400, 25));
  // Width 400 - 40 - 30 = 330, height 300 - 20 - 25 = 255.
  EXPECT_EQ(client->BoundsRect(), Bounds(40, 20, 330, 255));
}

TEST_F(LayoutTest, AlignmentWaitsWhileDisabledAndAnchorsFollowTheParent) {
  TWinControl* f = Form.get();
  auto* panel = new TPanelLike(f, f, Bounds(0, 0, 200, 100));
  auto* pinned = new TPanelLike(f, panel, Bounds(150, 70, 40, 20));
  pinned->SetAnchors(akRight | akBottom);
  auto* stretched = new TPanelLike(f, panel, Bounds(10, 10, 100, 20));
  stretched->SetAnchors(akLeft | akTop | akRight);
  // The panel grows by 60 x 30. The pinned control keeps its size and moves by that much, from
  // (150, 70) to (210, 100); the stretched one keeps its left edge and widens from 100 to 160.
  panel->SetBounds(0, 0, 260, 130);
  EXPECT_EQ(pinned->BoundsRect(), Bounds(210, 100, 40, 20));
  EXPECT_EQ(stretched->BoundsRect(), Bounds(10, 10, 160, 20));

  // While alignment is disabled the new control keeps the bounds it asked for. EnableAlign must
  // follow, as it carries out the postponed alignment.
  panel->DisableAlign();
  auto* top = new TPanelLike(f, panel, Bounds(5, 5, 10, 15), alTop);
  EXPECT_EQ(top->BoundsRect(), Bounds(5, 5, 10, 15));
  panel->EnableAlign();
  EXPECT_EQ(top->BoundsRect(), Bounds(0, 0, 260, 15));
}

TEST_F(LayoutTest, AutoSizeAsksCanAutoSizeAndRespectsAlignAndConstraints) {
  auto* s = new TSized(Form.get(), Form.get());
  s->SetBounds(5, 5, 20, 20);
  s->SetAutoSize(true);
  EXPECT_EQ(s->BoundsRect(), Bounds(5, 5, 70, 30));
  s->SetWidth(10);  // auto size wins
  EXPECT_EQ(s->Width(), 70);
  // The limit is applied on top of the proposed size, so 70 becomes 50 at once, without a new call
  // to SetBounds.
  s->Constraints()->SetMaxWidth(50);
  EXPECT_EQ(s->Width(), 50);
  // Zero means no limit, which lets the width follow the parent again below.
  s->Constraints()->SetMaxWidth(0);
  s->SetAlign(alTop);  // the height is its own, the width the parent's
  EXPECT_EQ(s->BoundsRect(), Bounds(0, 0, 294, 30));
}

TEST_F(LayoutTest, VisibleAndShowingFollowTheParentChain) {
  TWinControl* f = Form.get();
  auto* panel = new TPanelLike(f, f, Bounds(0, 0, 100, 100));
  auto* inner = new TPanelLike(f, panel, Bounds(0, 0, 10, 10));
  auto* label = new TGraphicProbe(f, &Log, "L", panel, Bounds(0, 0, 5, 5));
  // Before the form is shown the controls exist without a window handle, and nothing counts as
  // showing.
  EXPECT_FALSE(inner->Showing());
  EXPECT_FALSE(inner->HandleAllocated());
  ShowForm();
  EXPECT_TRUE(inner->Showing());
  EXPECT_TRUE(inner->HandleAllocated());
  EXPECT_TRUE(label->Showing());
  panel->Hide();
  // Visible is the control's own flag and survives hiding the parent; Showing also depends on
  // every parent up the chain.
  EXPECT_TRUE(inner->Visible());
  EXPECT_FALSE(inner->Showing());
  EXPECT_FALSE(label->Showing());
  panel->Show();
  EXPECT_TRUE(inner->Showing());
}

TEST_F(LayoutTest, ColourAndFontFollowTheParentUntilSetAndNotify) {
  TWinControl* f = Form.get();
  auto* panel = new TProbe(f, &Log, "P", f, Bounds(0, 0, 100, 100));
  auto* child = new TProbe(f, &Log, "C", panel, Bounds(0, 0, 10, 10));
  auto* label = new TGraphicProbe(f, &Log, "L", panel, Bounds(20, 0, 10, 10));
  EXPECT_EQ(child->Color(), Form->Color());  // both follow the form
  Log.clear();
  panel->SetColor(clYellow);
  EXPECT_FALSE(panel->ParentColor());
  EXPECT_EQ(child->Color(), clYellow);
  EXPECT_EQ(label->Color(), clYellow);
  // The panel hears of its change first, then the graphic child, then the windowed one, even
  // though the windowed child was created earlier.
  EXPECT_EQ(Log, (TLog{"P.ColorChanged", "L.ColorChanged", "C.ColorChanged"}));
  // A colour of its own ends the link to the parent, so the blue set next doesn't reach the child.
  // Turning ParentColor back on takes the parent's current colour immediately.
  child->SetColor(clRed);
  panel->SetColor(clBlue);
  EXPECT_EQ(child->Color(), clRed);
  child->SetParentColor(true);
  EXPECT_EQ(child->Color(), clBlue);

  Log.clear();
  // Changing the font object in place is enough: it ends ParentFont for the panel and reaches the
  // children, which go on following.
  panel->Font()->SetName("Liberation Serif");
  EXPECT_FALSE(panel->ParentFont());
  EXPECT_EQ(child->Font()->Name(), "Liberation Serif");
  EXPECT_TRUE(child->ParentFont());
  EXPECT_EQ(Log, (TLog{"P.FontChanged", "L.FontChanged", "C.FontChanged"}));
}

TEST_F(LayoutTest, TextChangesSendSetTextThenTextChanged) {
  struct TTextProbe : TCustomControl {
    TTextProbe(TWinControl* p, TLog* log) : TCustomControl(p), L(log) { SetParent(p); }
    TLog* L;
    void WndProc(TMessage& m) override {
      // For WM_SETTEXT, LParam carries a pointer to the new text as a C string.
      if (m.Msg == WM_SETTEXT) L->push_back(std::string("SetText:") + reinterpret_cast<const char*>(m.LParam));
      // Logged before the base class sees the message, so the entry shows that Caption already
      // returns the new text when the notification arrives.
      if (m.Msg == CM_TEXTCHANGED) L->push_back("TextChanged:" + Caption());
      TCustomControl::WndProc(m);
    }
  };
  auto* t = new TTextProbe(Form.get(), &Log);
  t->SetCaption("Hallo");
  t->SetText("Hallo");  // unchanged: nothing
  EXPECT_EQ(Log, (TLog{"SetText:Hallo", "TextChanged:Hallo"}));
  EXPECT_EQ(t->Text(), "Hallo");
}

TEST_F(LayoutTest, ASizeSetInsideWMSizeStaysAndHandlersSeeTheOldSizeFirst) {
  // Sizes itself to at most 50 x 40 when its window is resized, as auto-sizing panels do.
  struct TShrinking : TCustomControl {
    explicit TShrinking(TWinControl* p) : TCustomControl(p) { SetParent(p); }
    TSize SeenBefore;
    void WndProc(TMessage& m) override {
      // Read before the base class handles the message, while Width and Height still give the old
      // size.
      if (m.Msg == WM_WINDOWPOSCHANGED) SeenBefore = {Width(), Height()};
      TCustomControl::WndProc(m);
      // Runs after the base class, so the new size is already in place. SetBounds makes this
      // method run again from inside itself; at 50 x 40 the condition is false, which ends the
      // recursion.
      if (m.Msg == WM_SIZE && (Width() > 50 || Height() > 40))
        SetBounds(Left(), Top(), std::min(Width(), 50), std::min(Height(), 40));
    }
  };
  auto* s = new TShrinking(Form.get());
  // Small enough that creating the window doesn't trigger the shrinking.
  s->SetBounds(0, 0, 30, 20);
  ShowForm();
  ASSERT_TRUE(s->HandleAllocated());
  s->SetBounds(5, 6, 120, 130);
  EXPECT_EQ(s->BoundsRect(), Bounds(5, 6, 50, 40));
  // The outer change records 30 x 20 first, then the nested one overwrites it.
  EXPECT_EQ(s->SeenBefore, (TSize{120, 130}));  // the last change: from 120 x 130 to 50 x 40
}
