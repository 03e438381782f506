// The pictures of the track bar page: for each of the nine skinned track bars its line
// (KVTBn_LINE; bars 4 and 7 also KVTBn_LINESTART and KVTBn_LINEEND) and its thumb
// (KVTBn_THUMB), at the sizes of the page, 16 bits, each two frames side by side: the
// line's normal | disabled look, the thumb's normal | held look. The bottom-left pixel
// of every picture is the see-through key (magenta), which surrounds the groove and the
// knob; the lines of the opaque bars 1, 5 and 6, drawn whole, are surrounded by the
// face colour instead. Bars 1 to 5 stand upright: their grooves run from top to bottom. Above them the
// legend pictures KVTBn_LEGEND show the bar's pieces, each picture with both frames.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tools/artwork/Artwork.h"
#include "tools/artwork/Drawing.h"

namespace {

constexpr TColor kKey = clFuchsia;
// Around the line of an opaque bar, which draws its line pictures whole: the nearest
// colour to the button face that 16 bits hold exactly.
constexpr TColor kFaceKey = RGB(239, 239, 239);

struct TMetal {
  TColor Light;  // the lit side
  TColor Dark;   // the shaded side
  TColor Edge;   // the outline
};

TColor Mix(TColor a, TColor b, double t) {
  auto channel = [&](int shift) {
    const double v = ((a >> shift) & 0xFF) * (1 - t) + ((b >> shift) & 0xFF) * t;
    return int(std::lround(std::clamp(v, 0.0, 255.0)));
  };
  return RGB(channel(0), channel(8), channel(16));
}

// The disabled look: grey of the same brightness, paled.
TColor Disabled(TColor c) {
  const int grey = (GetRValue(c) * 3 + GetGValue(c) * 6 + GetBValue(c)) / 10;
  return Mix(RGB(grey, grey, grey), RGB(200, 200, 200), 0.45);
}

// The held look: lit brighter and warmer, as if the knob glowed under the finger.
TColor Held(TColor c) { return Mix(c, RGB(255, 236, 190), 0.45); }

TMetal Look(const TMetal& m, TColor (*f)(TColor)) { return {f(m.Light), f(m.Dark), f(m.Edge)}; }

enum class TCap { None, Start, End };

// Coordinates of a frame as seen along and across its track.
struct TFrameAxes {
  bool Upright;  // the track runs along y
  int X0, Width, Height;
  int Along(int x, int y) const { return Upright ? y : x - X0; }
  int Across(int x, int y) const { return Upright ? x - X0 : y; }
  int Length() const { return Upright ? Height : Width; }
  int Thickness() const { return Upright ? Width : Height; }
};

// One frame of a line piece at x0: a groove `band` pixels thick in the middle across
// the track, shaded from dark (the far side of the light) to light, with a bright
// lip; a cap rounds the groove off at its start or end.
void DrawGroove(TBitmap* bitmap, int x0, int w, int h, bool upright, int band, const TMetal& metal, TCap cap) {
  const TFrameAxes axes{upright, x0, w, h};
  const int thickness = axes.Thickness();
  band = std::clamp(band, 1, thickness - 2);  // a key row or column on both sides
  const int first = (thickness - band) / 2;
  const double radius = band / 2.0;
  TCanvas* canvas = bitmap->Canvas();
  for (int y = 0; y < h; ++y) {
    for (int x = x0; x < x0 + w; ++x) {
      const int along = axes.Along(x, y), across = axes.Across(x, y);
      const int inBand = across - first;
      if (inBand < 0 || inBand >= band) continue;
      // Distance from the rounded end, where there is one.
      double fromEnd = 1e9;
      if (cap == TCap::Start) fromEnd = along + 0.5;
      if (cap == TCap::End) fromEnd = axes.Length() - along - 0.5;
      if (fromEnd < radius) {
        const double dy = inBand + 0.5 - radius, dx = radius - fromEnd;
        if (dx * dx + dy * dy > radius * radius) continue;
      }
      const double t = band == 1 ? 0.5 : double(inBand) / (band - 1);
      TColor c = Mix(metal.Dark, metal.Light, t);
      if (inBand == 0) c = metal.Edge;
      if (inBand == band - 1 && band > 2) c = Mix(metal.Light, clWhite, 0.5);
      if (cap != TCap::None && fromEnd < radius + 1.5) c = Mix(c, metal.Edge, 0.5);
      canvas->SetPixels(x, y, c);
    }
  }
}

// A line piece: two frames of (w / 2) x h, normal | disabled, around the groove `key`.
std::unique_ptr<TBitmap> Line(int w, int h, bool upright, int band, const TMetal& metal, TCap cap, TColor key) {
  auto bitmap = std::make_unique<TBitmap>(w, h, pf16bit);
  Fill(bitmap->Canvas(), Rect(0, 0, w, h), key);
  DrawGroove(bitmap.get(), 0, w / 2, h, upright, band, metal, cap);
  DrawGroove(bitmap.get(), w / 2, w / 2, h, upright, band, Look(metal, Disabled), cap);
  return bitmap;
}

// One knob of `w` x `h` at x0: a rounded block lit from the top left, outlined, with
// a grip line across the track at its middle.
void DrawKnob(TBitmap* bitmap, int x0, int w, int h, bool upright, const TMetal& metal) {
  TCanvas* canvas = bitmap->Canvas();
  const double r = std::max(2.0, std::min(w, h) / 3.0);  // the corner pixels stay outside
  auto inside = [&](double px, double py) {
    const double cx = std::clamp(px, r, w - r), cy = std::clamp(py, r, h - r);
    return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r;
  };
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (!inside(x + 0.5, y + 0.5)) continue;
      const bool edge = !inside(x - 0.5, y + 0.5) || !inside(x + 1.5, y + 0.5) || !inside(x + 0.5, y - 0.5) ||
                        !inside(x + 0.5, y + 1.5);
      const double t = (double(x) / std::max(1, w - 1) + double(y) / std::max(1, h - 1)) / 2;
      TColor c = edge ? metal.Edge : Mix(metal.Light, metal.Dark, t);
      const bool grip = upright ? (y == h / 2 && x > 1 && x < w - 2) : (x == w / 2 && y > 1 && y < h - 2);
      if (grip && !edge) c = Mix(metal.Dark, metal.Edge, 0.5);
      canvas->SetPixels(x0 + x, y, c);
    }
  }
}

// A thumb: two frames of (w / 2) x h, normal | held.
std::unique_ptr<TBitmap> Thumb(int w, int h, bool upright, const TMetal& metal) {
  auto bitmap = std::make_unique<TBitmap>(w, h, pf16bit);
  Fill(bitmap->Canvas(), Rect(0, 0, w, h), kKey);
  DrawKnob(bitmap.get(), 0, w / 2, h, upright, metal);
  DrawKnob(bitmap.get(), w / 2, w / 2, h, upright, Look(metal, Held));
  return bitmap;
}

// The pieces of a bar stacked from the top with a 2-pixel gap, centred, on the key.
using TDraw = std::function<std::unique_ptr<TBitmap>()>;

std::unique_ptr<TBitmap> Legend(const std::vector<TDraw>& pieces) {
  std::vector<std::unique_ptr<TBitmap>> drawn;
  int width = 0, height = 0;
  for (const auto& piece : pieces) {
    drawn.push_back(piece());
    width = std::max(width, drawn.back()->Width());
    height += drawn.back()->Height() + 2;
  }
  height += 1;  // a key row at the bottom: the bottom-left pixel
  auto bitmap = std::make_unique<TBitmap>(width, height, pf16bit);
  Fill(bitmap->Canvas(), Rect(0, 0, width, height), kKey);
  int y = 1;
  for (const auto& piece : drawn) {
    bitmap->Canvas()->Draw((width - piece->Width()) / 2, y, piece.get());
    y += piece->Height() + 2;
  }
  return bitmap;
}

const TMetal kSteel{RGB(225, 232, 240), RGB(96, 108, 124), RGB(40, 48, 60)};
const TMetal kGold{RGB(255, 236, 150), RGB(176, 128, 24), RGB(90, 60, 10)};
const TMetal kJade{RGB(170, 240, 190), RGB(30, 130, 80), RGB(10, 60, 35)};
const TMetal kCopper{RGB(250, 200, 160), RGB(160, 80, 40), RGB(80, 36, 16)};
const TMetal kPlum{RGB(230, 190, 240), RGB(110, 50, 130), RGB(50, 20, 60)};
const TMetal kNavy{RGB(170, 200, 255), RGB(30, 60, 150), RGB(10, 20, 70)};
const TMetal kRuby{RGB(255, 170, 170), RGB(170, 20, 30), RGB(80, 10, 10)};
const TMetal kWalnut{RGB(220, 180, 130), RGB(110, 70, 40), RGB(60, 36, 20)};

void Add(std::vector<TArtwork>& list, const std::string& name, TDraw draw) {
  list.push_back({name + ".bmp", std::move(draw)});
}

}  // namespace

void AddTrackBarArtwork(std::vector<TArtwork>& list) {
  struct TBar {
    int Number;
    bool Upright;  // bars 1 to 5; their legends stand above them
    int LineWidth, LineHeight, Band;
    int ThumbWidth, ThumbHeight;
    TMetal Metal, Knob;
    bool Caps;    // line start and line end pictures of their own
    bool Opaque;  // not see-through: the line's surround shows, in the face colour
  };
  const std::vector<TBar> bars = {
      {1, true, 30, 20, 7, 30, 10, kSteel, kNavy, false, true},
      {2, true, 10, 10, 3, 20, 5, kGold, kGold, false, false},
      {3, true, 40, 10, 6, 32, 16, kJade, kSteel, false, false},
      {4, true, 30, 20, 9, 30, 10, kCopper, kCopper, true, false},
      {5, true, 40, 10, 4, 32, 16, kPlum, kPlum, false, true},
      {6, false, 40, 15, 5, 20, 15, kSteel, kSteel, false, true},
      {7, false, 40, 15, 9, 20, 15, kNavy, kNavy, true, false},
      {8, false, 20, 5, 3, 20, 15, kRuby, kSteel, false, false},
      {9, false, 20, 20, 12, 32, 16, kWalnut, kGold, false, false},
  };
  for (const TBar& b : bars) {
    const std::string base = "KVTB" + std::to_string(b.Number) + "_";
    auto line = [b](TCap cap) -> TDraw {
      return [b, cap] {
        return Line(b.LineWidth, b.LineHeight, b.Upright, b.Band, b.Metal, cap, b.Opaque ? kFaceKey : kKey);
      };
    };
    const TDraw thumb = [b] { return Thumb(b.ThumbWidth, b.ThumbHeight, b.Upright, b.Knob); };
    std::vector<TDraw> pieces;
    if (b.Caps) {
      Add(list, base + "LINESTART", line(TCap::Start));
      pieces.push_back(line(TCap::Start));
    }
    Add(list, base + "LINE", line(TCap::None));
    pieces.push_back(line(TCap::None));
    if (b.Caps) {
      Add(list, base + "LINEEND", line(TCap::End));
      pieces.push_back(line(TCap::End));
    }
    Add(list, base + "THUMB", thumb);
    pieces.push_back(thumb);
    if (b.Upright) Add(list, base + "LEGEND", [pieces] { return Legend(pieces); });
  }
}
