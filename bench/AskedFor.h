// Benchmarks that run only when the command line names them (long ones, such as the
// hover polling and the soak), so that the default run stays short.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

// Whether the program's command line holds `what` (in a --benchmark_filter, say).
inline bool AskedFor(const char* what) {
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  const std::string line((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return line.find(what) != std::string::npos;
}
