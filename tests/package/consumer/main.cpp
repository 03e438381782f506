// Uses the installed library from outside its tree: reads a PCX and a Targa file
// through TPicture, puts the PCX picture on a TKVButton beside a TPanel3D on a form and
// paints the form offscreen. Prints what it read and saw; exit status 0 when every
// pixel it checks is right.
//
//   consumer PCXFILE TGAFILE
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "components/KVButton/KVButton.h"
#include "components/Panel3D/Panel3D.h"
#include "host/controls/Forms.h"
#include "host/graphics/Picture.h"

namespace {

int gFailures = 0;

void Check(bool ok, const char* what) {
  std::printf("%s: %s\n", what, ok ? "ok" : "WRONG");
  if (!ok) ++gFailures;
}

std::unique_ptr<TPicture> Load(const char* file) {
  auto picture = std::make_unique<TPicture>();
  picture->LoadFromFile(file);
  std::printf("%s: %d x %d\n", file, picture->Width(), picture->Height());
  return picture;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: consumer PCXFILE TGAFILE\n");
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  try {
    Application->Initialize();
    const std::unique_ptr<TPicture> pcx = Load(argv[1]);
    const std::unique_ptr<TPicture> tga = Load(argv[2]);
    Check(pcx->Width() > 0 && tga->Width() > 0, "both pictures decoded");

    TForm form(nullptr);
    form.SetClientWidth(120);
    form.SetClientHeight(60);

    auto* panel = new TPanel3D(&form);
    panel->SetParent(&form);
    panel->SetBounds(60, 0, 60, 60);
    panel->SetColor(clRed);
    panel->Text()->SetText("3D");

    // The face is the PCX picture scaled up to the button's size, so that every pixel
    // of the button shows one of the picture's.
    TBitmap face;
    face.SetSize(40, 40);
    face.Canvas()->StretchDraw(Rect(0, 0, 40, 40), pcx->Graphic());
    auto* button = new TKVButton(&form);
    button->SetParent(&form);
    button->SetBounds(0, 0, 40, 40);
    button->SetButtNormal(&face);

    form.Show();
    Application->ProcessMessages();
    const std::unique_ptr<TBitmap> image = form.GetFormImage();

    Check(image->Canvas()->Pixels(5, 5) == face.Canvas()->Pixels(5, 5), "the button shows its face");
    Check(image->Canvas()->Pixels(35, 35) == face.Canvas()->Pixels(35, 35), "the whole face");
    Check(image->Canvas()->Pixels(62 + 4, 50) == clRed, "the panel's colour");
    bool text = false;  // any other colour inside the bevels
    for (int y = 6; y < 54; ++y)
      for (int x = 66; x < 114; ++x) text = text || image->Canvas()->Pixels(x, y) != clRed;
    Check(text, "the panel's text");
  } catch (const Exception& e) {
    std::fprintf(stderr, "consumer: %s\n", e.Message().c_str());
    return 1;
  }
  return gFailures == 0 ? 0 : 1;
}
