// The showcase program. Without arguments it opens the main window and runs until the
// window is closed. `tolvex --screenshots DIR` instead renders the start state and each
// of the 14 component pages (chosen through its toolbar button, as a user would) to
// DIR/00-start.png, DIR/01-P_ButtonGroup.png ... and ends; it needs no display.
// `tolvex --quit-when-shown` starts, shows and paints the window once, writes "painted"
// on its standard output and ends: the program's start-up, as the start-up benchmark
// measures it.
// `tolvex PATH` (and `tolvex --screenshots DIR PATH`) starts on the image browser page
// at that folder, or with that picture file selected and shown.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>

#include "app/Main_U.h"
#include "host/codecs/Png.h"
#include "host/testing/Input.h"

namespace {

void SaveFormImage(TA_Form* form, const std::filesystem::path& file) {
  std::unique_ptr<TBitmap> image = form->GetFormImage();
  TPNGImage png;
  png.Assign(image.get());
  png.SaveToFile(file.string());
}

// Opens the image browser page at `path`; a path that is neither a folder nor a file
// is reported and the window starts as usual.
void ShowStartPath(TA_Form* form, const char* path) {
  if (path != nullptr && !form->ShowPicturePath(path))
    std::fprintf(stderr, "tolvex: %s is neither a folder nor a file\n", path);
}

// Clicks the first toolbar button of each page and saves what the window shows.
int RenderScreenshots(const std::filesystem::path& dir, const char* startPath) {
  std::filesystem::create_directories(dir);
  Application->Initialize();
  auto* form = Application->CreateForm<TA_Form>();
  form->Show();
  ShowStartPath(form, startPath);
  Input::ProcessPendingEvents();
  SaveFormImage(form, dir / "00-start.png");

  int number = 0;
  int failures = 0;
  for (const TA_Form::TPage& page : form->Pages()) {
    ++number;
    TToolButton* button = nullptr;
    for (int i = 1; i <= 20 && button == nullptr; ++i)
      if (form->ToolButton(i)->Tag() == page.Tag) button = form->ToolButton(i);
    if (button == nullptr) continue;
    Input::Click(button, button->Width() / 2, button->Height() / 2);
    Input::ProcessPendingEvents();
    if (!page.Panel->Visible()) {
      std::fprintf(stderr, "tolvex: page %s did not show\n", page.Panel->Name().c_str());
      ++failures;
    }
    char name[64];
    std::snprintf(name, sizeof name, "%02d-%s.png", number, page.Panel->Name().c_str());
    SaveFormImage(form, dir / name);
  }
  std::printf("tolvex: %d pictures of the showcase in %s\n", number + 1,
              std::filesystem::absolute(dir).string().c_str());
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    // The one argument that is no option names the folder or picture to start at.
    const char* startPath = nullptr;
    for (int i = 1; i < argc; ++i) {
      if (std::strcmp(argv[i], "--screenshots") == 0) {
        ++i;
        continue;
      }
      if (argv[i][0] != '-') startPath = argv[i];
    }
    for (int i = 1; i < argc; ++i) {
      if (std::strcmp(argv[i], "--quit-when-shown") == 0) {
        Application->Initialize();
        TA_Form* form = Application->CreateForm<TA_Form>();
        form->Show();
        // The window system shows the window and asks for its first paint through the
        // message loop.
        Application->ProcessMessages();
        std::puts("painted");
        std::fflush(stdout);
        return 0;
      }
      if (std::strcmp(argv[i], "--screenshots") == 0) {
        if (i + 1 >= argc) {
          std::fprintf(stderr, "usage: tolvex [--screenshots DIR | --quit-when-shown] [PATH]\n");
          return 2;
        }
        // Rendering needs no screen; a platform asked for explicitly still wins.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return RenderScreenshots(argv[i + 1], startPath);
      }
    }
    Application->Initialize();
    TA_Form* form = Application->CreateForm<TA_Form>();
    form->Show();
    ShowStartPath(form, startPath);
    Application->Run();
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tolvex: %s\n", e.what());
    return 1;
  }
}
