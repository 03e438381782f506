// Style faces drawn by QStyle on the target's pixels.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleOption>
#include <QStyleOptionProgressBar>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>

#include "host/platform/Application.h"
#include "host/platform/Style.h"
#include "host/platform/qt/QtPlatform.h"

namespace platform {

namespace {

// Draws themed control parts straight into a caller's pixel buffer with the application's current
// QStyle. DrawStyleFace wraps the buffer in a QImage, sets clip and origin, then fills the style
// option that the requested face needs and lets the style paint it. StateOf translates the
// platform's face flags one by one into Qt's state flags for these options, and a flag that is not
// set adds nothing.
QStyle::State StateOf(unsigned state) {
  QStyle::State s = QStyle::State_None;
  if (state & kFaceEnabled) s |= QStyle::State_Enabled;
  if (state & kFaceSunken) s |= QStyle::State_Sunken;
  if (state & kFaceOn) s |= QStyle::State_On;
  if (state & kFaceHot) s |= QStyle::State_MouseOver;
  if (state & kFaceAutoRaise) s |= QStyle::State_AutoRaise;
  if (state & kFaceRaised) s |= QStyle::State_Raised;
  if (state & kFaceHorizontal) s |= QStyle::State_Horizontal;
  if (state & kFaceSelected) s |= QStyle::State_Selected;
  if (state & kFaceFocused) s |= QStyle::State_HasFocus;
  return s;
}

}  // namespace

void DrawStyleFace(const TPixels& target, const TRect& clip, TPoint origin, TStyleFace face, const TRect& r,
                   unsigned state, const TFaceRange& range) {
  if (target.Bits == nullptr) return;
  // QStyle belongs to the application object, so that has to exist before the style is fetched.
  EnsureApplication();
  // The image uses the target's memory without copying, so painting changes the caller's pixels
  // directly. Stride counts pixels while Qt wants bytes: 100 becomes 400.
  QImage image(reinterpret_cast<uchar*>(target.Bits), target.Width, target.Height, qsizetype(target.Stride) * 4,
               QImage::Format_RGB32);
  QPainter painter(&image);
  // Set before the translation, so the clip is in target coordinates while the face rectangle is
  // relative to the origin. In the opposite order the clip would shift along with the origin.
  painter.setClipRect(ToQRect(clip));
  painter.translate(origin.X, origin.Y);
  QStyle& style = *QApplication::style();
  switch (face) {
    case TStyleFace::ToolButtonPanel: {
      QStyleOptionToolButton option;
      option.rect = ToQRect(r);
      option.state = StateOf(state);
      style.drawPrimitive(QStyle::PE_PanelButtonTool, &option, &painter);
      break;
    }
    case TStyleFace::ToolBarHandle: {
      QStyleOption option;
      option.rect = ToQRect(r);
      option.state = StateOf(state);
      style.drawPrimitive(QStyle::PE_IndicatorToolBarHandle, &option, &painter);
      break;
    }
    case TStyleFace::SizeGrip: {
      QStyleOptionSizeGrip option;
      option.rect = ToQRect(r);
      option.state = StateOf(state);
      option.corner = Qt::BottomRightCorner;
      style.drawControl(QStyle::CE_SizeGrip, &option, &painter);
      break;
    }
    case TStyleFace::TabShape: {
      QStyleOptionTab option;
      option.rect = ToQRect(r);
      option.shape = QTabBar::RoundedNorth;
      option.state = StateOf(state);
      // The tab is drawn as one with neighbours on both sides, whatever its real place in the row.
      option.position = QStyleOptionTab::Middle;
      style.drawControl(QStyle::CE_TabBarTabShape, &option, &painter);
      break;
    }
    case TStyleFace::TabPane: {
      QStyleOptionTabWidgetFrame option;
      option.rect = ToQRect(r);
      option.state = StateOf(state);
      option.shape = QTabBar::RoundedNorth;
      // The frame width comes from the style, so the pane's border matches the theme.
      option.lineWidth = style.pixelMetric(QStyle::PM_DefaultFrameWidth);
      style.drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter);
      break;
    }
    case TStyleFace::ProgressBar: {
      QStyleOptionProgressBar option;
      option.rect = ToQRect(r);
      option.state = StateOf(state);
      // Added here from the range, so the caller need not pass kFaceHorizontal.
      if (!range.Vertical) option.state |= QStyle::State_Horizontal;
      option.minimum = range.Min;
      option.maximum = range.Max;
      option.progress = range.Position;
      option.textVisible = false;
      if (range.Vertical) {
        // The style draws horizontal bars; a vertical one is drawn turned a quarter.
        painter.translate(r.Left, r.Bottom);
        // After the move to the bottom left corner and the turn, local x runs upwards and local y
        // to the right, so the bar fills from the bottom. A face from 10,20 to 30,120 becomes a
        // local rectangle 100 wide and 20 high, whose far end lands at y 20.
        painter.rotate(-90);
        option.rect = QRect(0, 0, r.Height(), r.Width());
        option.state |= QStyle::State_Horizontal;
      }
      // The groove goes first because the contents are painted over it.
      style.drawControl(QStyle::CE_ProgressBarGroove, &option, &painter);
      style.drawControl(QStyle::CE_ProgressBarContents, &option, &painter);
      break;
    }
    case TStyleFace::RadioIndicator: {
      QStyleOptionButton option;
      option.rect = ToQRect(r);
      option.state = StateOf(state);
      // Qt has separate flags for on and off, and StateOf sets only the first, so an unchecked
      // button needs State_Off added.
      if (!(state & kFaceOn)) option.state |= QStyle::State_Off;
      style.drawPrimitive(QStyle::PE_IndicatorRadioButton, &option, &painter);
      break;
    }
  }
}

}  // namespace platform
