// TKVCursors: placing one on a form installs extra mouse cursors in the screen's cursor
// table for every control of the program:
//
//   1 .. 4     the system arrow with a sheet overlay in its bottom-right corner
//              ("BLATT_1", "BLATT_1_P", "BLATT_2", "BLATT_2_P")
//   5          the system "no" cursor, also crNoDrop (one cursor under both numbers)
//   crHSplit   the system west-east resize cursor
//   crVSplit   the system north-south resize cursor
//
// The set is rebuilt when the system settings change. Destroying the component leaves
// the cursors in the table and stops the rebuilds.
#pragma once

#include <memory>
#include <optional>

#include "host/classes/Classes.h"
#include "host/controls/Cursors.h"

// The cursor numbers the component fills.
enum : int { crKVSheet = 1, crKVSheetPlus = 2, crKVSheets = 3, crKVSheetsPlus = 4, crKVNo = 5 };

class TCustomKVCursors : public TComponent {
 public:
  explicit TCustomKVCursors(TComponent* AOwner);
  ~TCustomKVCursors() override;

  // Makes cursors 1 to 5 at the system's icon size and installs them with the split
  // cursors. All five are made before any is installed: a missing overlay resource
  // raises EResNotFound and leaves the table as it was.
  void BuildCursors();

 protected:
  // The application's setting-change notification: rebuilds the cursors, then passes
  // the notification on to the handler that was installed before this component's.
  void SettingChange(TObject* Sender, int Flag, const String& Section, int& Result);

 private:
  struct TLink;
  struct TForwarder;
  std::shared_ptr<TLink> FLink;
};

class TKVCursors : public TCustomKVCursors {
 public:
  using TCustomKVCursors::TCustomKVCursors;
};

// A cursor of `size` pixels from `base` and `overlay`. With a hot spot, `base` is drawn so
// that its own hot spot lands there; without, `base` is drawn at (0, 0) and keeps its
// hot spot. `overlay` (may be null) is drawn see-through into the bottom-right corner,
// leaving out its transparent colour. A pixel is opaque where the base's own mask or the
// overlay makes it so, whatever its colour. The caller owns the new cursor
// (DestroyCursor, or hand it to the screen's table); null when `base` is no cursor.
HCURSOR ComposeCursor(HCURSOR base, std::optional<TPoint> hotSpot, TBitmap* overlay, const TSize& size);
