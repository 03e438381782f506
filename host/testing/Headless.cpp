#include "host/testing/Headless.h"

#include <cstdlib>

#include "host/platform/Application.h"

void InitializeHeadlessHost() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  platform::EnsureApplication();
}
