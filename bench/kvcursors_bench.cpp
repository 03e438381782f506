// Building the cursor set of TKVCursors: the four drag cursors composed from the host's
// arrow and the sheet overlays (each overlay read from its embedded BMP), the "no"
// cursor, and installing them in the screen's table, which frees the set before. The
// same five 32 x 32 cursors made as QCursors from pictures drawn with QPainter are in
// peers/qcursor_peer.cpp.
#include <benchmark/benchmark.h>

#include "CursorWork.h"
#include "RatioReporter.h"
#include "components/KVCursors/KVCursors.h"
#include "host/controls/Forms.h"

namespace {

void BM_BuildCursors(benchmark::State& state) {
  CursorWork::RegisterOverlays();
  const TSettingChangeEvent saved = Application->OnSettingChange;
  {
    TKVCursors cursors(nullptr);
    for (auto _ : state) {
      cursors.BuildCursors();
      benchmark::DoNotOptimize(Screen->Cursors(1));
    }
  }
  Application->OnSettingChange = saved;
}
BENCHMARK(BM_BuildCursors)->Name("Cursors/BuildFiveCursors/tolvex")->Unit(benchmark::kMicrosecond);

const bool kTargets = [] {
  TRatioReporter::SetTarget("Cursors/BuildFiveCursors", "qcursor", 2.0);
  return true;
}();

}  // namespace
