// Prints the cursor that the X server of DISPLAY shows now, as one line
// "WIDTHxHEIGHT+HOTX+HOTY DIGEST" (the digest is FNV-1a over the ARGB pixels), so that
// a shell script can tell cursors apart and see one come back. Exit status 1 without a
// display or without the XFixes extension.
#include <cinttypes>
#include <cstdio>

#include "ServerCursor.h"

int main() {
  if (!OpenServerDisplay()) {
    std::fprintf(stderr, "server_cursor: no X display with the XFixes extension\n");
    return 1;
  }
  const std::optional<TServerCursorImage> image = ServerCursor();
  CloseServerDisplay();
  if (!image) {
    std::fprintf(stderr, "server_cursor: the server shows no cursor\n");
    return 1;
  }
  std::uint64_t digest = 0xCBF29CE484222325u;
  for (const std::uint32_t pixel : image->Pixels)
    for (int shift = 0; shift < 32; shift += 8) {
      digest ^= (pixel >> shift) & 0xFFu;
      digest *= 0x100000001B3u;
    }
  std::printf("%dx%d+%d+%d %016" PRIx64 "\n", image->Width, image->Height, image->HotX, image->HotY, digest);
  return 0;
}
