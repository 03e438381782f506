// The artwork of the track bar and progress bar benchmarks, shared by ours and the
// peers: the committed pictures from app/resources and the paper texture.
#pragma once

#include <string>

#include "host/graphics/Bitmap.h"

// The checkout's directory, from this file's place in bench/.
inline std::string BenchSourceDir() {
  const std::string file = __FILE__;
  return file.substr(0, file.rfind("/bench/"));
}

// A committed picture of the showcase, by resource name ("KVTB6_LINE").
inline void LoadShowcasePicture(TBitmap& bitmap, const std::string& name) {
  bitmap.LoadFromFile(BenchSourceDir() + "/app/resources/" + name + ".bmp");
}
