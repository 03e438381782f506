// The host bitmap's own file format: reading and writing BMP files.
#pragma once

#include "host/graphics/Bitmap.h"

// Reads a BMP file (file header and bitmap) from the stream's position into `bitmap`.
// A file that is not a sound BMP raises EInvalidGraphic; `bitmap` then keeps its content.
void LoadBmpFromStream(TStream* stream, TBitmap& bitmap);
// The size and pixel format that LoadBmpFromStream gives the BMP file in `data`, read
// from its header alone; false when the header is not one it reads.
bool ReadBmpLayout(const void* data, std::size_t size, int& width, int& height, TPixelFormat& format);
// Writes `bitmap` as a BMP file in its own pixel format (pfDevice as 32 bits).
void SaveBmpToStream(TStream* stream, const TBitmap& bitmap);
