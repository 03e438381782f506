// The 20 images of the showcase's toolbar, TB01 .. TB20 (image indexes 0 .. 19), one
// function each: 24 x 24 pixels, 24 bits, transparent where they hold kIconKey.
#include <cmath>
#include <cstdio>

#include "tools/artwork/Artwork.h"
#include "tools/artwork/Drawing.h"

namespace {

using TIcon = std::unique_ptr<TBitmap>;

constexpr TColor kSky = RGB(166, 202, 240);
constexpr TColor kOrange = RGB(255, 128, 0);
constexpr TColor kTitleBlue = RGB(51, 153, 255);

void BoldFont(TCanvas* canvas, int height) {
  TFont* font = canvas->Font();
  font->SetName("Arial");
  font->SetHeight(-height);
  font->SetStyle(fsBold);
  font->SetQuality(0);  // crisp, not antialiased
}

// A line of "text" in a list or field: a row of pixels of the given length.
void TextStroke(TCanvas* canvas, int x, int y, int length, TColor color) {
  HLine(canvas, x, x + length, y, color);
}

void ArrowUp(TCanvas* canvas, int cx, int y, TColor color) {
  canvas->SetPixels(cx, y, color);
  HLine(canvas, cx - 1, cx + 2, y + 1, color);
}

void ArrowDown(TCanvas* canvas, int cx, int y, TColor color) {
  HLine(canvas, cx - 1, cx + 2, y, color);
  canvas->SetPixels(cx, y + 1, color);
}

// A vertical scroll bar over [top, bottom) at x .. x + 6, thumb at the given offset.
void ScrollBar(TCanvas* canvas, int x, int top, int bottom, int thumbTop, int thumbHeight) {
  for (int y = top; y < bottom; ++y)
    for (int column = x; column < x + 6; ++column)
      canvas->SetPixels(column, y, (column + y) % 2 == 0 ? clWhite : clSilver);
  RaisedBox(canvas, {x, top, x + 6, top + 6});
  ArrowUp(canvas, x + 2, top + 2, clBlack);
  RaisedBox(canvas, {x, bottom - 6, x + 6, bottom});
  ArrowDown(canvas, x + 2, bottom - 4, clBlack);
  if (thumbHeight > 0) RaisedBox(canvas, {x, thumbTop, x + 6, thumbTop + thumbHeight});
}

// A small landscape in `r`: sky, sun, two hills.
void Landscape(TCanvas* canvas, const TRect& r) {
  Fill(canvas, r, kSky);
  const int w = r.Width(), h = r.Height();
  // The sun, a disc of radius 2.5 in the upper right.
  const double sunX = r.Left + w * 0.72, sunY = r.Top + h * 0.28;
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x) {
      const double dx = x + 0.5 - sunX, dy = y + 0.5 - sunY;
      if (dx * dx + dy * dy <= 2.6 * 2.6) canvas->SetPixels(x, y, clYellow);
    }
  for (int x = r.Left; x < r.Right; ++x) {
    const double t = double(x - r.Left) / w;
    const int back = r.Top + int(std::lround(h * (0.55 - 0.18 * std::sin(3.1 * t + 0.3))));
    const int front = r.Top + int(std::lround(h * (0.78 - 0.16 * std::sin(4.2 * t + 2.4))));
    for (int y = std::max(back, r.Top); y < r.Bottom; ++y) canvas->SetPixels(x, y, clGreen);
    for (int y = std::max(front, r.Top); y < r.Bottom; ++y) canvas->SetPixels(x, y, clLime);
  }
}

// The items of a list box with a colour square in front of each, the second selected.
void ColourItems(TCanvas* canvas, int right) {
  const TColor colours[] = {clRed, clYellow, clGreen, clBlue};
  for (int i = 0; i < 4; ++i) {
    const int y = 4 + 4 * i;
    const bool selected = i == 1;
    if (selected) Fill(canvas, {3, y, right, y + 4}, clNavy);
    Fill(canvas, {4, y, 8, y + 3}, colours[i]);
    TextStroke(canvas, 10, y + 1, right - 11 - (i % 2) * 2, selected ? clWhite : clBlack);
  }
}

// 1: stacked button bars.
TIcon ButtonBars() {
  TIcon icon = NewIcon();
  TCanvas* c = icon->Canvas();
  for (int i = 0; i < 3; ++i) {
    const int y = 1 + 7 * i;
    const bool down = i == 1;
    if (down) {
      LoweredBox(c, {1, y, 23, y + 7});
      TextStroke(c, 8, y + 4, 9, clBlack);
    } else {
      RaisedBox(c, {1, y, 23, y + 7});
      TextStroke(c, 7, y + 3, 9, clBlack);
    }
  }
  return icon;
}

// 2: list with colour squares.
TIcon ColourList() {
  TIcon icon = NewIcon();
  TCanvas* c = icon->Canvas();
  SunkenField(c, {1, 1, 23, 22});
  ColourItems(c, 21);
  return icon;
}

// 3: list with colour squares and scroll bar.
TIcon ColourListScrolled() {
  TIcon icon = NewIcon();
  TCanvas* c = icon->Canvas();
  SunkenField(c, {1, 1, 23, 22});
  ColourItems(c, 15);
  ScrollBar(c, 15, 3, 20, 9, 5);
  return icon;
}

// 4: drop-down list.
TIcon DropDownList() {
  TIcon icon = NewIcon();
  TCanvas* c = icon->Canvas();
  SunkenField(c, {1, 1, 23, 11});
  TextStroke(c, 4, 6, 9, clBlack);
  RaisedBox(c, {15, 3, 21, 9});
  ArrowDown(c, 17, 5, clBlack);
  // The opened list below the field.
  Fill(c, {1, 11, 23, 23}, clWhite);
  Frame(c, {1, 11, 23, 23}, clBlack);
  TextStroke(c, 4, 13, 10, clBlack);
  Fill(c, {2, 15, 22, 18}, clNavy);
  TextStroke(c, 4, 16, 13, clWhite);
  TextStroke(c, 4, 19, 8, clBlack);
  return icon;
}

// 5: list with scroll bar.
TIcon ScrolledList() {
  TIcon icon = NewIcon();
  TCanvas* c = icon->Canvas();
  SunkenField(c, {1, 1, 23, 22});
  const int lengths[] = {9, 6, 10, 7, 8};
  for (int i = 0; i < 5; ++i) {
    const int y = 4 + 3 * i;
    const bool selected = i == 2;
    if (selected) Fill(c, {3, y, 15, y + 3}, clNavy);
    TextStroke(c, 4, y + 1, lengths[i], selected ? clWhite : clBlack);
  }
  ScrollBar(c, 15, 3, 20, 12, 5);
  return icon;
}

// An edit field with text in the tiny font, left or right aligned, and the caret.
TIcon EditField(const std::string& text, bool right) {
  TIcon icon = NewIcon();
  TCanvas* c = icon->Canvas();
  SunkenField(c, {1, 5, 23, 19});
  constexpr int kBaseline = 14;
  const int width = TinyTextWidth(text);
  const int x = right ? 19 - width : 5;
  TinyText(c, x, kBaseline, text, clBlack);
  VLine(c, right ? 20 : x + width + 1, 7, 17, clBlack);
  return icon;
}

// 6, 7, 8: edit fields showing "ab", "0,0" and "0".
TIcon TextEdit() { return EditField("ab", false); }
TIcon FloatEdit() { return EditField("0,0", true); }
TIcon IntEdit() { return EditField("0", true); }

// 9: raised letter A.
TIcon RaisedLetter() {
  TIcon icon = NewIcon();
  TCanvas* c = icon->Canvas();
  BoldFont(c, 25);
  const TRect box{0, 0, 24, 24};
  CentredText(c, box, "A", clWhite, -1, -1);
  CentredText(c, box, "A", clGray, 1, 1);
  CentredText(c, box, "A", clBlue);
  return icon;
}

// 10: button with question mark.
TIcon QuestionButton() {
  TIcon icon = NewIcon();
  TCanvas* c = icon->Canvas();
  RaisedBox(c, {1, 1, 23, 23});
  BoldFont(c, 19);
  CentredText(c, {2, 2, 21, 21}, "?", clNavy);
  return icon;
}

// 11: button outline.
TIcon ButtonOutline() {
  TIcon icon = NewIcon();
  TCanvas* c = icon->Canvas();
  Bevel(c, {1, 1, 23, 23}, clWhite, clBlack);
  Bevel(c, {2, 2, 22, 22}, clSilver, clGray);
  return icon;
}

// 12: mouse arrow.
TIcon MouseArrow() {
  TIcon icon = NewIcon();
  DrawPattern(icon->Canvas(), 7, 2,
              {"#",
               "##",
               "#.#",
               "#..#",
               "#...#",
               "#....#",
               "#.....#",
               "#......#",
               "#.......#",
               "#........#",
               "#.....#####",
               "#..#..#",
               "#.# #..#",
               "##  #..#",
               "#    #..#",
               "     #..#",
               "      #..#",
               "      #..#",
               "       ##"},
              {{'#', clBlack}, {'.', clWhite}});
  return icon;
}

// 13: status bar, at the foot of a window.
TIcon StatusBar() {
  TIcon icon = NewIcon();
  TCanvas* c = icon->Canvas();
  RaisedBox(c, {1, 2, 23, 22});
  SunkenField(c, {3, 4, 21, 14});
  // Two panels of the bar and the size grip.
  Bevel(c, {3, 15, 12, 20}, clGray, clWhite);
  Bevel(c, {13, 15, 19, 20}, clGray, clWhite);
  TextStroke(c, 5, 17, 5, clBlack);
  TextStroke(c, 15, 17, 2, clBlack);
  for (int i = 0; i < 2; ++i) {
    const int d = 2 * i;
    c->SetPixels(20 - d, 20, clGray);
    c->SetPixels(20, 20 - d, clGray);
    if (i == 1) c->SetPixels(19, 19, clGray);
  }
  return icon;
}

// 14: slider.
TIcon Slider() {
  TIcon icon = NewIcon();
  TCanvas* c = icon->Canvas();
  Bevel(c, {2, 8, 22, 12}, clGray, clWhite);
  Bevel(c, {3, 9, 21, 11}, clBlack, clSilver);
  for (int x = 3; x < 22; x += 4) VLine(c, x, 19, 22, clBlack);
  DrawPattern(c, 10, 4,
              {"WWWWWWK",
               "WSSSSGK",
               "WSSSSGK",
               "WSSSSGK",
               "WSSSSGK",
               "WSSSSGK",
               "WSSSSGK",
               "WSSSSGK",
               " WSSGK ",
               "  WGK  ",
               "   K   "},
              {{'W', clWhite}, {'S', clSilver}, {'G', clGray}, {'K', clBlack}});
  return icon;
}

// 15: framed letter A, a panel with raised outer and lowered inner bevel.
TIcon FramedLetter() {
  TIcon icon = NewIcon();
  TCanvas* c = icon->Canvas();
  Fill(c, {1, 1, 23, 23}, kTitleBlue);
  Bevel(c, {1, 1, 23, 23}, clWhite, clGray);
  Bevel(c, {2, 2, 22, 22}, clGray, clWhite);
  BoldFont(c, 21);
  CentredText(c, {3, 3, 21, 21}, "A", clGray, 1, 1);
  CentredText(c, {3, 3, 21, 21}, "A", clBlack);
  return icon;
}

// 16: framed picture.
TIcon FramedPicture() {
  TIcon icon = NewIcon();
  TCanvas* c = icon->Canvas();
  SunkenField(c, {1, 2, 23, 22});
  Landscape(c, {3, 4, 21, 20});
  return icon;
}

// 17: framed picture with a bar across its top.
TIcon FramedPictureWithBar() {
  TIcon icon = NewIcon();
  TCanvas* c = icon->Canvas();
  SunkenField(c, {1, 2, 23, 22});
  Fill(c, {3, 4, 21, 8}, clNavy);
  TextStroke(c, 5, 5, 7, clWhite);
  TextStroke(c, 5, 6, 7, clWhite);
  Landscape(c, {3, 8, 21, 20});
  return icon;
}

// 18: colour grid, 4 x 4 cells.
TIcon ColourGrid() {
  TIcon icon = NewIcon();
  TCanvas* c = icon->Canvas();
  // The sixteen standard colours, with orange in place of the transparent key colour.
  const TColor colours[16] = {clBlack, clMaroon, clGreen, clOlive, clNavy, clPurple, clTeal, clGray,
                              clSilver, clRed, clLime, clYellow, clBlue, kOrange, clAqua, clWhite};
  Fill(c, {1, 1, 22, 22}, clBlack);
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) {
      const int x = 2 + 5 * column, y = 2 + 5 * row;
      Fill(c, {x, y, x + 4, y + 4}, colours[row * 4 + column]);
    }
  return icon;
}

// A progress bar in a sunken field from y to y + 11, filled with blocks up to `fillEnd`.
void ProgressBar(TCanvas* canvas, int y, int fillEnd) {
  SunkenField(canvas, {1, y, 23, y + 11});
  for (int x = 4; x + 3 <= fillEnd; x += 4) Fill(canvas, {x, y + 3, x + 3, y + 8}, clNavy);
}

// 19: progress bar.
TIcon ProgressBarIcon() {
  TIcon icon = NewIcon();
  ProgressBar(icon->Canvas(), 6, 15);
  return icon;
}

// 20: progress bar with a pointer beneath, at the end of the filled part.
TIcon ProgressBarWithPointer() {
  TIcon icon = NewIcon();
  TCanvas* c = icon->Canvas();
  ProgressBar(c, 3, 15);
  DrawPattern(c, 11, 15,
              {"   K   ",
               "  KRK  ",
               " KRRRK ",
               "KRRRRRK",
               "KKKKKKK"},
              {{'K', clBlack}, {'R', clRed}});
  return icon;
}

}  // namespace

void AddToolbarArtwork(std::vector<TArtwork>& list) {
  using TDraw = TIcon (*)();
  const TDraw icons[20] = {ButtonBars,  ColourList,     ColourListScrolled, DropDownList,
                           ScrolledList, TextEdit,      FloatEdit,          IntEdit,
                           RaisedLetter, QuestionButton, ButtonOutline,     MouseArrow,
                           StatusBar,   Slider,         FramedLetter,       FramedPicture,
                           FramedPictureWithBar, ColourGrid, ProgressBarIcon, ProgressBarWithPointer};
  for (int i = 0; i < 20; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "TB%02d.bmp", i + 1);
    list.push_back({name, icons[i]});
  }
}
