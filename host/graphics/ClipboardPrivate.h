// Private to host/graphics: clipboard handles of bitmaps are ids of images that the
// clipboard unit keeps.
#pragma once

#include "host/graphics/Graphic.h"
#include "host/platform/Clipboard.h"

// Keeps `image` and returns a new handle for it (never 0).
THandle StoreClipboardImage(platform::TImagePixels image);
// The image of a handle, or null for a handle that is not (or no longer) known.
const platform::TImagePixels* ClipboardImage(THandle handle);
void ReleaseClipboardImage(THandle handle);
