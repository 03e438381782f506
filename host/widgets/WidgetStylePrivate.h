// Private to host/widgets: Qt's style draws the faces of the standard widgets (tool
// buttons, grips) onto a control's canvas, so that they take Qt's look while painting
// through the host's backing bitmaps like every other control.
#pragma once

#include <QPainter>
#include <QStyle>
#include <functional>

#include "host/graphics/Canvas.h"

// Runs `paint` with a painter on the canvas's pixels, in canvas coordinates and inside
// the canvas's clip. Nothing is drawn when the canvas has no surface.
void PaintWithStyle(TCanvas* canvas, const std::function<void(QPainter& painter, QStyle& style)>& paint);

// The Qt rectangle of a host rectangle.
QRect ToQRect(const TRect& r);

// --- edges of toolbars and cool bars ---

enum TEdgeStyle : Byte;
using TEdgeBorders = unsigned;

// Pixels an edge takes on each side that has one: one for each style that is not none.
int EdgeSize(TEdgeStyle inner, TEdgeStyle outer);
// `r` without the edges of the sides in `borders`.
TRect InsideEdges(TRect r, TEdgeBorders borders, TEdgeStyle inner, TEdgeStyle outer);
// Draws the edges with DrawEdge: the outer edge, then the inner one inside it.
void DrawEdges(TCanvas* canvas, TRect r, TEdgeBorders borders, TEdgeStyle inner, TEdgeStyle outer);
