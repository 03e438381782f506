// Private to host/: clipboard handles of bitmaps are ids of images that the clipboard
// unit keeps.
#pragma once

#include <QImage>

#include "host/graphics/Graphic.h"

// Keeps `image` and returns a new handle for it (never 0).
THandle StoreClipboardImage(const QImage& image);
// The image of a handle, or null for a handle that is not (or no longer) known.
const QImage* ClipboardImage(THandle handle);
void ReleaseClipboardImage(THandle handle);
