// tolvex-artwork <resource directory> [picture ...]
// Draws the showcase's pictures and writes them as BMP files into the directory; with
// names (file names or resource names, e.g. HG or TB01) only those pictures.
#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "host/testing/Headless.h"
#include "tools/artwork/Artwork.h"

namespace {

// Works on its own copy, so the caller's string stays as it was. The lambda takes unsigned char
// because std::toupper is undefined for negative char values.
std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  return text;
}

// Matches whole names without regard to case: for TB01.bmp both "tb01" and "TB01.BMP" match, but
// "TB" does not.
bool Wanted(const TArtwork& artwork, const std::vector<std::string>& names) {
  if (names.empty()) return true;
  const std::string file = Upper(artwork.FileName);
  const std::string stem = Upper(std::filesystem::path(artwork.FileName).stem().string());
  return std::any_of(names.begin(), names.end(),
                     [&](const std::string& name) { return Upper(name) == file || Upper(name) == stem; });
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: tolvex-artwork <resource directory> [picture ...]\n";
    return 2;
  }
  const std::filesystem::path directory = argv[1];
  // With argc 2 both pointers are equal, so the list is empty and Wanted accepts every picture.
  const std::vector<std::string> names(argv + 2, argv + argc);
  try {
    InitializeHeadlessHost();  // the canvas's fonts need the host application
    std::filesystem::create_directories(directory);
    std::vector<TArtwork> artwork;
    AddTextureArtwork(artwork);
    AddToolbarArtwork(artwork);
    AddButtonArtwork(artwork);
    AddTranButtonArtwork(artwork);
    AddCursorArtwork(artwork);
    AddPanelArtwork(artwork);
    AddTrackBarArtwork(artwork);
    int written = 0;
    for (const TArtwork& item : artwork) {
      if (!Wanted(item, names)) continue;
      const std::filesystem::path file = directory / item.FileName;
      // Draw runs only for entries that passed the filter; the bitmap it returns is a temporary,
      // freed once saved. If one throws, the files already written stay on disk.
      item.Draw()->SaveToFile(file.string());
      std::cout << file.string() << '\n';
      ++written;
    }
    // An unmatched name goes unreported as long as another one matched.
    if (written == 0) {
      std::cerr << "tolvex-artwork: no picture of that name\n";
      return 1;
    }
  } catch (const std::exception& error) {
    std::cerr << "tolvex-artwork: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
