// What the picture-panel benchmark and its peer share: the large JPEG file both show,
// the sizes of the two panels they show it in, and the peak memory probe.
#pragma once

#include <string>

// A 6000 x 4000 photograph-like JPEG, written once into the temporary folder.
std::string LargeJpegFile();

// The picture areas of the browser page's two panels.
constexpr int kUpperWidth = 186, kUpperHeight = 76;
constexpr int kLowerWidth = 186, kLowerHeight = 196;

// Resident memory in bytes, and the peak since the last reset (Linux: VmRSS, VmHWM;
// writing 5 to clear_refs resets the peak to what is resident now).
long long ResidentBytes();
long long PeakResidentBytes();
void ResetPeakResident();
