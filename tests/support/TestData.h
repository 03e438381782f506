// Paths of test pictures: the shared real-world files beside the checkout.
#pragma once

#include <string>

inline std::string SharedTestData(const std::string& relative) {
  return std::string(TOLVEX_TESTDATA_DIR) + "/" + relative;
}
