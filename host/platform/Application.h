// The window system's application: the event loop, posted work, the screen, the
// pointer's look over the whole program, the installed font families, the beep and
// notice of changed system settings.
#pragma once

#include <functional>
#include <vector>

#include "host/classes/Types.h"

namespace platform {

class TCursorShape;

// Makes the platform's application object when the program has not made it (without a
// display the platform draws offscreen).
void EnsureApplication();
bool ApplicationExists();

// Handles what is pending; with `wait`, first waits until something arrives.
void ProcessEvents(bool wait);
// Runs the deletions of platform objects that were put off until the loop is idle.
void DeliverDeferredDeletes();
// Handles what is pending, including deferred deletions, without waiting.
void FlushEvents();
// Makes a waiting ProcessEvents return.
void WakeUp();
// Runs `work` from the event loop, after what is pending now.
void Post(std::function<void()> work);

void SetApplicationTitle(const String& title);
void Beep();

// The screen's size in pixels (0 without a screen).
int ScreenWidth();
int ScreenHeight();

// The sorted family names of the installed fonts.
std::vector<String> FontFamilies();

// Shows `cursor` over every window until it is lifted (null lifts it).
void SetOverrideCursor(const TCursorShape* cursor);

// Called when the system's colours or fonts change.
void OnSettingsChanged(std::function<void()> handler);

}  // namespace platform
