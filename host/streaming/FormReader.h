// Builds a form from its stored description and writes components back out.
#pragma once

#include "host/streaming/ClassRegistry.h"

// Reads `text` into `root`, whose class is the description's root class or derived
// from it. Each object is created with `root` as owner and placed in its enclosing
// object; its properties are assigned in stream order through its class's published
// properties; events bind to the root's methods by name. csLoading is set on every
// object meanwhile, and Loaded is called on each (root first, then in creation order)
// when all are read. The text is read in one pass, each object made as its header is
// read, so an error (EFormError, naming the line and property) leaves the objects
// before it made and owned by `root`, as a failed property always did.
void ReadForm(TComponent* root, const String& text);

// The description of `component` and of everything it owns, storing each property only
// where its value differs from the declared default (or where there is none).
TFormObject WriteComponent(TComponent* component);
