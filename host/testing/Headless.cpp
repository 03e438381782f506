#include "host/testing/Headless.h"

#include <cstdlib>

#include "host/graphics/HostApplication.h"

void InitializeHeadlessHost() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  EnsureQtApplication();
}
