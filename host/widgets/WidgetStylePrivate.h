// Private to host/widgets: the platform's style draws the faces of the standard widgets
// (tool buttons, grips) onto a control's canvas, so that they take the platform's look
// while painting through the host's backing bitmaps like every other control.
#pragma once

#include "host/graphics/Canvas.h"
#include "host/platform/Style.h"

// Draws `face` in `r` (canvas coordinates) inside the canvas's clip; nothing when the
// canvas has no surface. `state` holds platform::TFaceState flags.
void PaintStyleFace(TCanvas* canvas, platform::TStyleFace face, const TRect& r, unsigned state,
                    const platform::TFaceRange& range = {});

// --- edges of toolbars and cool bars ---

enum TEdgeStyle : Byte;
using TEdgeBorders = unsigned;

// Pixels an edge takes on each side that has one: one for each style that is not none.
int EdgeSize(TEdgeStyle inner, TEdgeStyle outer);
// `r` without the edges of the sides in `borders`.
TRect InsideEdges(TRect r, TEdgeBorders borders, TEdgeStyle inner, TEdgeStyle outer);
// Draws the edges with DrawEdge: the outer edge, then the inner one inside it.
void DrawEdges(TCanvas* canvas, TRect r, TEdgeBorders borders, TEdgeStyle inner, TEdgeStyle outer);
