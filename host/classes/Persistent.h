// TPersistent: objects that can copy one another's content through Assign.
#pragma once

#include "host/classes/Types.h"

String ClassNameOf(const TObject* object);  // the class's own name, "TBitmap"

class TPersistent : public TObject {
 public:
  // Copies Source's content into this object. The default asks Source to assign
  // itself (AssignTo) and fails with EConvertError when neither side knows how.
  virtual void Assign(TPersistent* Source);

 protected:
  virtual void AssignTo(TPersistent* Dest);
  [[noreturn]] void AssignError(TPersistent* Source);
};
