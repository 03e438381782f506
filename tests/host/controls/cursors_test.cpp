// The screen's cursor table: a replaced cursor is destroyed once no number holds it,
// whether it was one of the screen's own cursors or one given to it, while the
// system's standard cursors are shared and stay.
#include <gtest/gtest.h>

#include "host/controls/Forms.h"

namespace {

// A 16 x 16 cursor from a black square on a white mask.
HCURSOR NewCursor() {
  TBitmap color(16, 16, pf24bit), mask(16, 16, pf1bit);
  mask.Canvas()->Brush()->SetColor(clWhite);
  mask.Canvas()->FillRect(Rect(0, 0, 16, 16));
  mask.Canvas()->Brush()->SetColor(clBlack);
  mask.Canvas()->FillRect(Rect(4, 4, 12, 12));
  return CreateCursorFromBitmaps(&color, &mask, 8, 8);
}

bool Alive(HCURSOR cursor) { return CursorSize(cursor).cx != 0; }

TEST(ScreenCursors, ReplacedOwnCursorsAreDestroyed) {
  TScreen screen(nullptr);
  for (TCursor own : {crDrag, crNoDrop, crHSplit, crVSplit, crMultiDrag, crSQLWait, crNone}) {
    SCOPED_TRACE(own);
    const HCURSOR before = screen.Cursors(own);
    ASSERT_TRUE(Alive(before));
    const HCURSOR replacement = NewCursor();
    screen.SetCursors(own, replacement);
    EXPECT_EQ(screen.Cursors(own), replacement);
    EXPECT_FALSE(Alive(before)) << "the screen's own cursor is freed when replaced";
  }
}

TEST(ScreenCursors, SharedCursorGoesWithTheLastNumberHoldingIt) {
  TScreen screen(nullptr);
  const HCURSOR shared = NewCursor();
  screen.SetCursors(5, shared);
  screen.SetCursors(crNoDrop, shared);
  for (const TCursor first : {TCursor(5), TCursor(crNoDrop)}) {
    SCOPED_TRACE(first);
    const HCURSOR cursor = screen.Cursors(first);
    const TCursor second = first == 5 ? crNoDrop : 5;
    screen.SetCursors(first, NewCursor());
    EXPECT_TRUE(Alive(cursor)) << "still held by the other number";
    screen.SetCursors(second, NewCursor());
    EXPECT_FALSE(Alive(cursor));
    // The next round shares a cursor again.
    const HCURSOR again = NewCursor();
    screen.SetCursors(5, again);
    screen.SetCursors(crNoDrop, again);
  }
}

TEST(ScreenCursors, StandardCursorsStayWhenReplaced) {
  TScreen screen(nullptr);
  const HCURSOR arrow = LoadCursor(0, IDC_ARROW);
  screen.SetCursors(crHSplit, LoadCursor(0, IDC_SIZEWE));
  screen.SetCursors(crHSplit, NewCursor());
  EXPECT_TRUE(Alive(LoadCursor(0, IDC_SIZEWE)));
  screen.SetCursors(crArrow, NewCursor());
  EXPECT_TRUE(Alive(arrow));
  EXPECT_EQ(LoadCursor(0, IDC_ARROW), arrow) << "the same handle every time";
}

TEST(ScreenCursors, BuiltInCursorsReplacedOrClearedBeforeFirstUse) {
  // The screen draws its built-in cursors when first asked for; one replaced or cleared
  // before that is never drawn, and the others still come when asked.
  TScreen screen(nullptr);
  const HCURSOR replacement = NewCursor();
  screen.SetCursors(crDrag, replacement);
  EXPECT_EQ(screen.Cursors(crDrag), replacement);
  screen.SetCursors(crHandPoint, nullptr);
  EXPECT_EQ(screen.Cursors(crHandPoint), screen.Cursors(crDefault)) << "a cleared number gives the arrow";
  const HCURSOR split = screen.Cursors(crHSplit);
  EXPECT_TRUE(Alive(split));
  EXPECT_NE(split, screen.Cursors(crDefault));
  EXPECT_EQ(screen.Cursors(crHSplit), split) << "drawn once";
  EXPECT_EQ(screen.Cursors(crSizeWE), LoadCursor(0, IDC_SIZEWE));
}

}  // namespace
