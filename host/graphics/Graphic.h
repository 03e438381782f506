// TGraphic, the abstract picture, and TSharedImage, the reference-counted holder that
// copies of a picture share.
#pragma once

#include "host/graphics/Canvas.h"
#include "host/graphics/Palette.h"
#include "host/classes/Persistent.h"
#include "host/classes/Streams.h"

// No picture reader allocates a buffer larger than this, whatever its file claims.
constexpr Int64 kMaxPictureBytes = Int64(1) << 28;

class EInvalidGraphic : public Exception {
 public:
  using Exception::Exception;
};
class EInvalidGraphicOperation : public Exception {
 public:
  using Exception::Exception;
};

enum TProgressStage { psStarting, psRunning, psEnding };
using TProgressEvent =
    std::function<void(TObject* Sender, TProgressStage Stage, Byte PercentDone,
                       bool RedrawNow, const TRect& R, const String& Msg)>;

using THandle = std::uintptr_t;
// Clipboard formats of the platform that pictures exchange.
enum : Word { CF_BITMAP = 2, CF_METAFILEPICT = 3, CF_PALETTE = 9, CF_DIB = 8 };

class TGraphic : public TPersistent {
 public:
  TGraphic() = default;

  bool Empty() const { return GetEmpty(); }
  int Width() const { return GetWidth(); }
  int Height() const { return GetHeight(); }
  virtual void SetWidth(int value) = 0;
  virtual void SetHeight(int value) = 0;

  HPALETTE Palette() const { return GetPalette(); }
  virtual void SetPalette(HPALETTE value);
  bool PaletteModified() const { return FPaletteModified; }
  void SetPaletteModified(bool value) { FPaletteModified = value; }
  bool Modified() const { return FModified; }
  void SetModified(bool value);
  bool Transparent() const { return GetTransparent(); }
  virtual void SetTransparent(bool value);

  virtual void LoadFromStream(TStream* stream) = 0;
  virtual void SaveToStream(TStream* stream) = 0;
  // Open the file and call LoadFromStream / SaveToStream.
  virtual void LoadFromFile(const String& fileName);
  virtual void SaveToFile(const String& fileName);
  virtual void LoadFromClipboardFormat(Word format, THandle data, HPALETTE palette) = 0;
  virtual void SaveToClipboardFormat(Word& format, THandle& data, HPALETTE& palette) = 0;

  TNotifyEvent OnChange;
  TProgressEvent OnProgress;

  // The form description stores a picture's data through these.
  virtual void ReadData(TStream* stream);
  virtual void WriteData(TStream* stream);

 protected:
  friend class TCanvas;
  friend class TPicture;
  virtual void Changed(TObject* Sender);
  virtual void Draw(TCanvas* canvas, const TRect& rect) = 0;
  virtual bool GetEmpty() const = 0;
  virtual int GetWidth() const = 0;
  virtual int GetHeight() const = 0;
  virtual HPALETTE GetPalette() const { return nullptr; }
  virtual bool GetTransparent() const { return FTransparent; }
  void Progress(TObject* Sender, TProgressStage Stage, Byte PercentDone, bool RedrawNow,
                const TRect& R, const String& Msg);

 private:
  bool FModified = false;
  bool FPaletteModified = false;
  bool FTransparent = false;
};

using TGraphicClass = TGraphic* (*)();
template <class T>
TGraphic* CreateGraphic() {
  return new T;
}

class TSharedImage : public TObject {
 public:
  void Reference() { ++FRefCount; }
  // Drops one reference; the last one frees the handle and the object.
  void Release();
  int RefCount() const { return FRefCount; }

 protected:
  virtual void FreeHandle() = 0;

 private:
  int FRefCount = 0;
};
