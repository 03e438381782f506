// The pictures of the skinned buttons: the button-group page (BG1_*: 200 x 31, faces and
// mask in 16 colours, the highlighted face in 256; BG2_*: 150 x 35, shared by the second
// and third group) and the button page (KVB_*: faces in 256 colours, masks in true
// colour, at each button's size; KVB_WIDE normal and pressed in 16 colours).
//
// Every button has an outline that is not its rectangle (capsule, oval, cut or rounded
// corners, a notched lozenge), so that its mask matters: the mask is pure black inside
// the shape and white outside. The faces hold, outside the shape, the colour of their
// bottom-left pixel, which a transparent button leaves out. Captions are drawn by the
// buttons; only the buttons whose caption is hidden carry a sign of their own.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "tools/artwork/Artwork.h"
#include "tools/artwork/Drawing.h"

namespace {

using TPicture = std::unique_ptr<TBitmap>;
using TShape = std::function<bool(int x, int y)>;

enum TFace { fNormal, fHot, fPressed };

struct TScheme {
  TColor Light;    // top of the face
  TColor Dark;     // bottom of the face
  TColor Border;   // the outline
  TColor Outside;  // around the shape (the bottom-left pixel)
  int Levels;      // shades of the gradient
};

constexpr TColor kKey = clFuchsia;             // outside the transparent buttons
constexpr TColor kFace = RGB(192, 192, 192);  // outside the others

// --- shapes ---

TShape RoundedBox(int w, int h, int r) {
  return [=](int x, int y) {
    const double cx = std::clamp(x + 0.5, double(r), double(w - r));
    const double cy = std::clamp(y + 0.5, double(r), double(h - r));
    const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
    return dx * dx + dy * dy <= double(r) * r;
  };
}

TShape Capsule(int w, int h) { return RoundedBox(w, h, h / 2); }

TShape Oval(int w, int h) {
  return [=](int x, int y) {
    const double dx = (x + 0.5 - w / 2.0) / (w / 2.0), dy = (y + 0.5 - h / 2.0) / (h / 2.0);
    return dx * dx + dy * dy <= 1.0;
  };
}

// A box with its four corners cut at 45 degrees, `c` pixels deep.
TShape CutCorners(int w, int h, int c) {
  return [=](int x, int y) {
    const int dx = std::min(x, w - 1 - x), dy = std::min(y, h - 1 - y);
    return dx + dy >= c;
  };
}

// Rounded at the top, square at the bottom: a tab.
TShape Tab(int w, int h, int r) {
  const TShape top = RoundedBox(w, 2 * h, r);
  return [=](int x, int y) { return top(x, y); };
}

// A lozenge with a notch in the middle of its top and bottom edges.
TShape NotchedLozenge(int w, int h) {
  const TShape body = RoundedBox(w, h, 12);
  return [=](int x, int y) {
    const double dx = std::abs(x + 0.5 - w / 2.0);
    const bool notch = dx < 10 - std::min(y, h - 1 - y) * 2 && std::min(y, h - 1 - y) < 4;
    return body(x, y) && !notch;
  };
}

// --- colours ---

TColor Mix(TColor a, TColor b, double t) {
  auto channel = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
  return RGB(channel(GetRValue(a), GetRValue(b)), channel(GetGValue(a), GetGValue(b)),
             channel(GetBValue(a), GetBValue(b)));
}

// Converts a drawn 24-bit picture to `format` with a palette of exactly its colours
// (the designs keep within the format's count), so that no colour moves.
TPicture InFormat(TPicture picture, TPixelFormat format) {
  if (format == pf24bit) return picture;
  const std::size_t capacity = format == pf4bit ? 16 : 256;
  std::map<TColor, int> colours;
  for (int y = 0; y < picture->Height(); ++y)
    for (int x = 0; x < picture->Width(); ++x) colours.emplace(picture->PixelColor(x, y), 0);
  if (colours.size() > capacity) throw Exception("too many colours for the picture's format");
  std::vector<TRGBQuad> palette;
  for (const auto& [c, unused] : colours) {
    (void)unused;
    palette.push_back(TRGBQuad{GetBValue(c), GetGValue(c), GetRValue(c), 0});
  }
  while (palette.size() < capacity) palette.push_back(TRGBQuad{0, 0, 0, 0});
  auto out = std::make_unique<TBitmap>(picture->Width(), picture->Height(), format);
  out->SetColors(palette);
  out->Canvas()->Draw(0, 0, picture.get());
  return out;
}

// --- pictures ---

TPicture Mask(int w, int h, const TShape& shape) {
  auto b = std::make_unique<TBitmap>(w, h, pf24bit);
  TCanvas* c = b->Canvas();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) c->SetPixels(x, y, shape(x, y) ? clBlack : clWhite);
  return b;
}

// A gel face: a vertical gradient in `levels` shades (light at the top; reversed and
// darker when pressed; brighter when highlighted), a gloss over the upper part and a
// one-pixel outline.
TPicture Face(int w, int h, const TShape& shape, const TScheme& s, TFace face) {
  auto b = std::make_unique<TBitmap>(w, h, pf24bit);
  TCanvas* c = b->Canvas();
  const int gloss = h * 2 / 5;
  auto in = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && shape(x, y); };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (!shape(x, y)) {
        c->SetPixels(x, y, s.Outside);
        continue;
      }
      const bool edge = !in(x - 1, y) || !in(x + 1, y) || !in(x, y - 1) || !in(x, y + 1);
      if (edge) {
        c->SetPixels(x, y, s.Border);
        continue;
      }
      double t = double(y) / double(h - 1);
      if (face == fPressed) t = 1.0 - t;
      const int level = int(std::lround(t * (s.Levels - 1)));
      TColor colour = Mix(s.Light, s.Dark, double(level) / double(s.Levels - 1));
      if (face == fHot) colour = Mix(colour, clWhite, 0.35);
      if (face == fPressed) colour = Mix(colour, clBlack, 0.2);
      if (face != fPressed && y < gloss) colour = Mix(colour, clWhite, 0.3);
      c->SetPixels(x, y, colour);
    }
  return b;
}

struct TButtonSet {
  const char* Name;
  int W, H;
  TShape Shape;
  TScheme Scheme;
  TPixelFormat FaceFormat;
  TPixelFormat HotFormat;   // pfCustom: no highlighted picture
  TPixelFormat MaskFormat;
  // A sign drawn over each face (for buttons whose caption is hidden), or null.
  std::function<void(TCanvas*, TFace)> Sign;
};

void Bold(TCanvas* canvas, int height) {
  TFont* font = canvas->Font();
  font->SetName("Arial");
  font->SetHeight(-height);
  font->SetStyle(fsBold);
  font->SetQuality(0);
}

// KVButton6: the word "Info" beside an i in a ring.
void InfoSign(TCanvas* c, TFace face) {
  const int dy = face == fPressed ? 1 : 0;
  const TColor ink = face == fHot ? RGB(0, 0, 128) : RGB(16, 32, 64);
  for (int y = 6; y < 30; ++y)
    for (int x = 14; x < 38; ++x) {
      const double d = std::hypot(x + 0.5 - 26, y + 0.5 - 18);
      if (d <= 11 && d > 9) c->SetPixels(x, y + dy, ink);
    }
  Fill(c, Rect(25, 16 + dy, 28, 25 + dy), ink);
  Fill(c, Rect(25, 11 + dy, 28, 14 + dy), ink);
  Bold(c, 16);
  CentredText(c, Rect(40, 0, 118, 36), "Info", ink, 0, dy);
}

// KVButton10: a round lamp, dark at rest, lit when down.
void LampSign(TCanvas* c, TFace face) {
  const TColor rim = RGB(32, 32, 32);
  const TColor glass = face == fPressed ? RGB(64, 255, 64) : face == fHot ? RGB(32, 160, 32) : RGB(16, 80, 16);
  for (int y = 7; y < 28; ++y)
    for (int x = 50; x < 71; ++x) {
      const double d = std::hypot(x + 0.5 - 60.5, y + 0.5 - 17.5);
      if (d <= 10) c->SetPixels(x, y, d > 8.5 ? rim : d < 3 && face == fPressed ? clWhite : glass);
    }
}

// KVButton7: a check box at the left, ticked when down.
void CheckSign(TCanvas* c, TFace face) {
  SunkenField(c, Rect(10, 9, 27, 26), face == fHot ? RGB(255, 255, 224) : clWhite);
  if (face == fPressed)
    DrawPattern(c, 13, 12,
                {"          ", "         X", "        XX", "X      XX ", "XX    XX  ", " XX  XX   ",
                 "  XXXX    ", "   XX     ", "          ", "          "},
                {{'X', clBlack}});
}

// KVButton8: a loudspeaker, with waves when the sound is on (up) and a cross when it is
// off (down).
void SoundSign(TCanvas* c, TFace face) {
  const TColor ink = RGB(24, 24, 48);
  Fill(c, Rect(14, 17, 20, 28), ink);
  for (int i = 0; i < 8; ++i) VLine(c, 20 + i, 17 - i, 28 + i, ink);
  if (face == fPressed) {
    for (int i = 0; i < 11; ++i) {
      Fill(c, Rect(33 + i, 17 + i, 35 + i, 18 + i), RGB(200, 0, 0));
      Fill(c, Rect(43 - i, 17 + i, 45 - i, 18 + i), RGB(200, 0, 0));
    }
    return;
  }
  for (int r : {8, 13})
    for (int y = 10; y < 36; ++y)
      for (int x = 28; x < 46; ++x) {
        const double d = std::hypot(x + 0.5 - 28, y + 0.5 - 22.5);
        if (d <= r && d > r - 1.5 && x >= 30) c->SetPixels(x, y, ink);
      }
}

std::vector<TButtonSet> ButtonSets() {
  const TScheme steel{RGB(232, 236, 244), RGB(96, 108, 132), RGB(40, 44, 56), kFace, 24};
  const TScheme amber{RGB(255, 224, 128), RGB(176, 96, 0), RGB(96, 48, 0), kFace, 24};
  const TScheme teal{RGB(176, 240, 232), RGB(0, 112, 112), RGB(0, 56, 56), kFace, 24};
  const TScheme sand{RGB(248, 240, 216), RGB(160, 136, 96), RGB(72, 56, 32), kFace, 24};
  const TScheme night{RGB(128, 160, 255), RGB(0, 0, 128), RGB(0, 0, 64), kKey, 6};
  const TScheme olive{RGB(224, 232, 160), RGB(64, 88, 16), RGB(32, 40, 0), kKey, 6};
  const TScheme slate{RGB(224, 228, 236), RGB(80, 88, 112), RGB(24, 28, 40), kFace, 20};
  return {
      {"BG1", 200, 31, CutCorners(200, 31, 9), olive, pf4bit, pf8bit, pf4bit, nullptr},
      {"BG2", 150, 35, Tab(150, 35, 12), slate, pf8bit, pfCustom, pf4bit, nullptr},
      {"KVB_PILL", 120, 35, Capsule(120, 35), steel, pf8bit, pf8bit, pf24bit, nullptr},
      {"KVB_OVAL", 120, 35, Oval(120, 35), amber, pf8bit, pf8bit, pf24bit, nullptr},
      {"KVB_LAMP", 120, 35, RoundedBox(120, 35, 9), sand, pf8bit, pf8bit, pf24bit, LampSign},
      {"KVB_INFO", 128, 36, CutCorners(128, 36, 11), teal, pf8bit, pf8bit, pf24bit, InfoSign},
      {"KVB_CHECK", 150, 35, RoundedBox(150, 35, 8), sand, pf8bit, pfCustom, pf24bit, CheckSign},
      {"KVB_SOUND", 150, 45, NotchedLozenge(150, 45), steel, pf8bit, pfCustom, pf24bit, SoundSign},
      {"KVB_WIDE", 200, 31, Capsule(200, 31), night, pf4bit, pf8bit, pf24bit, nullptr},
  };
}

TPicture DrawFace(const TButtonSet& set, TFace face) {
  TPicture picture = Face(set.W, set.H, set.Shape, set.Scheme, face);
  if (set.Sign) set.Sign(picture->Canvas(), face);
  return InFormat(std::move(picture), face == fHot ? set.HotFormat : set.FaceFormat);
}

}  // namespace

void AddButtonArtwork(std::vector<TArtwork>& list) {
  for (const TButtonSet& set : ButtonSets()) {
    const std::string name = set.Name;
    list.push_back({name + "_NORMAL.bmp", [set] { return DrawFace(set, fNormal); }});
    list.push_back({name + "_PRESSED.bmp", [set] { return DrawFace(set, fPressed); }});
    if (set.HotFormat != pfCustom) list.push_back({name + "_HOT.bmp", [set] { return DrawFace(set, fHot); }});
    list.push_back({name + "_MASK.bmp", [set] { return InFormat(Mask(set.W, set.H, set.Shape), set.MaskFormat); }});
  }
}
