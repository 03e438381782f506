#include "host/graphics/HostApplication.h"

#include <QApplication>
#include <cstdlib>

void EnsureQtApplication() {
  if (QCoreApplication::instance() != nullptr) return;
  // Without a display the host draws offscreen; pictures and text need no window.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("DISPLAY") == nullptr &&
      std::getenv("WAYLAND_DISPLAY") == nullptr)
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "tolvex";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);  // lives until the process ends
}
