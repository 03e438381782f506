// References to components by name that a stored description makes before the named
// component has been read (a toolbar's Images, a label's FocusControl). The reader
// keeps them here; the referring component resolves them in its Loaded, when every
// object of the description exists.
#pragma once

#include <functional>

#include "host/classes/Classes.h"

// Remembers `resolve` for `instance`; it runs with the instance once Loaded asks.
void AddNameFixup(TComponent* instance, std::function<void(TComponent* instance)> resolve);
// Runs and forgets the fixups of `instance`, in the order they were added.
void ResolveNameFixups(TComponent* instance);
// Forgets the fixups of `instance` without running them (it is going away).
void DropNameFixups(TComponent* instance);
// The component named `name` among the components of `instance`'s owner (and the owner
// itself), or null.
TComponent* FindSibling(TComponent* instance, const String& name);
