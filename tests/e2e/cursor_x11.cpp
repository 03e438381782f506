// The cursors that the X server shows over controls of a real window: the pointer is
// moved onto a panel with a custom cursor, and the server's own picture of the cursor
// (read through the XFixes extension) must be the composed cursor, pixel for pixel,
// with its hot spot; the showcase's cursor page does the same in its own window. Runs on
// the display that with_xvfb.sh starts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <vector>

#include "ServerCursor.h"
#include "app/Main_U.h"
#include "components/KVCursors/KVCursors.h"
#include "host/controls/Forms.h"
#include "host/testing/Headless.h"
#include "host/testing/Input.h"
#include "host/widgets/ExtCtrls.h"
#include "support/ResourceFiles.h"

namespace {

void RegisterOverlays() { RegisterResourceFiles({"BLATT_1", "BLATT_1_P", "BLATT_2", "BLATT_2_P"}); }

// How many pixels of the server's cursor differ from `cursor`'s pictures: opaque
// pixels must carry the colour at full alpha, see-through ones alpha 0.
int Differences(const TServerCursorImage& image, HCURSOR cursor) {
  TIconInfo info;
  if (!GetIconInfo(cursor, info)) return -1;
  const std::unique_ptr<TBitmap> color(info.hbmColor), mask(info.hbmMask);
  if (image.Width != color->Width() || image.Height != color->Height()) return -1;
  int differences = 0;
  for (int y = 0; y < color->Height(); ++y)
    for (int x = 0; x < color->Width(); ++x) {
      const std::uint32_t argb = image.Pixels[std::size_t(y) * std::size_t(image.Width) + std::size_t(x)];
      const TColor c = color->PixelColor(x, y);
      const std::uint32_t expected = mask->PixelColor(x, y) == clBlack
                                         ? 0xFF000000u | (std::uint32_t(GetRValue(std::uint32_t(c))) << 16) |
                                               (std::uint32_t(GetGValue(std::uint32_t(c))) << 8) |
                                               GetBValue(std::uint32_t(c))
                                         : 0u;
      if (argb != expected) ++differences;
    }
  return differences;
}

class CursorOnTheServer : public testing::Test {
 protected:
  static void SetUpTestSuite() { FConnected = OpenServerDisplay(); }
  static void TearDownTestSuite() { CloseServerDisplay(); }
  void SetUp() override {
    if (!FConnected) GTEST_SKIP() << "no X display with the XFixes extension";
    RegisterOverlays();
  }

  // The top-level Qt window of `form`, found by its title.
  static QWidget* WindowOf(TCustomForm& form) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->windowTitle() == QString::fromStdString(form.Caption())) return w;
    return nullptr;
  }

  // The shown form's Qt window, once the window system has mapped it.
  static QWidget* MappedWindow(TCustomForm& form) {
    QWidget* window = nullptr;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 5000) {
      Input::ProcessPendingEvents();
      window = WindowOf(form);
      if (window != nullptr && window->testAttribute(Qt::WA_Mapped)) return window;
    }
    return nullptr;
  }
  // Moves the real pointer to (X, Y) of `control` on the form's window.
  static void PointAt(QWidget* window, TCustomForm& form, TControl* control, int X, int Y) {
    const TPoint p = control->ClientToScreen(TPoint{X, Y});
    const TPoint o = form.ClientToScreen(TPoint{0, 0});
    QCursor::setPos(window->mapToGlobal(QPoint(p.X - o.X, p.Y - o.Y)));
  }
  // Waits until the server shows a cursor that `matches`.
  template <class F>
  static bool WaitFor(F matches) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 5000) {
      Input::ProcessPendingEvents();
      const std::optional<TServerCursorImage> shown = ServerCursor();
      if (shown && matches(*shown)) return true;
    }
    return false;
  }

  static bool FConnected;
};

bool CursorOnTheServer::FConnected = false;

TEST_F(CursorOnTheServer, PanelShowsTheComposedCursors) {
  TForm form(nullptr);
  form.SetCaption("Cursor test window");
  form.SetBounds(40, 40, 300, 200);
  TKVCursors cursors(&form);
  auto* panel = new TPanel(&form);
  panel->SetBounds(20, 20, 200, 120);
  panel->SetParent(&form);
  form.Show();
  QWidget* window = MappedWindow(form);
  ASSERT_NE(window, nullptr);

  struct TCase {
    int Cursor;
    TPoint Hot;
  };
  const TCase cases[] = {{3, {1, 1}}, {5, {15, 15}}, {1, {1, 1}}};
  int step = 0;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Cursor);
    panel->SetCursor(c.Cursor);
    // A move within the panel, to a new point each time, so that the server sends motion.
    QCursor::setPos(window->mapToGlobal(QPoint(60 + 10 * step++, 60)));
    int last = -1;
    const bool shown = WaitFor([&](const TServerCursorImage& image) {
      last = Differences(image, Screen->Cursors(c.Cursor));
      return last == 0 && image.HotX == c.Hot.X && image.HotY == c.Hot.Y;
    });
    EXPECT_TRUE(shown) << "the server's cursor differs in " << last << " pixels";
  }
}

// The showcase's cursor page in its real window: each click on Panel2 shows the next
// custom cursor on the server, and the splitters show the system's resize cursors, the
// same the server shows for the standard west-east and north-south cursors.
TEST_F(CursorOnTheServer, ShowcaseCursorPageCyclesItsCursors) {
  Screen->SetCursor(crDefault);
  TA_Form form(nullptr);
  form.AfterConstruction();
  form.Show();
  QWidget* window = MappedWindow(form);
  ASSERT_NE(window, nullptr);
  TToolButton* pageButton = form.ToolButton(12);
  Input::Click(pageButton, pageButton->Width() / 2, pageButton->Height() / 2);
  Input::ProcessPendingEvents();
  ASSERT_TRUE(form.P_Cursor->Visible());

  TPanel* panel = form.Panel2;
  PointAt(window, form, panel, 100, 50);
  for (const int expected : {5, 1, 2, 3, 4, 5, 1}) {
    SCOPED_TRACE(expected);
    int last = -1;
    const bool shown = WaitFor([&](const TServerCursorImage& image) {
      last = Differences(image, Screen->Cursors(expected));
      return last == 0;
    });
    EXPECT_TRUE(shown) << "the server's cursor differs in " << last << " pixels";
    Input::Click(panel, 100, 50);
  }

  // Each splitter's cursor is whatever the server shows once the pointer is over it,
  // a change from the cursor before; a panel with the standard cursor must show the same.
  struct TSplit {
    const char* Splitter;
    TCursor Standard;
  };
  std::vector<std::uint32_t> before;
  ASSERT_TRUE(WaitFor([&](const TServerCursorImage& image) {
    before = image.Pixels;
    return Differences(image, Screen->Cursors(panel->Cursor())) == 0;
  }));
  for (const TSplit& split : {TSplit{"Splitter1", crSizeWE}, TSplit{"Splitter2", crSizeNS}}) {
    SCOPED_TRACE(split.Splitter);
    auto* splitter = dynamic_cast<TControl*>(form.FindComponent(split.Splitter));
    ASSERT_NE(splitter, nullptr);
    PointAt(window, form, splitter, splitter->Width() / 2, splitter->Height() / 2);
    TServerCursorImage over;
    ASSERT_TRUE(WaitFor([&](const TServerCursorImage& image) {
      over = image;
      return image.Pixels != before;
    })) << "the cursor over the splitter";
    EXPECT_NE(Differences(over, Screen->Cursors(1)), 0) << "not a custom cursor";
    panel->SetCursor(split.Standard);
    PointAt(window, form, panel, 120, 40);
    EXPECT_TRUE(WaitFor([&](const TServerCursorImage& image) { return image.Pixels == over.Pixels; }))
        << "the panel with the standard cursor shows what the splitter showed";
    before = over.Pixels;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("DISPLAY") == nullptr) {
    std::cout << "skipped: no DISPLAY (run through with_xvfb.sh)\n";
    return 77;
  }
  InitializeHeadlessHost();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
