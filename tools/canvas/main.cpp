// tolvex-canvas: draws every case of a drawing-case file with the canvas and writes
// OUTDIR/NAME.png for each, so that a drawing rule can be seen and compared.
//
//   tolvex-canvas CASEFILE OUTDIR
//
// Exit status: 0 done; 1 a file could not be read or written; 2 wrong use or a fault in
// the case file (reported as FILE:LINE: reason before anything is drawn).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/codecs/Png.h"
#include "tools/canvas/CaseFile.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);  // no display is needed
  if (argc != 3) {
    std::fprintf(stderr, "usage: tolvex-canvas CASEFILE OUTDIR\n");
    return 2;
  }
  const std::string caseFile = argv[1];
  const fs::path outDir = argv[2];

  std::ifstream in(caseFile, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "tolvex-canvas: %s: cannot open the case file\n", caseFile.c_str());
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();

  std::vector<canvascases::TBlock> blocks;
  try {
    blocks = canvascases::ParseCases(text.str());
  } catch (const canvascases::TCaseError& e) {
    std::fprintf(stderr, "%s:%d: %s\n", caseFile.c_str(), e.Line, e.what());
    return 2;
  }

  std::error_code error;
  fs::create_directories(outDir, error);
  if (error) {
    std::fprintf(stderr, "tolvex-canvas: %s: %s\n", outDir.c_str(), error.message().c_str());
    return 1;
  }
  try {
    canvascases::DrawCases(blocks, [&](const canvascases::TBlock& block, TBitmap& bitmap) {
      TPNGImage png;
      png.Assign(&bitmap);
      png.SaveToFile((outDir / (block.Name + ".png")).string());
    });
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tolvex-canvas: %s\n", e.what());
    return 1;
  }
  return 0;
}
