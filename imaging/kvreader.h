// Helpers that the suite's picture readers share: the limits every reader applies to
// the sizes a file's header claims, and the counter behind their progress reports.
#pragma once

#include <cmath>

#include "host/graphics/Graphic.h"

namespace kvreader {

// A file may claim this much more pixel data than its bytes can fill; small pictures
// with missing data thus still show (their missing pixels stay 0).
constexpr Int64 kSlackBytes = 64 * 1024;

inline const char* const kTooLarge = "Bild zu groß.";
inline const char* const kFileTooShort = "Datei zu kurz für die Bildgröße.";
inline const char* const kFileTooLarge = "Datei zu groß.";

// Refuses, before anything is allocated, a picture whose buffers exceed the fixed bound
// or more than `expansion` bytes per data byte of the file (the most that its packets
// can produce) plus the slack.
inline void CheckBufferSizes(Int64 largestBuffer, Int64 neededBytes, Int64 dataBytes,
                             Int64 expansion) {
  if (largestBuffer > kMaxPictureBytes || neededBytes > kMaxPictureBytes)
    throw EInvalidGraphicOperation(kTooLarge);
  if (dataBytes < 0) dataBytes = 0;
  if (neededBytes > dataBytes * expansion + kSlackBytes)
    throw EInvalidGraphicOperation(kFileTooShort);
}

// The little-endian word at p.
inline Word LittleWord(const Byte* p) { return Word(p[0] | (p[1] << 8)); }

// x rounded to the nearest integer, ties to even.
inline Int64 Nearest(double x) { return Int64(std::nearbyint(x)); }

// A progress loop: every step adds `Step` to the accumulated value; a report is due
// when the accumulated value reaches the threshold, which then moves 10 beyond it.
class TProgressSteps {
 public:
  TProgressSteps(double range, double count) : FStep(count > 0 ? range / count : 0.0) {}
  void Add() { FAcc += FStep; }
  bool Due() const { return FAcc >= FThreshold; }
  void Reported() { FThreshold = FAcc + 10; }
  // Adds one step and tells whether a report is due (the threshold then moves on).
  bool Advance() {
    Add();
    if (!Due()) return false;
    Reported();
    return true;
  }
  Int64 Rounded() const { return Nearest(FAcc); }

 private:
  double FStep;
  double FAcc = 0;
  double FThreshold = 0;
};

}  // namespace kvreader
