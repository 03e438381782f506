/*
 * Turns drawing-case text into blocks of closures and later runs those closures on bitmaps.
 * ParseCases splits each line into tokens, looks up its keyword and lets the matching reader check
 * the arguments; the reader returns a closure that holds them by value. The closures touch no
 * surface until DrawCases calls them, so a fault in the text is found before the first pixel is
 * drawn. DrawCases runs the blocks in file order, which bitblt relies on: parsing admits a source
 * only once its block has ended, and drawing has stored it by then.
 */
#include "tools/canvas/CaseFile.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <set>
#include <span>
#include <string_view>
#include <utility>

namespace canvascases {

namespace {

// --- tokens and arguments ---

std::vector<std::string> Tokens(std::string_view line) {
  // A '\r' counts as a blank, so files with CRLF line ends read the same. No token is ever empty,
  // which lets TArgs::Int look at its first character unchecked.
  std::vector<std::string> tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    // A '#' counts only where a token would begin; the loop below runs over it, so "a#b" stays one
    // token while "a #b" gives just "a".
    if (i == line.size() || line[i] == '#') break;  // a comment runs to the end of the line
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    tokens.emplace_back(line.substr(start, i - start));
  }
  return tokens;
}

template <class T>
struct TNamed {
  const char* Name;
  T Value;
};

// The arguments of one line, read left to right; every reader names what it expected.
class TArgs {
 public:
  TArgs(int line, std::vector<std::string> tokens) : FLine(line), FTokens(std::move(tokens)) {}

  int Line() const { return FLine; }
  // Needs at least one token; ParseCases skips blank and comment lines before it builds a TArgs.
  const std::string& Keyword() const { return FTokens[0]; }
  std::size_t Left() const { return FTokens.size() - FNext; }

  // Puts the keyword before the reason, as in "pen: missing width". Being noreturn, it lets Named
  // end on this call without returning a value.
  [[noreturn]] void Fail(const std::string& reason) const {
    throw TCaseError(FLine, Keyword() + ": " + reason);
  }

  // Leaves the token unread, for a reader such as ReadBrush that chooses its next step by the
  // text.
  const std::string& Peek(const char* what) {
    if (FNext >= FTokens.size()) Fail("missing " + std::string(what));
    return FTokens[FNext];
  }

  const std::string& Next(const char* what) {
    if (FNext >= FTokens.size()) Fail("missing " + std::string(what));
    return FTokens[FNext++];
  }

  int Int(const char* what, int lo = -1000000, int hi = 1000000) {
    const std::string& t = Next(what);
    int value = 0;
    const char* end = t.data() + t.size();
    // from_chars may stop early, so the whole token must be used up: "12px" fails on p != end. A
    // lone "-" fails on digits == end, and a number too large for int fails through ec before the
    // range is checked.
    const char* digits = t.data() + (t[0] == '-' ? 1 : 0);
    const auto [p, ec] = std::from_chars(t.data(), end, value);
    if (digits == end || *digits < '0' || *digits > '9' || ec != std::errc() || p != end)
      Fail(std::string(what) + " is not an integer: '" + t + "'");
    if (value < lo || value > hi)
      Fail(std::string(what) + " " + t + " lies outside " + std::to_string(lo) + ".." +
           std::to_string(hi));
    return value;
  }

  TColor Colour(const char* what) {
    const std::string& t = Next(what);
    std::uint32_t rgb = 0;
    const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), rgb, 16);
    // The length test demands all six digits, and the sign tests keep a sign from taking the place
    // of one. "FF8000" gives red 255, green 128, blue 0.
    if (t.size() != 6 || ec != std::errc() || p != t.data() + t.size() || t[0] == '+' ||
        t[0] == '-')
      Fail(std::string(what) + " is not a colour RRGGBB: '" + t + "'");
    return RGB(Byte(rgb >> 16), Byte(rgb >> 8), Byte(rgb));
  }

  template <class T, std::size_t N>
  T Named(const char* what, const std::array<TNamed<T>, N>& names) {
    const std::string& t = Next(what);
    for (const auto& n : names)
      if (t == n.Name) return n.Value;
    Fail("unknown " + std::string(what) + " '" + t + "'");
  }

  // Names joined by '+', their values or'ed together.
  template <std::size_t N>
  UINT NameList(const char* what, const std::array<TNamed<UINT>, N>& names) {
    const std::string& t = Next(what);
    UINT value = 0;
    std::size_t start = 0;
    // The test is <= so that an empty last name is still looked up and refused, as in "left+". For
    // "left+top" the first '+' is at 4, so start becomes 5; the next search ends at 8, start
    // becomes 9 and the loop stops with both values joined.
    while (start <= t.size()) {
      const std::size_t plus = std::min(t.find('+', start), t.size());
      const std::string name = t.substr(start, plus - start);
      bool known = false;
      for (const auto& n : names)
        if (name == n.Name) {
          value |= n.Value;
          known = true;
        }
      if (!known) Fail("unknown " + std::string(what) + " '" + name + "' in '" + t + "'");
      start = plus + 1;
    }
    return value;
  }

  TRect Box() {
    // Separate declarators are evaluated from left to right. Calls placed directly in the argument
    // list of Rect could run in another order and mix up the sides.
    const int l = Int("left"), t = Int("top"), r = Int("right"), b = Int("bottom");
    return Rect(l, t, r, b);
  }

  std::vector<TPoint> Points() {
    // Checked up front so that the loop below always finds a y for its x: 4 or 6 numbers pass, 2
    // or 5 fail.
    if (Left() < 4 || Left() % 2 != 0) Fail("wants two or more points X Y");
    std::vector<TPoint> points;
    while (Left() > 0) {
      const int x = Int("x"), y = Int("y");
      points.push_back({x, y});
    }
    return points;
  }

  // Called once a reader has taken what it knows, so a surplus argument is an error instead of
  // being ignored.
  void Done() const {
    if (FNext < FTokens.size()) Fail("unexpected argument '" + FTokens[FNext] + "'");
  }

 private:
  int FLine;
  std::vector<std::string> FTokens;
  // Token 0 is the keyword, so the arguments begin at 1.
  std::size_t FNext = 1;
};

// The name of a case becomes a file name in the output directory, so dots, slashes and blanks are
// refused. The cast to unsigned char is needed because isalnum is undefined for negative values.
bool IsName(const std::string& t) {
  if (t.empty()) return false;
  for (char c : t)
    if (!(std::isalnum((unsigned char)c) || c == '_' || c == '-')) return false;
  return true;
}

// --- the names of the file ---

constexpr std::array<TNamed<TPenStyle>, 7> kPenStyles{{{"solid", psSolid},
                                                      {"dash", psDash},
                                                      {"dot", psDot},
                                                      {"dashdot", psDashDot},
                                                      {"dashdotdot", psDashDotDot},
                                                      {"null", psClear},
                                                      {"insideframe", psInsideFrame}}};

// The words are those of the Win32 R2_ constants in lower case, mapped to the matching pen modes.
constexpr std::array<TNamed<TPenMode>, 16> kRasterModes{{
    {"black", pmBlack},           {"notmergepen", pmNotMerge}, {"masknotpen", pmMaskNotPen},
    {"notcopypen", pmNotCopy},    {"maskpennot", pmMaskPenNot}, {"not", pmNot},
    {"xorpen", pmXor},            {"notmaskpen", pmNotMask},   {"maskpen", pmMask},
    {"notxorpen", pmNotXor},      {"nop", pmNop},              {"mergenotpen", pmMergeNotPen},
    {"copypen", pmCopy},          {"mergepennot", pmMergePenNot}, {"mergepen", pmMerge},
    {"white", pmWhite},
}};

constexpr std::array<TNamed<int>, 2> kBkModes{{{"opaque", OPAQUE}, {"transparent", TRANSPARENT}}};
constexpr std::array<TNamed<int>, 2> kFillModes{{{"alternate", ALTERNATE}, {"winding", WINDING}}};

// The first four are pairs of the border bits below them, so "raised" equals
// "raisedouter+raisedinner".
constexpr std::array<TNamed<UINT>, 8> kEdges{{{"raised", EDGE_RAISED},
                                             {"sunken", EDGE_SUNKEN},
                                             {"etched", EDGE_ETCHED},
                                             {"bump", EDGE_BUMP},
                                             {"raisedouter", BDR_RAISEDOUTER},
                                             {"sunkenouter", BDR_SUNKENOUTER},
                                             {"raisedinner", BDR_RAISEDINNER},
                                             {"sunkeninner", BDR_SUNKENINNER}}};

constexpr std::array<TNamed<UINT>, 9> kEdgeFlags{{{"left", BF_LEFT},
                                                 {"top", BF_TOP},
                                                 {"right", BF_RIGHT},
                                                 {"bottom", BF_BOTTOM},
                                                 {"rect", BF_RECT},
                                                 {"middle", BF_MIDDLE},
                                                 {"soft", BF_SOFT},
                                                 {"flat", BF_FLAT},
                                                 {"mono", BF_MONO}}};

constexpr std::array<TNamed<DWORD>, 16> kRops{{
    {"srccopy", SRCCOPY},       {"srcpaint", SRCPAINT},     {"srcand", SRCAND},
    {"srcinvert", SRCINVERT},   {"srcerase", SRCERASE},     {"notsrccopy", NOTSRCCOPY},
    {"notsrcerase", NOTSRCERASE}, {"mergecopy", MERGECOPY}, {"mergepaint", MERGEPAINT},
    {"patcopy", PATCOPY},       {"patpaint", PATPAINT},     {"patinvert", PATINVERT},
    {"dstinvert", DSTINVERT},   {"blackness", BLACKNESS},   {"whiteness", WHITENESS},
    {"srccopy", SRCCOPY},
}};

// --- pixels written directly, past the canvas ---

std::uint32_t Pixel(TColor c) {
  // A TColor keeps red in its low byte, while a 32-bit pixel has it in bits 16 to 23, so red and
  // blue change places. Alpha is set to opaque.
  return 0xFF000000u | (std::uint32_t(GetRValue(c)) << 16) | (std::uint32_t(GetGValue(c)) << 8) |
         GetBValue(c);
}

// Needs a 32-bit bitmap, since each row is written as 32-bit values. It covers the whole picture,
// whatever clip or raster mode the canvas has.
template <class PixelAt>
void WritePixels(TBitmap& bitmap, PixelAt pixelAt) {
  for (int y = 0; y < bitmap.Height(); ++y) {
    auto* row = static_cast<std::uint32_t*>(bitmap.ScanLine(y));
    for (int x = 0; x < bitmap.Width(); ++x) row[x] = pixelAt(x, y);
  }
}

// In C++ the remainder of a negative number is not positive, hence the second step: -300 % 256 is
// -44, plus 256 is 212.
int Mod256(long long v) { return int(((v % 256) + 256) % 256); }

// --- the operations ---

struct TParseContext {
  std::set<std::string> Sources;  // the sources defined so far
};

using TOperationReader = TOperation (*)(TArgs&, const TParseContext&);

TCanvas& CanvasOf(TCaseSurface& s) { return *s.Bitmap.Canvas(); }

TOperation ReadPen(TArgs& a, const TParseContext&) {
  const TPenStyle style = a.Named("pen style", kPenStyles);
  const int width = a.Int("width", 0, 1000000);
  const TColor colour = a.Colour("colour");
  return [=](TCaseSurface& s) {
    TPen* pen = CanvasOf(s).Pen();
    pen->SetStyle(style);
    pen->SetWidth(width);
    pen->SetColor(colour);
    // Applies the raster mode last set by rop2, so the order of pen and rop2 lines does not
    // matter.
    pen->SetMode(s.Mode);
  };
}

TOperation ReadBrush(TArgs& a, const TParseContext&) {
  const bool hollow = a.Peek("colour or null") == "null";
  // The comma expression consumes the word "null" that Peek left unread; otherwise Done would
  // report it as a surplus argument.
  const TColor colour = hollow ? (a.Next("null"), clWhite) : a.Colour("colour");
  return [=](TCaseSurface& s) {
    TCanvas& c = CanvasOf(s);
    c.Brush()->SetColor(colour);
    c.Brush()->SetStyle(hollow ? bsClear : bsSolid);
    // Selecting a brush sets the canvas's background from it; the file keeps its own.
    SetBkColor(c.Handle(), s.BkColor);
    SetBkMode(c.Handle(), s.BkMode);
  };
}

TOperation ReadBkMode(TArgs& a, const TParseContext&) {
  const int mode = a.Named("background mode", kBkModes);
  return [=](TCaseSurface& s) {
    // Stored as well as applied, because ReadBrush's closure sets the background mode again from
    // here.
    s.BkMode = mode;
    SetBkMode(CanvasOf(s).Handle(), mode);
  };
}

TOperation ReadBkColor(TArgs& a, const TParseContext&) {
  const TColor colour = a.Colour("colour");
  return [=](TCaseSurface& s) {
    s.BkColor = colour;
    SetBkColor(CanvasOf(s).Handle(), colour);
  };
}

TOperation ReadRop2(TArgs& a, const TParseContext&) {
  const TPenMode mode = a.Named("raster mode", kRasterModes);
  return [=](TCaseSurface& s) {
    s.Mode = mode;
    CanvasOf(s).Pen()->SetMode(mode);
  };
}

TOperation ReadPolyFill(TArgs& a, const TParseContext&) {
  const int mode = a.Named("fill mode", kFillModes);
  // Matters for outlines that cross themselves: a five-pointed star drawn in one stroke keeps an
  // empty centre with alternate and is filled with winding.
  return [=](TCaseSurface& s) { SetPolyFillMode(CanvasOf(s).Handle(), mode); };
}

TOperation ReadClip(TArgs& a, const TParseContext&) {
  const TRect r = a.Box();
  return [=](TCaseSurface& s) {
    // Clips add up and can only shrink the area within a block: 0..50 followed by 30..80 leaves
    // 30..50. The next block starts on a new bitmap.
    IntersectClipRect(CanvasOf(s).Handle(), r.Left, r.Top, r.Right, r.Bottom);
  };
}

TOperation ReadMoveTo(TArgs& a, const TParseContext&) {
  const int x = a.Int("x"), y = a.Int("y");
  return [=](TCaseSurface& s) { CanvasOf(s).MoveTo(x, y); };
}

TOperation ReadLineTo(TArgs& a, const TParseContext&) {
  const int x = a.Int("x"), y = a.Int("y");
  // Starts where the last moveto or lineto left the position, and moves it to (x, y).
  return [=](TCaseSurface& s) { CanvasOf(s).LineTo(x, y); };
}

TOperation ReadPolyline(TArgs& a, const TParseContext&) {
  const auto points = a.Points();
  return [=](TCaseSurface& s) { CanvasOf(s).Polyline(points); };
}

TOperation ReadPolygon(TArgs& a, const TParseContext&) {
  const auto points = a.Points();
  return [=](TCaseSurface& s) { CanvasOf(s).Polygon(points); };
}

TOperation ReadRectangle(TArgs& a, const TParseContext&) {
  const TRect r = a.Box();
  return [=](TCaseSurface& s) { CanvasOf(s).Rectangle(r); };
}

TOperation ReadEllipse(TArgs& a, const TParseContext&) {
  const TRect r = a.Box();
  return [=](TCaseSurface& s) { CanvasOf(s).Ellipse(r); };
}

TOperation ReadRoundRect(TArgs& a, const TParseContext&) {
  const TRect r = a.Box();
  const int w = a.Int("corner width"), h = a.Int("corner height");
  return [=](TCaseSurface& s) { CanvasOf(s).RoundRect(r.Left, r.Top, r.Right, r.Bottom, w, h); };
}

TOperation ReadFillRect(TArgs& a, const TParseContext&) {
  const TRect r = a.Box();
  return [=](TCaseSurface& s) { CanvasOf(s).FillRect(r); };
}

TOperation ReadFrameRect(TArgs& a, const TParseContext&) {
  const TRect r = a.Box();
  return [=](TCaseSurface& s) { CanvasOf(s).FrameRect(r); };
}

TOperation ReadDrawEdge(TArgs& a, const TParseContext&) {
  const TRect r = a.Box();
  const UINT edge = a.NameList("edge", kEdges);
  const UINT flags = a.NameList("edge flag", kEdgeFlags);
  return [=](TCaseSurface& s) {
    // A non-mutable lambda holds its captures as const, so DrawEdge gets a copy that it may
    // change, and a repeated run starts from the same box.
    TRect box = r;
    DrawEdge(CanvasOf(s).Handle(), box, edge, flags);
  };
}

TOperation ReadChecker(TArgs& a, const TParseContext&) {
  const std::uint32_t c1 = Pixel(a.Colour("first colour")), c2 = Pixel(a.Colour("second colour"));
  const int n = a.Int("cell size", 1, 1000000);
  return [=](TCaseSurface& s) {
    // With n = 8, pixel (7, 0) gives 0 + 0 and takes c1, (8, 0) gives 1 and takes c2, and (8, 8)
    // gives 2 and takes c1 again.
    WritePixels(s.Bitmap, [&](int x, int y) { return (x / n + y / n) % 2 == 0 ? c1 : c2; });
  };
}

TOperation ReadRamp(TArgs& a, const TParseContext&) {
  std::array<long long, 9> k{};
  static constexpr const char* kNames[] = {"RX", "RY", "RXY", "GX", "GY", "GXY", "BX", "BY", "BXY"};
  for (std::size_t i = 0; i < k.size(); ++i) k[i] = a.Int(kNames[i]);
  return [=](TCaseSurface& s) {
    WritePixels(s.Bitmap, [&](int x, int y) {
      auto channel = [&](std::size_t i) {
        // Each channel owns three factors in a row, for x, y and x * y, starting at index 0, 3 or
        // 6. The products are computed as long long: a factor of 1000000 at (4095, 4095) is far
        // beyond int. Values wrap at 256 instead of stopping at 255.
        return std::uint32_t(Mod256(k[i] * x + k[i + 1] * y + k[i + 2] * x * y));
      };
      return 0xFF000000u | channel(0) << 16 | channel(3) << 8 | channel(6);
    });
  };
}

TOperation ReadBitBlt(TArgs& a, const TParseContext& context) {
  const int x = a.Int("x"), y = a.Int("y"), w = a.Int("width"), h = a.Int("height");
  const std::string source = a.Next("source");
  // Thanks to this check, the lookup with at() finds its bitmap when the blocks are drawn in
  // order. A source cannot blit from itself, as its name is added at its "end".
  if (!context.Sources.contains(source)) a.Fail("no source '" + source + "' defined before");
  const int sx = a.Int("source x"), sy = a.Int("source y");
  const DWORD rop = a.Named("raster operation", kRops);
  return [=](TCaseSurface& s) {
    TBitmap& from = *s.Sources.at(source);
    BitBlt(CanvasOf(s).Handle(), x, y, w, h, from.Canvas()->Handle(), sx, sy, rop);
  };
}

// A new operation needs a reader, a row here and a larger array size. ParseCases handles "case",
// "source" and "end" before it searches this table.
constexpr std::array<TNamed<TOperationReader>, 20> kOperations{{
    {"pen", ReadPen},           {"brush", ReadBrush},         {"bkmode", ReadBkMode},
    {"bkcolor", ReadBkColor},   {"rop2", ReadRop2},           {"polyfill", ReadPolyFill},
    {"clip", ReadClip},         {"moveto", ReadMoveTo},       {"lineto", ReadLineTo},
    {"polyline", ReadPolyline}, {"polygon", ReadPolygon},     {"rectangle", ReadRectangle},
    {"ellipse", ReadEllipse},   {"roundrect", ReadRoundRect}, {"fillrect", ReadFillRect},
    {"framerect", ReadFrameRect}, {"drawedge", ReadDrawEdge}, {"checker", ReadChecker},
    {"ramp", ReadRamp},         {"bitblt", ReadBitBlt},
}};

TBlock ReadBlockHeader(TArgs& a) {
  TBlock block;
  block.IsSource = a.Keyword() == "source";
  block.Name = a.Next("name");
  if (!IsName(block.Name)) a.Fail("a name is letters, digits, '_' and '-': '" + block.Name + "'");
  block.Width = a.Int("width", 1, 4096);
  block.Height = a.Int("height", 1, 4096);
  if (a.Left() > 0) block.Background = a.Colour("background");
  a.Done();
  return block;
}

}  // namespace

std::vector<TBlock> ParseCases(const std::string& text) {
  std::vector<TBlock> blocks;
  std::set<std::string> caseNames;
  TParseContext context;
  bool open = false;
  int openLine = 0;
  int line = 0;
  for (std::size_t start = 0; start < text.size();) {
    // Without a final newline the search is cut off at the text size; start then becomes size + 1
    // and ends the loop.
    const std::size_t eol = std::min(text.find('\n', start), text.size());
    auto tokens = Tokens(std::string_view(text).substr(start, eol - start));
    start = eol + 1;
    // Counted before blank lines are skipped, so reported numbers match the file.
    ++line;
    if (tokens.empty()) continue;
    TArgs args(line, std::move(tokens));
    const std::string& keyword = args.Keyword();
    if (keyword == "case" || keyword == "source") {
      if (open) args.Fail("blocks do not nest: the block of line " + std::to_string(openLine) +
                          " has no 'end'");
      TBlock block = ReadBlockHeader(args);
      // Case names are entered here, source names at their "end". As blocks do not nest, earlier
      // sources have all been entered by now. The two sets are separate, so a case and a source
      // may share a name.
      const bool taken = block.IsSource ? context.Sources.contains(block.Name)
                                        : !caseNames.insert(block.Name).second;
      if (taken) args.Fail("duplicate name '" + block.Name + "'");
      blocks.push_back(std::move(block));
      open = true;
      openLine = line;
      continue;
    }
    if (keyword == "end") {
      if (!open) args.Fail("no block to end");
      args.Done();
      open = false;
      // A source serves the blocks after it, not itself.
      if (blocks.back().IsSource) context.Sources.insert(blocks.back().Name);
      continue;
    }
    const TNamed<TOperationReader>* reader = nullptr;
    for (const auto& op : kOperations)
      if (keyword == op.Name) reader = &op;
    // Thrown directly because Fail would put the unknown keyword in front of a message that
    // already quotes it.
    if (reader == nullptr) throw TCaseError(line, "unknown operation '" + keyword + "'");
    if (!open) args.Fail("operation outside a block");
    blocks.back().Operations.push_back(reader->Value(args, context));
    args.Done();
  }
  // Reported at the line that opened the block, since the end of the text would not show which one
  // is meant.
  if (open) throw TCaseError(openLine, "the block has no 'end'");
  return blocks;
}

void DrawCases(const std::vector<TBlock>& blocks,
               const std::function<void(const TBlock&, TBitmap&)>& write) {
  std::map<std::string, std::unique_ptr<TBitmap>> sources;
  for (const TBlock& block : blocks) {
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetPixelFormat(pf32bit);
    bitmap->SetSize(block.Width, block.Height);
    const std::uint32_t background = Pixel(block.Background);
    WritePixels(*bitmap, [&](int, int) { return background; });
    // New for each block, so raster mode and background return to their defaults. It refers to the
    // live source map, where closures find the pictures stored by earlier blocks.
    TCaseSurface surface{*bitmap, sources};
    for (const TOperation& operation : block.Operations) operation(surface);
    // A source moves into the map and lives until DrawCases returns. A case bitmap is destroyed at
    // the end of this pass, so write must not keep a reference to it.
    if (block.IsSource)
      sources[block.Name] = std::move(bitmap);
    else
      write(block, *bitmap);
  }
}

}  // namespace canvascases
