// The main of every test executable: the host on Qt's offscreen platform, then GoogleTest.
#include <gtest/gtest.h>

#include "host/testing/Headless.h"

int main(int argc, char** argv) {
  InitializeHeadlessHost();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
