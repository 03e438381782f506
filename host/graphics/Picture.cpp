/*
 * Lets a picture own one graphic at a time and find the class for a file through a process-wide
 * list of extensions. Copied, loaded and newly made graphics all enter through TakeGraphic, which
 * frees the old graphic and hooks the new one's events to the picture. Changed is called after the
 * swap, so handlers already see the new graphic. Copying relies on a second list of classes,
 * matched by run-time type.
 */
#include "host/graphics/Picture.h"

#include <algorithm>
#include <memory>
#include <typeinfo>
#include <vector>

namespace {

struct TFileFormat {
  String Extension;  // lower case, without the dot
  String Description;
  TGraphicClass GraphicClass;
};

// Both ".BMP" and "bmp" give "bmp"; one leading dot is dropped, and empty input stays empty.
String NormalExtension(const String& extension) {
  String ext = LowerCase(extension);
  if (!ext.empty() && ext[0] == '.') ext.erase(0, 1);
  return ext;
}

// The process-wide registry. It is made on first use, which puts the host bitmap in
// front of every format that units register from their initialisers, whatever the
// order in which those run.
struct TFormatRegistry {
  std::vector<TFileFormat> Formats;
  // Every class ever registered: copying a graphic makes a new object of its class
  // through these, also after the class left the list of file formats.
  std::vector<TGraphicClass> Classes;

  TFormatRegistry() { Add("bmp", "Bitmaps", &CreateGraphic<TBitmap>); }

  void Add(const String& extension, const String& description, TGraphicClass graphicClass) {
    const String ext = NormalExtension(extension);
    // Registering a known extension again overwrites its entry in place, so extensions stay unique
    // and the filter order holds.
    auto same = std::find_if(Formats.begin(), Formats.end(),
                             [&](const TFileFormat& f) { return f.Extension == ext; });
    if (same != Formats.end())
      *same = {ext, description, graphicClass};
    else
      Formats.push_back({ext, description, graphicClass});
    if (std::find(Classes.begin(), Classes.end(), graphicClass) == Classes.end())
      Classes.push_back(graphicClass);
  }
};

TFormatRegistry& Registry() {
  // A registration object whose constructor gets here is completed after the registry, hence
  // destroyed before it, so its destructor can still unregister.
  static TFormatRegistry registry;
  return registry;
}

// A new, empty graphic of the same class as `value`.
std::unique_ptr<TGraphic> NewGraphicLike(const TGraphic& value) {
  const std::type_info& type = typeid(value);
  if (type == typeid(TBitmap)) return std::make_unique<TBitmap>();
  // A creating function does not tell its class, so each one makes a trial object, which is
  // dropped unless its type matches exactly; a class merely derived from a registered one does not
  // match.
  for (TGraphicClass graphicClass : Registry().Classes) {
    std::unique_ptr<TGraphic> candidate(graphicClass());
    const TGraphic* made = candidate.get();
    if (made != nullptr && typeid(*made) == type) return candidate;
  }
  throw EInvalidGraphicOperation("Cannot copy a " + ClassNameOf(&value) +
                                 ": its class is not registered as a picture format");
}

}  // namespace

TPicture::TPicture() = default;

TPicture::~TPicture() = default;

// Deletes the previous graphic, so pointers obtained earlier from Graphic or Bitmap become
// invalid. The handlers capture this picture, which owns the graphic they are set on.
void TPicture::TakeGraphic(TGraphic* graphic) {
  FGraphic.reset(graphic);
  if (graphic == nullptr) return;
  graphic->OnChange = [this](TObject* Sender) { Changed(Sender); };
  graphic->OnProgress = [this](TObject* Sender, TProgressStage Stage, Byte PercentDone,
                               bool RedrawNow, const TRect& R, const String& Msg) {
    Progress(Sender, Stage, PercentDone, RedrawNow, R, Msg);
  };
}

void TPicture::SetGraphic(TGraphic* value) {
  std::unique_ptr<TGraphic> copy;
  if (value != nullptr) {
    // The copy is complete before the old graphic goes, so `value` may be the picture's own
    // graphic, and an exception here leaves the picture as it was.
    copy = NewGraphicLike(*value);
    copy->Assign(value);
  }
  TakeGraphic(copy.release());
  Changed(this);
}

TBitmap* TPicture::Bitmap() {
  // The cast also gives null for an empty picture, which therefore gets a new bitmap too.
  auto* bitmap = dynamic_cast<TBitmap*>(FGraphic.get());
  if (bitmap == nullptr) {
    bitmap = new TBitmap;
    TakeGraphic(bitmap);
    Changed(this);
  }
  return bitmap;
}

int TPicture::Width() const { return FGraphic ? FGraphic->Width() : 0; }

int TPicture::Height() const { return FGraphic ? FGraphic->Height() : 0; }

void TPicture::LoadFromFile(const String& fileName) {
  String ext = ExtractFileExt(fileName);
  // Drops the dot: "a.PNG" gives "PNG", which the message shows as typed while the lookup ignores
  // case.
  if (!ext.empty()) ext.erase(0, 1);
  const TGraphicClass graphicClass = FileFormatClass(ext);
  if (graphicClass == nullptr)
    throw EInvalidGraphic("Unknown picture file extension (." + ext + ")");
  std::unique_ptr<TGraphic> graphic(graphicClass());
  // Progress is hooked before loading, so that reports made while reading reach the picture;
  // TakeGraphic adds OnChange only afterwards.
  graphic->OnProgress = [this](TObject* Sender, TProgressStage Stage, Byte PercentDone,
                               bool RedrawNow, const TRect& R, const String& Msg) {
    Progress(Sender, Stage, PercentDone, RedrawNow, R, Msg);
  };
  graphic->LoadFromFile(fileName);  // on failure the old graphic stays
  TakeGraphic(graphic.release());
  Changed(this);
}

void TPicture::SaveToFile(const String& fileName) {
  // The graphic held does the writing and no class is looked up by extension; an empty picture
  // writes nothing.
  if (FGraphic) FGraphic->SaveToFile(fileName);
}

void TPicture::Assign(TPersistent* Source) {
  if (Source == nullptr) {
    SetGraphic(nullptr);
  } else if (auto* picture = dynamic_cast<TPicture*>(Source)) {
    // Assigning a picture to itself makes no copy and raises no change.
    if (picture != this) SetGraphic(picture->Graphic());
  } else if (auto* graphic = dynamic_cast<TGraphic*>(Source)) {
    SetGraphic(graphic);
  } else {
    TPersistent::Assign(Source);
  }
}

void TPicture::AssignTo(TPersistent* Dest) {
  // A graphic takes the picture's graphic; whether it can is the graphic's own affair.
  if (FGraphic && dynamic_cast<TGraphic*>(Dest) != nullptr)
    Dest->Assign(FGraphic.get());
  else
    TPersistent::AssignTo(Dest);
}

void TPicture::Changed(TObject*) {
  // Handlers receive the picture as sender, whereas Progress passes on the original one.
  if (OnChange) OnChange(this);
}

void TPicture::Progress(TObject* Sender, TProgressStage Stage, Byte PercentDone, bool RedrawNow,
                        const TRect& R, const String& Msg) {
  if (OnProgress) OnProgress(Sender, Stage, PercentDone, RedrawNow, R, Msg);
}

void TPicture::RegisterFileFormat(const String& extension, const String& description,
                                  TGraphicClass graphicClass) {
  if (graphicClass == nullptr || NormalExtension(extension).empty()) return;
  Registry().Add(extension, description, graphicClass);
}

void TPicture::UnregisterGraphicClass(TGraphicClass graphicClass) {
  // Removes every extension of the class but leaves Classes alone, so graphics still in use can be
  // copied.
  auto& formats = Registry().Formats;
  formats.erase(std::remove_if(formats.begin(), formats.end(),
                               [&](const TFileFormat& f) { return f.GraphicClass == graphicClass; }),
                formats.end());
}

TGraphicClass TPicture::FileFormatClass(const String& extension) {
  const String ext = NormalExtension(extension);
  for (const TFileFormat& format : Registry().Formats)
    if (format.Extension == ext) return format.GraphicClass;
  return nullptr;
}

String TPicture::GraphicFilter() {
  String all, entries;
  for (const TFileFormat& format : Registry().Formats) {
    const String mask = "*." + format.Extension;
    if (!all.empty()) all += ";";
    all += mask;
    // With only the bitmap registered the result is "All (*.bmp)|*.bmp|Bitmaps (*.bmp)|*.bmp";
    // each entry brings its own leading bar.
    entries += "|" + format.Description + " (" + mask + ")|" + mask;
  }
  if (all.empty()) return String();
  return "All (" + all + ")|" + all + entries;
}
