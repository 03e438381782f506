// TKVStatusBar: a status bar that holds ordinary child controls (labels, progress bars)
// instead of text panels. It lines its children up vertically inside its border, frames
// each one like a status panel, closes the row with an empty end panel, draws a line
// along its top edge, tiles a background picture and shows a size grip on a resizable
// form. Children keep the horizontal place and width the designer gave them.
#pragma once

#include <memory>

#include "host/controls/Controls.h"
#include "host/graphics/Picture.h"

// The look of the panel frames (StylePanel) and of the top line (StyleTop). Scoped: the
// host's bevel and border styles already use these names.
enum class TStyle : Byte { bsSingle, bsLowered, bsRaised, bsFrame, bsInFrame, bsNone };

class TKVStatusBar : public TCustomControl {
 public:
  explicit TKVStatusBar(TComponent* AOwner);
  ~TKVStatusBar() override;

  // The margin above and below the children: the bar's own, not the window border,
  // which stays 0 so that the client area is the whole bar.
  int BorderWidth() const { return FBarBorderWidth; }
  void SetBorderWidth(int value);
  bool DrawEnd() const { return FDrawEnd; }
  void SetDrawEnd(bool value);
  TPicture* Picture() const { return FPicture.get(); }
  void SetPicture(TPicture* value);
  TStyle StylePanel() const { return FStylePanel; }
  void SetStylePanel(TStyle value);
  TStyle StyleTop() const { return FStyleTop; }
  void SetStyleTop(TStyle value);

  // Whether the bar draws its size grip now: on a sizeable form that is not maximised.
  bool SizeGripShown() const;

 protected:
  void AlignControls(TControl* AControl, TRect& Rect) override;
  void Paint() override;
  void Resize() override;

 private:
  void DrawPicture();
  void DrawTopLine();
  void DrawPanels();
  void DrawPanelFrame(int L, int T, int R, int B, TStyle Style);
  // A frame in `style` at (L, T, R, B): one frame, or a raised frame inside a sunken
  // one (bsFrame) or the reverse (bsInFrame), the outer one a pixel further out.
  void DrawStyledFrame(int L, int T, int R, int B, TStyle style);
  void DrawSizeGrip();

  int FBarBorderWidth = 2;
  std::unique_ptr<TPicture> FPicture;
  TStyle FStylePanel = TStyle::bsLowered;
  TStyle FStyleTop = TStyle::bsNone;
  bool FDrawEnd = true;
};
