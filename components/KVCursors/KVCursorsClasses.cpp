// TCustomKVCursors and TKVCursors for the form reader. The component has no published
// properties of its own: placing it on a form (object KVCursors1: TKVCursors) installs
// the cursors when the reader creates it.
#include "components/KVCursors/KVCursors.h"
#include "host/streaming/ClassRegistry.h"

namespace {

const bool kRegistered = [] {
  TClassBuilder<TCustomKVCursors>("TCustomKVCursors", "TComponent");
  TClassBuilder<TKVCursors>("TKVCursors", "TCustomKVCursors");
  return true;
}();

}  // namespace
