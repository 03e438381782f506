// The canvas against the platform's own drawing: every case of the reference case file,
// drawn by tolvex-canvas, must equal the platform's picture of it exactly on RGB.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CanvasToolSupport.h"
#include "support/TestData.h"

namespace fs = std::filesystem;
using namespace canvastool;

namespace {

std::vector<std::string> CaseNames(const std::string& caseFile) {
  std::ifstream in(caseFile);
  std::vector<std::string> names;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream tokens(line);
    std::string keyword, name;
    if (tokens >> keyword >> name && keyword == "case") names.push_back(name);
  }
  return names;
}

// Pixels where the reference shows a side effect of the platform's drawing rather than
// a rule, and the colour the canvas draws there instead. The 6 x 9 ellipse of
// `ellipse_small` has five brush pixels outside its outline, one of them outside its
// box, and is not the mirror image of itself; the canvas keeps every figure inside its
// box and symmetric.
struct TArtefact {
  const char* Case;
  int X, Y;
  std::uint32_t Drawn;
};
constexpr TArtefact kArtefacts[] = {
    {"ellipse_small", 47, 30, 0xFFFFFF}, {"ellipse_small", 48, 30, 0xFFFFFF},
    {"ellipse_small", 49, 30, 0xFFFFFF}, {"ellipse_small", 48, 37, 0xFFFFFF},
    {"ellipse_small", 49, 37, 0xFFFFFF},
};

const TArtefact* ArtefactAt(const std::string& name, int x, int y) {
  for (const auto& a : kArtefacts)
    if (name == a.Case && x == a.X && y == a.Y) return &a;
  return nullptr;
}

TEST(CanvasReferences, EveryCaseEqualsThePlatformsPicture) {
  const std::string caseFile = SharedTestData("gdi/cases.txt");
  const std::string refs = SharedTestData("gdi/refs");
  const auto names = CaseNames(caseFile);
  ASSERT_FALSE(names.empty()) << caseFile;

  TTempDir dir;
  const TRun run = RunCanvasTool(caseFile, dir.Path());
  ASSERT_EQ(run.Status, 0) << run.Err;

  std::string differing;
  for (const std::string& name : names) {
    const TRgb ref = ReadRgb(refs + "/" + name + ".png");
    const TRgb ours = ReadRgb((dir.Path() / (name + ".png")).string());
    if (ours.Width != ref.Width || ours.Height != ref.Height) {
      differing += "  " + name + ": size differs\n";
      continue;
    }
    int count = 0;
    for (int y = 0; y < ref.Height; ++y)
      for (int x = 0; x < ref.Width; ++x) {
        const TArtefact* artefact = ArtefactAt(name, x, y);
        if (artefact != nullptr) {
          EXPECT_NE(ref.At(x, y), artefact->Drawn) << name << " " << x << "," << y << " is no artefact";
          count += ours.At(x, y) != artefact->Drawn;
        } else {
          count += ours.At(x, y) != ref.At(x, y);
        }
      }
    if (count > 0) differing += "  " + name + ": " + std::to_string(count) + " pixels\n";
  }
  EXPECT_TRUE(differing.empty()) << "cases that differ from their reference:\n" << differing;
}

}  // namespace
