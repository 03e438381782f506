// The typing that the edit benchmarks do, the same for ours and the peer: a decimal
// number typed and taken back again, so the text stays short.
#pragma once

#include <string>

namespace editwork {

constexpr int kKeys = 1000;
constexpr char kBackspace = '\b';

// Key i of the run: "1234,5678" typed, then nine Backspaces, over and over.
inline char Key(int i) {
  static const std::string cycle = std::string("1234,5678") + std::string(9, kBackspace);
  return cycle[std::size_t(i) % cycle.size()];
}

}  // namespace editwork
