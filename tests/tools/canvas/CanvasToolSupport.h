// Helpers of the drawing-case tool's tests: running the built tool, a scratch
// directory, and PNG pictures read back as RGB.
#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/graphics/Bitmap.h"
#include "host/graphics/Picture.h"

namespace canvastool {

struct TRun {
  int Status = -1;
  std::string Err;
};

// Runs the tool with `arguments` (split by the shell) and collects its standard error.
inline TRun RunCanvasToolWith(const std::string& arguments) {
  const std::filesystem::path err =
      std::filesystem::temp_directory_path() / ("tolvex-canvas-err-" + std::to_string(getpid()));
  TRun run;
  const std::string command = std::string(TOLVEX_CANVAS_TOOL) + " " + arguments + " 2>'" +
                              err.string() + "' >/dev/null";
  const int status = std::system(command.c_str());
  run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(err);
  run.Err.assign(std::istreambuf_iterator<char>(in), {});
  std::filesystem::remove(err);
  return run;
}

inline TRun RunCanvasTool(const std::string& caseFile, const std::filesystem::path& outDir) {
  return RunCanvasToolWith("'" + caseFile + "' '" + outDir.string() + "'");
}

// A directory of its own for one test, removed with everything in it.
class TTempDir {
 public:
  TTempDir() {
    char name[] = "/tmp/tolvex-canvas-XXXXXX";
    FPath = mkdtemp(name);
  }
  ~TTempDir() { std::filesystem::remove_all(FPath); }
  const std::filesystem::path& Path() const { return FPath; }
  std::string Write(const std::string& name, const std::string& text) const {
    const auto path = FPath / name;
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }

 private:
  std::filesystem::path FPath;
};

// A picture's pixels as 0xRRGGBB, alpha dropped.
struct TRgb {
  int Width = 0, Height = 0;
  std::vector<std::uint32_t> Pixels;
  std::uint32_t At(int x, int y) const { return Pixels[std::size_t(y) * Width + x]; }
};

inline TRgb ReadRgb(const std::string& file) {
  TPicture picture;
  picture.LoadFromFile(file);
  TBitmap bitmap;
  bitmap.Assign(picture.Graphic());
  bitmap.SetPixelFormat(pf32bit);
  TRgb out{bitmap.Width(), bitmap.Height(), {}};
  out.Pixels.reserve(std::size_t(out.Width) * out.Height);
  for (int y = 0; y < out.Height; ++y) {
    const auto* row = static_cast<const std::uint32_t*>(std::as_const(bitmap).ScanLine(y));
    for (int x = 0; x < out.Width; ++x) out.Pixels.push_back(row[x] & 0xFFFFFFu);
  }
  return out;
}

}  // namespace canvastool
