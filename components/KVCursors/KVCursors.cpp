#include "components/KVCursors/KVCursors.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "host/controls/Forms.h"

namespace {

// The overlays of cursors 1 to 4.
constexpr std::array<const char*, 4> kOverlays = {"BLATT_1", "BLATT_1_P", "BLATT_2", "BLATT_2_P"};
// Where the arrow's tip lands in a drag cursor, and so its hot spot.
constexpr TPoint kArrowTip{1, 1};

struct TCursorDeleter {
  void operator()(TCursorObject* cursor) const { DestroyCursor(cursor); }
};
using TOwnedCursor = std::unique_ptr<TCursorObject, TCursorDeleter>;

// A 32-bit pixel's colour part (0xRRGGBB) for a colour.
std::uint32_t PixelRgb(TColor color) {
  const auto c = std::uint32_t(ColorToRGB(color));
  return (std::uint32_t(GetRValue(c)) << 16) | (std::uint32_t(GetGValue(c)) << 8) | GetBValue(c);
}

const std::uint32_t* Row32(const TBitmap& bitmap, int y) {
  return static_cast<const std::uint32_t*>(bitmap.ScanLine(y));
}

// The picture of a cursor being composed: colour rows and which pixels are opaque.
class TCursorPicture {
 public:
  explicit TCursorPicture(const TSize& size)
      : FColor(size.cx, size.cy, pf32bit), FMask(size.cx, size.cy, pf1bit) {
    FMask.SetColors({{0, 0, 0, 0}, {255, 255, 255, 0}});  // bit 1: white, see-through
    for (int y = 0; y < size.cy; ++y) {
      std::memset(FColor.ScanLine(y), 0, std::size_t(FColor.RowBytes()));
      std::memset(FMask.ScanLine(y), 0xFF, std::size_t(FMask.RowBytes()));
    }
  }

  // Puts the opaque pixels of `color` at (X, Y): where `mask` is black, or without a
  // mask where the pixel is not `key` (0xRRGGBB).
  void Stamp(const TBitmap& color, const TBitmap* mask, std::uint32_t key, int X, int Y) {
    const int left = std::max(0, -X), right = std::min(color.Width(), FColor.Width() - X);
    const int top = std::max(0, -Y), bottom = std::min(color.Height(), FColor.Height() - Y);
    for (int y = top; y < bottom; ++y) {
      const std::uint32_t* source = Row32(color, y);
      const std::uint32_t* sourceMask = mask != nullptr ? Row32(*mask, y) : nullptr;
      auto* target = static_cast<std::uint32_t*>(FColor.ScanLine(Y + y));
      auto* targetMask = static_cast<Byte*>(FMask.ScanLine(Y + y));
      for (int x = left; x < right; ++x) {
        const bool opaque = sourceMask != nullptr ? (sourceMask[x] & 0xFFFFFFu) == 0 : (source[x] & 0xFFFFFFu) != key;
        if (!opaque) continue;
        const int tx = X + x;
        target[tx] = source[x] | 0xFF000000u;
        targetMask[tx / 8] &= Byte(~(0x80u >> (tx % 8)));
      }
    }
  }

  // The new cursor; where the mask is white the colour pixel is black, as a cursor has it.
  HCURSOR Create(const TPoint& hot) {
    TIconInfo info;
    info.fIcon = false;
    info.xHotspot = DWORD(hot.X);
    info.yHotspot = DWORD(hot.Y);
    info.hbmMask = &FMask;
    info.hbmColor = &FColor;
    return CreateIconIndirect(info);
  }

 private:
  TBitmap FColor;
  TBitmap FMask;
};

}  // namespace

// The handler chain: each component's handler calls the one installed before it. A link
// outlives its component while a later handler still refers to it; it then only passes
// the notification on.
struct TCustomKVCursors::TLink {
  TCustomKVCursors* Component = nullptr;
  TSettingChangeEvent Previous;

  void operator()(TObject* Sender, int Flag, const String& Section, int& Result) const {
    if (Component != nullptr)
      Component->SettingChange(Sender, Flag, Section, Result);
    else if (Previous)
      Previous(Sender, Flag, Section, Result);
  }
};

// What the component installs: a callable that the destructor can recognise as its own.
struct TCustomKVCursors::TForwarder {
  std::shared_ptr<TLink> Link;
  void operator()(TObject* Sender, int Flag, const String& Section, int& Result) const {
    (*Link)(Sender, Flag, Section, Result);
  }
};

HCURSOR ComposeCursor(HCURSOR base, std::optional<TPoint> hotSpot, TBitmap* overlay, const TSize& size) {
  TIconInfo info;
  if (!GetIconInfo(base, info)) return nullptr;
  const std::unique_ptr<TBitmap> baseColor(info.hbmColor), baseMask(info.hbmMask);
  baseColor->SetPixelFormat(pf32bit);
  baseMask->SetPixelFormat(pf32bit);

  TCursorPicture picture(size);
  const TPoint baseHot{int(info.xHotspot), int(info.yHotspot)};
  const TPoint at = hotSpot ? TPoint{hotSpot->X - baseHot.X, hotSpot->Y - baseHot.Y} : TPoint{0, 0};
  // The base's own mask says what is opaque: a fuchsia pixel of it stays.
  picture.Stamp(*baseColor, baseMask.get(), 0, at.X, at.Y);
  if (overlay != nullptr && !overlay->Empty()) {
    TBitmap pixels;
    pixels.Assign(overlay);
    pixels.SetPixelFormat(pf32bit);
    picture.Stamp(pixels, nullptr, PixelRgb(overlay->TransparentColor()), size.cx - pixels.Width(),
                  size.cy - pixels.Height());
  }
  return picture.Create(hotSpot.value_or(baseHot));
}

TCustomKVCursors::TCustomKVCursors(TComponent* AOwner) : TComponent(AOwner), FLink(std::make_shared<TLink>()) {
  BuildCursors();
  // Installed once the cursors are there, so that a failed build leaves no handler behind.
  if (Application != nullptr) {
    FLink->Component = this;
    FLink->Previous = Application->OnSettingChange;
    Application->OnSettingChange = TForwarder{FLink};
  }
}

TCustomKVCursors::~TCustomKVCursors() {
  FLink->Component = nullptr;
  if (Application == nullptr) return;
  // Only our own handler is taken out; a later component's stays, and our link then
  // only passes the notification on to the handler before ours.
  const auto* installed = Application->OnSettingChange.target<TForwarder>();
  if (installed != nullptr && installed->Link == FLink) Application->OnSettingChange = FLink->Previous;
}

void TCustomKVCursors::SettingChange(TObject* Sender, int Flag, const String& Section, int& Result) {
  BuildCursors();
  if (FLink->Previous) FLink->Previous(Sender, Flag, Section, Result);
}

void TCustomKVCursors::BuildCursors() {
  const TSize size{GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)};
  std::array<TOwnedCursor, 5> made;
  const HCURSOR arrow = LoadCursor(0, IDC_ARROW);
  for (std::size_t n = 0; n < kOverlays.size(); ++n) {
    TBitmap overlay;
    overlay.LoadFromResourceName(kOverlays[n]);
    overlay.SetTransparent(true);
    made[n].reset(ComposeCursor(arrow, kArrowTip, &overlay, size));
  }
  // The "no" cursor as it is, at its own place and with its own hot spot.
  made[4].reset(ComposeCursor(LoadCursor(0, IDC_NO), std::nullopt, nullptr, size));

  // The table destroys a replaced cursor once no number holds it, so the old cursor 5
  // goes when crNoDrop, the second number holding it, takes the new one.
  for (std::size_t n = 0; n < made.size(); ++n) Screen->SetCursors(int(n) + 1, made[n].release());
  Screen->SetCursors(crNoDrop, Screen->Cursors(crKVNo));
  Screen->SetCursors(crHSplit, LoadCursor(0, IDC_SIZEWE));
  Screen->SetCursors(crVSplit, LoadCursor(0, IDC_SIZENS));
}
