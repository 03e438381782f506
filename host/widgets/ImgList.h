// Image lists: equally sized images with transparency masks, drawn by index.
#pragma once

#include <optional>
#include <vector>

#include "host/classes/Classes.h"
#include "host/graphics/Bitmap.h"

enum TDrawingStyle : Byte { dsFocus, dsSelected, dsNormal, dsTransparent };
enum TImageType : Byte { itImage, itMask };

class EInvalidImageListOperation : public Exception {
 public:
  using Exception::Exception;
};

class TCustomImageList : public TComponent {
 public:
  explicit TCustomImageList(TComponent* AOwner);
  ~TCustomImageList() override;

  // Size of every image. Changing it empties the list.
  int Width() const { return FWidth; }
  void SetWidth(int value);
  int Height() const { return FHeight; }
  void SetHeight(int value);
  void SetSize(int width, int height);
  int Count() const { return int(FImages.size()); }
  // Masked lists draw only the pixels that the mask lets through.
  bool Masked() const { return FMasked; }
  void SetMasked(bool value);
  // Drawn under the transparent pixels when not clNone.
  TColor BkColor() const { return FBkColor; }
  void SetBkColor(TColor value);
  TDrawingStyle DrawingStyle() const { return FDrawingStyle; }
  void SetDrawingStyle(TDrawingStyle value) { FDrawingStyle = value; }
  TImageType ImageType() const { return FImageType; }
  void SetImageType(TImageType value) { FImageType = value; }
  int AllocBy() const { return FAllocBy; }
  void SetAllocBy(int value) { FAllocBy = value; }

  // Adds the images of `Image`, cut from left to right into Width x Height pieces (a
  // narrower remainder is left out; an image smaller than one piece is an error).
  // `Mask` (may be null: all opaque) marks transparent pixels in white. Returns the
  // index of the first added image.
  int Add(TBitmap* Image, TBitmap* Mask);
  // The same with the mask made from `MaskColor`: its pixels become transparent.
  // clDefault takes the colour of the bottom-left pixel.
  int AddMasked(TBitmap* Image, TColor MaskColor);
  // Adds the images of the bitmap resource `Name`, transparent where they show the
  // colour of their bottom-left pixel, and remembers the name (ResourceNames), so that
  // a stored description can name the resources its images come from.
  int AddResource(const String& Name);
  const std::vector<String>& ResourceNames() const { return FResourceNames; }
  void Insert(int Index, TBitmap* Image, TBitmap* Mask);
  void Replace(int Index, TBitmap* Image, TBitmap* Mask);
  void Delete(int Index);  // -1 deletes all
  void Clear();
  void Move(int CurIndex, int NewIndex);

  // Draws image `Index` with its top-left corner at (X, Y). A disabled image is drawn
  // embossed: its dark pixels in clBtnHighlight one pixel lower right, then in
  // clBtnShadow. An index outside the list draws nothing.
  void Draw(TCanvas* Canvas, int X, int Y, int Index, bool Enabled = true);
  // Copies image `Index` into `Image` (sized Width x Height, transparent pixels in
  // BkColor or clFuchsia when that is clNone) and its mask (white: transparent).
  void GetBitmap(int Index, TBitmap* Image);
  void GetMask(int Index, TBitmap* Mask);

  void Assign(TPersistent* Source) override;
  void BeginUpdate() { ++FUpdateCount; }
  void EndUpdate();

  TNotifyEvent OnChange;

 protected:
  virtual void Change();

 private:
  struct TImage {
    std::vector<TColor> Pixels;  // RGB, row by row
    std::vector<bool> Mask;      // true: transparent
  };
  // A picture's colours, read once for all the images cut from it.
  struct TSheet {
    int Width = 0, Height = 0;
    std::vector<TColor> Colors;  // row by row
  };
  static TSheet SheetOf(const TBitmap& picture);
  static std::optional<TSheet> MaskSheetOf(const TBitmap* mask);  // none without a mask
  TImage Cut(const TSheet& image, const TSheet* mask, int index, bool fromColor, TColor maskColor) const;
  int AddImages(TBitmap* image, TBitmap* mask, bool fromColor, TColor maskColor, int at);
  void CheckIndex(int index) const;
  int FWidth = 16;
  int FHeight = 16;
  bool FMasked = true;
  TColor FBkColor = clNone;
  TDrawingStyle FDrawingStyle = dsNormal;
  TImageType FImageType = itImage;
  int FAllocBy = 4;
  int FUpdateCount = 0;
  bool FChanged = false;
  std::vector<TImage> FImages;
  std::vector<String> FResourceNames;
};

class TImageList : public TCustomImageList {
 public:
  explicit TImageList(TComponent* AOwner) : TCustomImageList(AOwner) {}
};
