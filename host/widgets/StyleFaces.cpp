#include "host/widgets/StyleFaces.h"

#include <QStyleOptionProgressBar>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>

#include "host/widgets/WidgetStylePrivate.h"

void DrawTabFace(TCanvas* Canvas, const TRect& Rect, TTabFaceState State) {
  PaintWithStyle(Canvas, [&](QPainter& painter, QStyle& style) {
    QStyleOptionTab option;
    option.rect = ToQRect(Rect);
    option.shape = QTabBar::RoundedNorth;
    option.state = QStyle::State_None;
    if (!(State & tfDisabled)) option.state |= QStyle::State_Enabled;
    if (State & tfSelected) option.state |= QStyle::State_Selected;
    if (State & tfHot) option.state |= QStyle::State_MouseOver;
    if (State & tfFocused) option.state |= QStyle::State_HasFocus;
    option.position = QStyleOptionTab::Middle;
    style.drawControl(QStyle::CE_TabBarTabShape, &option, &painter);
  });
}

void DrawTabPaneFace(TCanvas* Canvas, const TRect& Rect) {
  PaintWithStyle(Canvas, [&](QPainter& painter, QStyle& style) {
    QStyleOptionTabWidgetFrame option;
    option.rect = ToQRect(Rect);
    option.state = QStyle::State_Enabled;
    option.shape = QTabBar::RoundedNorth;
    option.lineWidth = style.pixelMetric(QStyle::PM_DefaultFrameWidth);
    style.drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter);
  });
}

void DrawProgressFace(TCanvas* Canvas, const TRect& Rect, int Min, int Max, int Position, bool Vertical,
                      bool Enabled) {
  PaintWithStyle(Canvas, [&](QPainter& painter, QStyle& style) {
    QStyleOptionProgressBar option;
    option.rect = ToQRect(Rect);
    option.state = QStyle::State_None;
    if (Enabled) option.state |= QStyle::State_Enabled;
    if (!Vertical) option.state |= QStyle::State_Horizontal;
    option.minimum = Min;
    option.maximum = Max;
    option.progress = Position;
    option.textVisible = false;
    if (Vertical) {
      // The style draws horizontal bars; a vertical one is drawn turned a quarter.
      painter.translate(Rect.Left, Rect.Bottom);
      painter.rotate(-90);
      option.rect = QRect(0, 0, Rect.Height(), Rect.Width());
      option.state |= QStyle::State_Horizontal;
    }
    style.drawControl(QStyle::CE_ProgressBarGroove, &option, &painter);
    style.drawControl(QStyle::CE_ProgressBarContents, &option, &painter);
  });
}
