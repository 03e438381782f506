// Start-up of the host for tests: Qt's offscreen platform unless a display is asked for.
#pragma once

// Creates the host application (once) on the offscreen platform when QT_QPA_PLATFORM
// is not set. Safe to call more than once.
void InitializeHeadlessHost();
