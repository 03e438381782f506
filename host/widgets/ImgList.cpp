// Image lists: each image keeps its colours and a transparency mask; drawing writes the
// opaque pixels straight onto the canvas's surface.
#include "host/widgets/ImgList.h"

#include <algorithm>

#include "host/graphics/CanvasPrivate.h"

TCustomImageList::TCustomImageList(TComponent* AOwner) : TComponent(AOwner) {}

TCustomImageList::~TCustomImageList() = default;

void TCustomImageList::SetWidth(int value) { SetSize(value, FHeight); }
void TCustomImageList::SetHeight(int value) { SetSize(FWidth, value); }

// Stored pixels are laid out for the old size, so a real change drops the images together with
// their resource names. Setting the same size returns early and keeps them.
void TCustomImageList::SetSize(int width, int height) {
  if (width < 1 || height < 1 || width > 32768 || height > 32768)
    throw EInvalidImageListOperation("Invalid image size");
  if (width == FWidth && height == FHeight) return;
  FWidth = width;
  FHeight = height;
  FImages.clear();
  FResourceNames.clear();
  Change();
}

void TCustomImageList::SetMasked(bool value) {
  if (FMasked == value) return;
  FMasked = value;
  Change();
}

void TCustomImageList::SetBkColor(TColor value) {
  if (FBkColor == value) return;
  FBkColor = value;
  Change();
}

// Calls nest: after two BeginUpdate calls only the second EndUpdate can report. A surplus
// EndUpdate does nothing, as the count stops at zero.
void TCustomImageList::EndUpdate() {
  if (FUpdateCount > 0 && --FUpdateCount == 0 && FChanged) Change();
}

// Inside an update only a flag is kept, so any number of changes leads to a single OnChange when
// the update ends.
void TCustomImageList::Change() {
  if (FUpdateCount > 0) {
    FChanged = true;
    return;
  }
  FChanged = false;
  if (OnChange) OnChange(this);
}

void TCustomImageList::CheckIndex(int index) const {
  if (index < 0 || index >= Count())
    throw EInvalidImageListOperation("Image list index out of bounds (" + std::to_string(index) + ")");
}

TCustomImageList::TSheet TCustomImageList::SheetOf(const TBitmap& picture) {
  return {picture.Width(), picture.Height(), picture.PixelColors()};
}

std::optional<TCustomImageList::TSheet> TCustomImageList::MaskSheetOf(const TBitmap* mask) {
  if (mask == nullptr || mask->Empty()) return std::nullopt;
  return SheetOf(*mask);
}

// Copies piece `index`, counted from the left: with 16 x 16 images, piece 2 starts at column 32
// and its pixel (3, 1) is stored at 1 * 16 + 3 = 19. The sheet must be at least (index + 1) *
// FWidth wide and FHeight high; callers check that, not this method.
TCustomImageList::TImage TCustomImageList::Cut(const TSheet& image, const TSheet* mask, int index,
                                               bool fromColor, TColor maskColor) const {
  TImage result;
  const std::size_t n = std::size_t(FWidth) * std::size_t(FHeight);
  result.Pixels.resize(n);
  result.Mask.assign(n, false);
  const int x0 = index * FWidth;
  // The key is resolved to plain RGB because it is compared with the picture's stored colours; a
  // system colour constant would not match them.
  const TColor key = fromColor ? ColorToRGB(maskColor) : clNone;
  for (int y = 0; y < FHeight; ++y) {
    const TColor* row = image.Colors.data() + std::size_t(y) * std::size_t(image.Width) + std::size_t(x0);
    for (int x = 0; x < FWidth; ++x) {
      const std::size_t i = std::size_t(y) * std::size_t(FWidth) + std::size_t(x);
      const TColor c = row[x];
      result.Pixels[i] = c;
      // The colour key takes precedence over a mask sheet. Only exact white in the mask means
      // transparent, and pixels beyond the edge of a smaller mask stay opaque.
      if (fromColor)
        result.Mask[i] = c == key;
      else if (mask != nullptr && x0 + x < mask->Width && y < mask->Height)
        result.Mask[i] = mask->Colors[std::size_t(y) * std::size_t(mask->Width) + std::size_t(x0 + x)] == clWhite;
    }
  }
  return result;
}

// Shared by Add, AddMasked and Insert. `at` must lie in 0..Count(), which the callers ensure. All
// pieces are cut before the list is touched, so an exception while cutting leaves it unchanged.
int TCustomImageList::AddImages(TBitmap* image, TBitmap* mask, bool fromColor, TColor maskColor, int at) {
  if (image == nullptr || image->Width() < FWidth || image->Height() < FHeight)
    throw EInvalidImageListOperation("Invalid image size");
  const TSheet sheet = SheetOf(*image);
  // Index of the first pixel in the last row: for a 32 x 16 picture 15 * 32 = 480.
  if (fromColor && maskColor == clDefault) maskColor = sheet.Colors[std::size_t(image->Height() - 1) * std::size_t(sheet.Width)];
  const std::optional<TSheet> maskSheet = fromColor ? std::nullopt : MaskSheetOf(mask);
  // Whole pieces only: a picture 40 wide gives two images of 16, and the last 8 columns are
  // dropped.
  const int pieces = image->Width() / FWidth;
  std::vector<TImage> added;
  added.reserve(std::size_t(pieces));
  for (int i = 0; i < pieces; ++i) added.push_back(Cut(sheet, maskSheet ? &*maskSheet : nullptr, i, fromColor, maskColor));
  FImages.insert(FImages.begin() + at, added.begin(), added.end());
  Change();
  return at;
}

int TCustomImageList::Add(TBitmap* Image, TBitmap* Mask) { return AddImages(Image, Mask, false, clNone, Count()); }

int TCustomImageList::AddMasked(TBitmap* Image, TColor MaskColor) {
  return AddImages(Image, nullptr, true, MaskColor, Count());
}

// The name is stored only after loading and adding have succeeded. One name stands for the whole
// resource, even if several images were cut from it. Outside an update, OnChange runs before the
// name is in the list.
int TCustomImageList::AddResource(const String& Name) {
  TBitmap bitmap;
  bitmap.LoadFromResourceName(Name);
  const int index = AddMasked(&bitmap, clDefault);
  FResourceNames.push_back(Name);
  return index;
}

void TCustomImageList::Insert(int Index, TBitmap* Image, TBitmap* Mask) {
  // Unlike CheckIndex this accepts Index == Count(), which appends.
  if (Index < 0 || Index > Count())
    throw EInvalidImageListOperation("Image list index out of bounds (" + std::to_string(Index) + ")");
  AddImages(Image, Mask, false, clNone, Index);
}

void TCustomImageList::Replace(int Index, TBitmap* Image, TBitmap* Mask) {
  CheckIndex(Index);
  if (Image == nullptr || Image->Width() < FWidth || Image->Height() < FHeight)
    throw EInvalidImageListOperation("Invalid image size");
  const std::optional<TSheet> maskSheet = MaskSheetOf(Mask);
  // Only the leftmost piece is used, however wide the picture is, so the number of images stays
  // the same.
  FImages[std::size_t(Index)] = Cut(SheetOf(*Image), maskSheet ? &*maskSheet : nullptr, 0, false, clNone);
  Change();
}

void TCustomImageList::Delete(int Index) {
  if (Index == -1) {
    Clear();
    return;
  }
  CheckIndex(Index);
  FImages.erase(FImages.begin() + Index);
  Change();
}

void TCustomImageList::Clear() {
  FImages.clear();
  FResourceNames.clear();
  Change();
}

// NewIndex is the image's final position, counted after its removal: moving 0 to 2 in A B C D
// gives B C D, then B C A D.
void TCustomImageList::Move(int CurIndex, int NewIndex) {
  CheckIndex(CurIndex);
  CheckIndex(NewIndex);
  if (CurIndex == NewIndex) return;
  TImage image = std::move(FImages[std::size_t(CurIndex)]);
  FImages.erase(FImages.begin() + CurIndex);
  FImages.insert(FImages.begin() + NewIndex, std::move(image));
  Change();
}

void TCustomImageList::Draw(TCanvas* Canvas, int X, int Y, int Index, bool Enabled) {
  if (Canvas == nullptr || Index < 0 || Index >= Count()) return;
  const TImage& image = FImages[std::size_t(Index)];
  TDrawScope scope(*Canvas, 0);
  if (!scope.Ok()) return;
  TSurface& s = scope.Surface();
  const TRect clip = scope.Clip();
  const TPoint origin = scope.Origin();
  // Moves canvas coordinates to surface coordinates and drops pixels outside the clip. Every write
  // goes through here, since Row(sy)[sx] is plain memory access and images may lie partly off the
  // surface.
  auto put = [&](int x, int y, std::uint32_t pixel) {
    const int sx = origin.X + x, sy = origin.Y + y;
    if (sx >= clip.Left && sx < clip.Right && sy >= clip.Top && sy < clip.Bottom) s.Row(sy)[sx] = pixel;
  };
  const bool fillBack = FBkColor != clNone;
  const std::uint32_t back = fillBack ? ColorToPixel(FBkColor) : 0;
  if (Enabled) {
    for (int y = 0; y < FHeight; ++y)
      for (int x = 0; x < FWidth; ++x) {
        const std::size_t i = std::size_t(y) * std::size_t(FWidth) + std::size_t(x);
        // With Masked off the mask is ignored and each pixel is drawn in its own colour.
        if (!FMasked || !image.Mask[i])
          put(X + x, Y + y, ColorToPixel(image.Pixels[i]));
        else if (fillBack)
          put(X + x, Y + y, back);
      }
    return;
  }
  // The shape of a disabled image: its opaque pixels darker than middle grey.
  auto dark = [&](std::size_t i) {
    // Transparent pixels have stored colours too, so they are excluded before the brightness test.
    if (FMasked && image.Mask[i]) return false;
    const TColor c = image.Pixels[i];
    // The weights add up to 100, hence the limit of 128 * 100 = 12800 without a division. Pure red
    // gives 255 * 30 = 7650 and counts as dark; pure green gives 255 * 59 = 15045 and does not.
    return GetRValue(std::uint32_t(c)) * 30 + GetGValue(std::uint32_t(c)) * 59 +
               GetBValue(std::uint32_t(c)) * 11 < 128 * 100;
  };
  if (fillBack)
    for (int y = 0; y < FHeight; ++y)
      for (int x = 0; x < FWidth; ++x) put(X + x, Y + y, back);
  const std::uint32_t light = ColorToPixel(clBtnHighlight), shadow = ColorToPixel(clBtnShadow);
  // The highlight goes first, shifted by one pixel, and the shadow second, so that the shadow wins
  // where the two overlap.
  for (int pass = 0; pass < 2; ++pass) {
    const int d = pass == 0 ? 1 : 0;
    for (int y = 0; y < FHeight; ++y)
      for (int x = 0; x < FWidth; ++x)
        if (dark(std::size_t(y) * std::size_t(FWidth) + std::size_t(x)))
          put(X + x + d, Y + y + d, pass == 0 ? light : shadow);
  }
}

void TCustomImageList::GetBitmap(int Index, TBitmap* Image) {
  CheckIndex(Index);
  const TImage& image = FImages[std::size_t(Index)];
  Image->SetPixelFormat(pf24bit);
  Image->SetSize(FWidth, FHeight);
  const TColor back = FBkColor != clNone ? FBkColor : clFuchsia;
  TCanvas* canvas = Image->Canvas();
  for (int y = 0; y < FHeight; ++y)
    for (int x = 0; x < FWidth; ++x) {
      const std::size_t i = std::size_t(y) * std::size_t(FWidth) + std::size_t(x);
      // The mask applies here whatever Masked says, unlike in Draw.
      canvas->SetPixels(x, y, image.Mask[i] ? back : image.Pixels[i]);
    }
}

// Writes white for transparent and black for opaque, the convention Cut reads, so the result can
// serve as the mask for Add, Insert or Replace.
void TCustomImageList::GetMask(int Index, TBitmap* Mask) {
  CheckIndex(Index);
  const TImage& image = FImages[std::size_t(Index)];
  Mask->SetPixelFormat(pf24bit);
  Mask->SetSize(FWidth, FHeight);
  TCanvas* canvas = Mask->Canvas();
  for (int y = 0; y < FHeight; ++y)
    for (int x = 0; x < FWidth; ++x)
      canvas->SetPixels(x, y, image.Mask[std::size_t(y) * std::size_t(FWidth) + std::size_t(x)] ? clWhite : clBlack);
}

// Copies the fields directly, because SetSize would empty the list. This list keeps its own
// OnChange handler and update count, so the copy is reported once, or at the end of a running
// update.
void TCustomImageList::Assign(TPersistent* Source) {
  if (auto* s = dynamic_cast<TCustomImageList*>(Source)) {
    FWidth = s->FWidth;
    FHeight = s->FHeight;
    FMasked = s->FMasked;
    FBkColor = s->FBkColor;
    FDrawingStyle = s->FDrawingStyle;
    FImageType = s->FImageType;
    FAllocBy = s->FAllocBy;
    FImages = s->FImages;
    FResourceNames = s->FResourceNames;
    Change();
    return;
  }
  TComponent::Assign(Source);
}
