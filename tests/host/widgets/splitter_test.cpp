// TSplitter dragged through the host's pointer path: the control before it follows the
// pointer at once, within MinSize and the room the parent leaves, on either axis.
#include <gtest/gtest.h>

#include <memory>

#include "host/controls/Forms.h"
#include "host/testing/Input.h"
#include "host/widgets/ExtCtrls.h"
#include "host/widgets/Splitter.h"

namespace {

struct TSplitCase {
  TAlign Align;
  int Drag;      // pointer movement along the axis
  int Expected;  // size of the resized control afterwards
};

class SplitterTest : public ::testing::TestWithParam<TSplitCase> {};

TEST_P(SplitterTest, ResizesTheControlBeforeItLive) {
  const TSplitCase c = GetParam();
  TForm form(nullptr);
  form.SetBounds(0, 0, 400, 300);
  auto* sized = new TPanel(&form);
  sized->SetParent(&form);
  sized->SetAlign(c.Align);
  if (c.Align == alLeft || c.Align == alRight)
    sized->SetWidth(100);
  else
    sized->SetHeight(100);
  auto* splitter = new TSplitter(&form);
  splitter->SetParent(&form);
  splitter->SetAlign(c.Align);
  // Placed just after the control, on the side away from its edge.
  if (c.Align == alLeft) splitter->SetLeft(100);
  if (c.Align == alTop) splitter->SetTop(100);
  if (c.Align == alRight) splitter->SetLeft(0);
  if (c.Align == alBottom) splitter->SetTop(0);
  auto* rest = new TPanel(&form);
  rest->SetParent(&form);
  rest->SetAlign(alClient);
  form.Show();
  Input::ProcessPendingEvents();
  ASSERT_EQ(splitter->ResizedControl(), sized);

  const bool horizontal = c.Align == alTop || c.Align == alBottom;
  const TPoint start{splitter->Left() + 1, splitter->Top() + 1};
  int moved = 0;
  splitter->OnMoved = [&](TObject*) { ++moved; };
  Input::Press(&form, start.X, start.Y);
  // Halfway the control has already followed.
  Input::MoveTo(&form, start.X + (horizontal ? 0 : c.Drag / 2), start.Y + (horizontal ? c.Drag / 2 : 0));
  const int halfway = horizontal ? sized->Height() : sized->Width();
  Input::MoveTo(&form, start.X + (horizontal ? 0 : c.Drag), start.Y + (horizontal ? c.Drag : 0));
  Input::Release(&form, start.X + (horizontal ? 0 : c.Drag), start.Y + (horizontal ? c.Drag : 0));
  const int size = horizontal ? sized->Height() : sized->Width();
  const int room = horizontal ? form.ClientHeight() : form.ClientWidth();
  EXPECT_EQ(size, c.Expected >= 0 ? c.Expected : room - 3 - 30);
  EXPECT_NE(halfway, 100);
  EXPECT_EQ(moved, 1);
  // The splitter stays beside the control, the rest fills what is left.
  if (c.Align == alLeft) {
    EXPECT_EQ(splitter->Left(), size);
  }
  if (c.Align == alTop) {
    EXPECT_EQ(splitter->Top(), size);
  }
  EXPECT_EQ(horizontal ? rest->Height() : rest->Width(), room - size - 3);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, SplitterTest,
    ::testing::Values(TSplitCase{alLeft, 50, 150}, TSplitCase{alLeft, -90, 30},   // MinSize
                      TSplitCase{alLeft, 400, -1},  // -1: all the room but MinSize for the rest
                      TSplitCase{alTop, 40, 140}, TSplitCase{alTop, -60, 40},
                      TSplitCase{alRight, -50, 150}, TSplitCase{alBottom, 30, 70}));

}  // namespace
