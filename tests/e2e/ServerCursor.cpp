/*
 * Reads the X server's current cursor through one connection that the whole process shares:
 * opening it must come first, each read uses it, and after closing reads return nothing.
 */
#include "ServerCursor.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

namespace {
Display* GDisplay = nullptr;
}

bool OpenServerDisplay() {
  GDisplay = XOpenDisplay(nullptr);
  int event = 0, error = 0;
  // Without XFixes the connection is closed again, so a non-null GDisplay also means the cursor
  // can be asked for.
  if (GDisplay != nullptr && !XFixesQueryExtension(GDisplay, &event, &error)) CloseServerDisplay();
  return GDisplay != nullptr;
}

void CloseServerDisplay() {
  if (GDisplay != nullptr) XCloseDisplay(GDisplay);
  GDisplay = nullptr;
}

std::optional<TServerCursorImage> ServerCursor() {
  if (GDisplay == nullptr) return std::nullopt;
  XSync(GDisplay, False);
  XFixesCursorImage* image = XFixesGetCursorImage(GDisplay);
  if (image == nullptr) return std::nullopt;
  TServerCursorImage result;
  result.Width = image->width;
  result.Height = image->height;
  result.HotX = image->xhot;
  result.HotY = image->yhot;
  // XFixes hands the pixels over as longs, one ARGB pixel each.
  result.Pixels.assign(image->pixels, image->pixels + std::size_t(image->width) * image->height);
  // The pixels lie inside this block, so it is freed only after they are copied.
  XFree(image);
  return result;
}
