// TPicture: holds one TGraphic of any registered class and loads files by extension.
#pragma once

#include <initializer_list>

#include <memory>

#include "host/graphics/Bitmap.h"

class TPicture : public TPersistent {
 public:
  TPicture();
  ~TPicture() override;

  TGraphic* Graphic() const { return FGraphic.get(); }
  // Takes a copy of `value` (a new object of its class); null empties the picture.
  void SetGraphic(TGraphic* value);
  // The graphic as a bitmap; a picture of another class is replaced by an empty bitmap.
  TBitmap* Bitmap();
  void SetBitmap(TBitmap* value) { SetGraphic(value); }
  int Width() const;
  int Height() const;

  // Picks the class by the extension (without regard to case). On failure the
  // previous graphic stays and the reader's exception passes on.
  void LoadFromFile(const String& fileName);
  void SaveToFile(const String& fileName);
  void Assign(TPersistent* Source) override;

  TNotifyEvent OnChange;
  TProgressEvent OnProgress;

  static void RegisterFileFormat(const String& extension, const String& description,
                                 TGraphicClass graphicClass);
  static void UnregisterGraphicClass(TGraphicClass graphicClass);
  static TGraphicClass FileFormatClass(const String& extension);  // null: unknown
  // "All (*.bmp;*.png...)|..." as a file dialog filter, in registration order.
  static String GraphicFilter();

 protected:
  void AssignTo(TPersistent* Dest) override;
  virtual void Changed(TObject* Sender);
  void Progress(TObject* Sender, TProgressStage Stage, Byte PercentDone, bool RedrawNow,
                const TRect& R, const String& Msg);

 private:
  void TakeGraphic(TGraphic* graphic);  // owns it and hooks its events
  std::unique_ptr<TGraphic> FGraphic;
};

// Registers the picture class T for its file extensions (case does not matter) while
// the program runs: one object at namespace scope in the format's source file.
template <class T>
class TPictureFormatRegistration {
 public:
  TPictureFormatRegistration(std::initializer_list<const char*> extensions, const char* description) {
    for (const char* extension : extensions) TPicture::RegisterFileFormat(extension, description, &CreateGraphic<T>);
  }
  ~TPictureFormatRegistration() { TPicture::UnregisterGraphicClass(&CreateGraphic<T>); }
  TPictureFormatRegistration(const TPictureFormatRegistration&) = delete;
  TPictureFormatRegistration& operator=(const TPictureFormatRegistration&) = delete;
};
